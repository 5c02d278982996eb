// The engine's audio plays whatever clip table it is given; these tests use
// one of their own: a second of tone as the music, a short tick as an effect.
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mg::engine {
namespace {

Samples Tone(const PcmFormat& format, double seconds) {
    const auto frames = static_cast<std::size_t>(seconds * format.sampleRate);
    Samples samples;
    for (std::size_t i = 0; i < frames; ++i) {
        const auto value = static_cast<std::int16_t>(
            8000.0 * std::sin(6.283185307 * 440.0 * static_cast<double>(i) / format.sampleRate));
        samples.insert(samples.end(), static_cast<std::size_t>(format.channels), value);
    }
    return samples;
}

AudioOptions WithClips(bool openDevice = true) {
    return AudioOptions{
        .openDevice = openDevice,
        .clips = {{"music", ClipKind::Music, 0.5f, [](const PcmFormat& f) { return Tone(f, 1.0); }},
                  {"tick", ClipKind::Effect, 0.8f,
                   [](const PcmFormat& f) { return Tone(f, 0.02); }}},
    };
}

TEST(AudioTest, AnEmptyTableKnowsNoClip) {
    Audio audio(AudioOptions{.openDevice = false});
    EXPECT_FALSE(audio.Has("music"));
    EXPECT_FALSE(audio.Play("music"));
}

TEST(AudioTest, ClipsOfTheTablePlayAndOnlyMusicStaysUnderWayWithoutADevice) {
    Audio audio(WithClips(false));
    EXPECT_TRUE(audio.Has("music"));
    EXPECT_TRUE(audio.Play("tick"));
    EXPECT_FALSE(audio.IsPlaying("tick"));
    EXPECT_TRUE(audio.Play("music"));
    EXPECT_TRUE(audio.IsPlaying("music"));
    EXPECT_FALSE(audio.Play("applause"));
}

// The clips are made on a worker, so these calls may come before or after
// them; they must hold whichever comes first.
TEST(AudioHandOverTest, MusicAskedForBeforeTheClipsExistStartsWhenTheyDo) {
    Audio audio(WithClips());
    if (!audio.HasDevice()) {
        GTEST_SKIP() << "no audio device opened, not even the dummy driver's";
    }
    EXPECT_TRUE(audio.Play("music"));
    EXPECT_TRUE(audio.Play("tick"));
    EXPECT_TRUE(audio.IsPlaying("music"));

    audio.WaitForClips();
    // Asked of the mixer now: the hand-over started what was still wanted.
    EXPECT_TRUE(audio.IsPlaying("music"));
    EXPECT_FALSE(audio.IsPaused("music"));
}

TEST(AudioHandOverTest, MusicPausedBeforeTheClipsExistStaysPaused) {
    Audio audio(WithClips());
    if (!audio.HasDevice()) {
        GTEST_SKIP() << "no audio device opened, not even the dummy driver's";
    }
    audio.Play("music");
    audio.Pause("music");
    audio.Play("tick");
    audio.Stop("tick");

    audio.WaitForClips();
    EXPECT_TRUE(audio.IsPlaying("music"));
    EXPECT_TRUE(audio.IsPaused("music"));
    EXPECT_FALSE(audio.IsPlaying("tick"));
    audio.Resume("music");
    EXPECT_FALSE(audio.IsPaused("music"));
    EXPECT_TRUE(audio.IsPlaying("music"));
}

}  // namespace
}  // namespace mg::engine
