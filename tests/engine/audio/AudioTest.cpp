#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace mg::engine
