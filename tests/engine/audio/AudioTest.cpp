#include "engine/audio/Audio.h"
#include "engine/system/LogCapture.h"
#include "engine/system/TempFolder.h"

#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace mg::engine {
namespace {

// The tests run with SDL_AUDIODRIVER=dummy: a device may or may not open, and
// either way the named clips must behave the same.
class AudioTest : public ::testing::TestWithParam<bool> {};

TEST_P(AudioTest, NamedClipsPlayStopAndPauseWithOrWithoutADevice) {
    Audio audio(AudioOptions{.openDevice = GetParam()});
    for (const char* name : {"bg", "click", "secondClick", "coin", "explosion"}) {
        EXPECT_TRUE(audio.Play(name)) << name;
    }
    EXPECT_FALSE(audio.Play("applause"));

    EXPECT_TRUE(audio.IsPlaying("bg"));
    audio.StopAllExcept("bg");
    EXPECT_TRUE(audio.IsPlaying("bg"));
    EXPECT_FALSE(audio.IsPlaying("coin"));

    audio.Pause("bg");
    EXPECT_TRUE(audio.IsPaused("bg"));
    audio.Resume("bg");
    EXPECT_FALSE(audio.IsPaused("bg"));
    audio.SetMusicMuted(true);
    audio.SetEffectsMuted(true);
    audio.Stop("bg");
    EXPECT_FALSE(audio.IsPlaying("bg"));
}

INSTANTIATE_TEST_SUITE_P(DeviceOrSilent, AudioTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "TryingADevice" : "Silent";
                         });

// The clips take a few hundred milliseconds to make, so these calls almost
// always come before them; they must hold whichever comes first.
TEST(AudioHandOverTest, MusicAskedForBeforeTheClipsExistStartsWhenTheyDo) {
    Audio audio;
    if (!audio.HasDevice()) {
        GTEST_SKIP() << "no audio device opened, not even the dummy driver's";
    }
    EXPECT_TRUE(audio.Play("bg"));
    EXPECT_TRUE(audio.Play("click"));
    EXPECT_TRUE(audio.IsPlaying("bg"));

    audio.WaitForClips();
    // Asked of the mixer now: the hand-over started what was still wanted.
    EXPECT_TRUE(audio.IsPlaying("bg"));
    EXPECT_FALSE(audio.IsPaused("bg"));
}

TEST(AudioHandOverTest, MusicPausedBeforeTheClipsExistStaysPaused) {
    Audio audio;
    if (!audio.HasDevice()) {
        GTEST_SKIP() << "no audio device opened, not even the dummy driver's";
    }
    audio.Play("bg");
    audio.Pause("bg");
    audio.Play("coin");
    audio.Stop("coin");

    audio.WaitForClips();
    EXPECT_TRUE(audio.IsPlaying("bg"));
    EXPECT_TRUE(audio.IsPaused("bg"));
    EXPECT_FALSE(audio.IsPlaying("coin"));
    audio.Resume("bg");
    EXPECT_FALSE(audio.IsPaused("bg"));
    EXPECT_TRUE(audio.IsPlaying("bg"));
}

// What the process writes to its stderr while it lives, read by Text().
class StderrCapture {
  public:
    explicit StderrCapture(const std::filesystem::path& file) : file_(file) {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int target = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(target, STDERR_FILENO);
        ::close(target);
    }
    ~StderrCapture() { Restore(); }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    std::string Text() {
        Restore();
        std::ifstream in(file_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

  private:
    void Restore() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
            saved_ = -1;
        }
    }
    std::filesystem::path file_;
    int saved_ = -1;
};

// ALSA, the first driver SDL tries here, reports a failed open on stderr by
// itself; on a machine without a sound card the game's one line is all that
// may show. (With a card the device opens and there is nothing to say.)
TEST(AudioProbeTest, NoSoundDeviceIsOneLineOfTheGamesOwn) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = before != nullptr ? before : "";
    ::setenv("SDL_AUDIODRIVER", "alsa", 1);
    testing::TempFolder folder;
    LogCapture log;
    std::string written;
    bool opened = false;
    {
        StderrCapture capture(folder.Path() / "stderr.txt");
        Audio audio;
        opened = audio.HasDevice();
        written = capture.Text();
    }
    if (before != nullptr) {
        ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        ::unsetenv("SDL_AUDIODRIVER");
    }
    EXPECT_EQ(written.find("ALSA lib"), std::string::npos) << written;
    if (!opened) {
        std::size_t soundOff = 0;
        for (const LogLine& line : log.Lines()) {
            soundOff += line.message.starts_with("Sound is off") ? 1 : 0;
        }
        EXPECT_EQ(soundOff, 1u);
    }
}

}  // namespace
}  // namespace mg::engine
