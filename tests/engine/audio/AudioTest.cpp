// The engine's audio plays whatever clip table it is given; these tests use
// one of their own: a second of tone as the music, a short tick as an effect.
#include "engine/audio/Audio.h"
#include "engine/system/LogCapture.h"
#include "engine/system/TempFolder.h"

#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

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
