// The audio manager over the engine's Audio on SDL's dummy driver (a real
// mixer, so effects are heard as playing): the two switches each rule their
// own sounds, the effects stop without the music, the music's pause and
// resume, an unknown name, and the one instance per run.
#include "data/records/GameSettings.h"
#include "engine/app/App.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/LogCapture.h"
#include "game/look/GameSounds.h"
#include "ui/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace mg {
namespace {

// Runs the real audio manager in a small app and asks the engine's Audio what is heard. One Audio
// serves the whole suite, while each test gets its own settings and app. SetUp therefore silences
// what the previous test left playing before it offers the Audio to the new app's services. Start
// then sets the switches, loads a scene holding the manager and steps one frame. After that a test
// calls the manager or changes the settings and compares Audio's answers.
class AudioManagerTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        audio_ = std::make_unique<engine::Audio>(
            engine::AudioOptions{.openDevice = true, .clips = sounds::GameClipTable()});
        // Waiting here keeps a test from asking for a clip that is still loading, which would look
        // like a sound that failed to play.
        audio_->WaitForClips();
    }
    static void TearDownTestSuite() { audio_.reset(); }

    void SetUp() override {
        // A skip in SetUp returns at once and the test body does not run, so nothing below is
        // reached without a device.
        if (!audio_->HasDevice()) {
            GTEST_SKIP() << "no audio device opened, not even the dummy driver's";
        }
        audio_->Stop("bg");
        audio_->StopAllExcept("");
        // The Audio must be among the services before Start loads the scene, since the manager
        // plays its music as soon as it starts.
        app.Services().Provide(*audio_);
    }

    // The switches are set before the scene loads because the manager decides about the music on
    // its first frame. Tests may change settings afterwards and the manager sees it, as the pause
    // test relies on.
    AudioManager& Start(bool musicOn, bool soundsOn) {
        settings.MusicOn = musicOn;
        settings.SoundsOn = soundsOn;
        app.Scenes().Register("Sound", [this](engine::SceneBuilder& builder) {
            builder.GetScene().CreateNode("AudioManager").AddComponent<AudioManager>(settings);
        });
        app.Scenes().LoadSceneNow("Sound");
        // One frame lets the manager start, so callers can check the music right after Start
        // returns.
        app.Step(1.0 / 60.0);
        return *AudioManager::Instance();
    }
    static engine::Audio& Audio() { return *audio_; }

    static inline std::unique_ptr<engine::Audio> audio_;
    // Declared before app, so it is destroyed after the app and its manager, which works on these
    // settings.
    GameSettings settings;
    engine::App app{engine::AppOptions{.pollSdlEvents = false}};
};

struct Switches {
    bool musicOn;
    bool soundsOn;
};

class AudioManagerSwitchTest : public AudioManagerTest,
                               public ::testing::WithParamInterface<Switches> {};

TEST_P(AudioManagerSwitchTest, EachSwitchRulesOnlyItsOwnSounds) {
    const Switches switches = GetParam();
    AudioManager& manager = Start(switches.musicOn, switches.soundsOn);
    // The music starts with the manager, whatever the effects switch says.
    EXPECT_EQ(Audio().IsPlaying("bg"), switches.musicOn);
    manager.Play("coin");
    EXPECT_EQ(Audio().IsPlaying("coin"), switches.soundsOn);
    // Asked a second time because playing an effect must neither start nor stop the music.
    EXPECT_EQ(Audio().IsPlaying("bg"), switches.musicOn);
}

INSTANTIATE_TEST_SUITE_P(MusicAndSounds, AudioManagerSwitchTest,
                         ::testing::Values(Switches{true, true}, Switches{true, false},
                                           Switches{false, true}, Switches{false, false}),
                         [](const ::testing::TestParamInfo<Switches>& info) {
                             // The suffix must be unique and made of letters, digits or
                             // underscores: {true, false} becomes MusicOnSoundsOff.
                             return std::string(info.param.musicOn ? "MusicOn" : "MusicOff") +
                                    (info.param.soundsOn ? "SoundsOn" : "SoundsOff");
                         });

TEST_F(AudioManagerTest, StoppingTheSoundsLeavesTheMusicPlaying) {
    AudioManager& manager = Start(true, true);
    manager.Play("explosion");
    manager.Play("click");
    manager.StopSounds();
    EXPECT_FALSE(Audio().IsPlaying("explosion"));
    EXPECT_FALSE(Audio().IsPlaying("click"));
    EXPECT_TRUE(Audio().IsPlaying("bg"));
    EXPECT_FALSE(Audio().IsPaused("bg"));
}

// The effects switch is off throughout, which shows that pausing and resuming the music does not
// depend on it.
TEST_F(AudioManagerTest, ThePausedMusicResumesOnlyWhileItsSwitchIsOn) {
    AudioManager& manager = Start(true, false);
    manager.PauseBg();
    EXPECT_TRUE(Audio().IsPaused("bg"));
    // The switch is turned off while the music is paused, so ResumeBg has to read it at the moment
    // of the call.
    settings.MusicOn = false;
    manager.ResumeBg();
    EXPECT_TRUE(Audio().IsPaused("bg"));
    settings.MusicOn = true;
    manager.ResumeBg();
    EXPECT_TRUE(Audio().IsPlaying("bg"));
    EXPECT_FALSE(Audio().IsPaused("bg"));
}

TEST_F(AudioManagerTest, WithTheMusicOffNothingStartsIt) {
    AudioManager& manager = Start(false, true);
    // Asking for the music by name goes by the music switch too, even though the effects are on.
    manager.Play("bg");
    manager.ResumeBg();
    EXPECT_FALSE(Audio().IsPlaying("bg"));
    // Switched on later, resuming starts it from the top.
    settings.MusicOn = true;
    manager.ResumeBg();
    EXPECT_TRUE(Audio().IsPlaying("bg"));
}

TEST_F(AudioManagerTest, AnUnknownNameIsLoggedAndPlaysNothing) {
    engine::LogCapture log;
    AudioManager& manager = Start(true, true);
    manager.Play("applause");
    EXPECT_TRUE(log.Contains("No Sound found: applause"));
}

TEST_F(AudioManagerTest, OneManagerPerRunIsTheSoundPort) {
    AudioManager& first = Start(true, true);
    // The manager offers itself as the SoundPort, so the address found there must be the very same
    // object.
    EXPECT_EQ(app.Services().Find<SoundPort>(), &first);
    EXPECT_TRUE(first.GetNode().SurvivesSceneChanges());

    // The next scene's copy gives way to the first.
    app.Scenes().LoadSceneNow("Sound");
    app.Step(1.0 / 60.0);
    EXPECT_EQ(AudioManager::Instance(), &first);
    EXPECT_EQ(app.Services().Find<SoundPort>(), &first);
    std::size_t managers = 0;
    // Counting the components in the scene catches a second manager left alive, which the two
    // pointer checks above would miss.
    for (const engine::Node* node : app.ActiveScene().Snapshot()) {
        managers += node->GetComponent<AudioManager>() != nullptr ? 1 : 0;
    }
    EXPECT_EQ(managers, 1u);
}

}  // namespace
}  // namespace mg
