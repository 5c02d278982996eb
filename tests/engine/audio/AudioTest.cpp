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

}  // namespace
}  // namespace mg::engine
