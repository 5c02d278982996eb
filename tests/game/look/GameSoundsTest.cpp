// The game's five sounds are known to the engine's audio by their names,
// with or without a device, and each recipe makes samples in the format
// asked for.
#include "engine/audio/Audio.h"
#include "game/look/GameSounds.h"

#include <gtest/gtest.h>

namespace mg::sounds {
namespace {

using engine::Audio;
using engine::AudioOptions;

// The tests run with SDL_AUDIODRIVER=dummy: a device may or may not open, and
// either way the named clips must behave the same.
class GameSoundsTest : public ::testing::TestWithParam<bool> {};

TEST_P(GameSoundsTest, NamedClipsPlayStopAndPauseWithOrWithoutADevice) {
    Audio audio(AudioOptions{.openDevice = GetParam(), .clips = GameClipTable()});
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

INSTANTIATE_TEST_SUITE_P(DeviceOrSilent, GameSoundsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "TryingADevice" : "Silent";
                         });

TEST(GameSoundsTest, EveryRecipeMakesWholeFramesAndOnlyTheMusicLoops) {
    const engine::PcmFormat format{22050, 2};
    for (const engine::ClipRecipe& recipe : GameClipTable()) {
        SCOPED_TRACE(recipe.name);
        ASSERT_NE(recipe.make, nullptr);
        const engine::Samples samples = recipe.make(format);
        EXPECT_FALSE(samples.empty());
        EXPECT_EQ(samples.size() % 2, 0u);
        EXPECT_EQ(recipe.kind == engine::ClipKind::Music, recipe.name == kMusic);
    }
}

}  // namespace
}  // namespace mg::sounds
