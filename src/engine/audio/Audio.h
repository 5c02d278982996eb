// Named sound clips on the SDL mixer: "bg" (the looping music), "click",
// "secondClick", "coin" and "explosion", synthesised at start.
//
// The clips are synthesised on a worker thread started by the constructor
// (the music takes a few hundred milliseconds), so start-up does not wait; the
// first call that needs a clip waits for them.
//
// Each clip owns one mixer channel, so playing a clip restarts it from the
// beginning and stopping or pausing one clip never touches another. Two mute
// switches (music, effects) sit below whatever rules the game layers on top.
// Without an audio device (the dummy driver, a headless run, a machine with
// no sound) everything still answers: clips are known, Play reports success,
// and the music's playing and paused state is tracked, so the game behaves the
// same and simply stays silent.
#pragma once

#include "engine/audio/SoundSynth.h"

#include <SDL_mixer.h>

#include <future>
#include <string>
#include <string_view>
#include <vector>

namespace mg::engine {

struct AudioOptions {
    // False keeps audio silent without trying a device (headless runs).
    bool openDevice = true;
};

class Audio {
  public:
    static constexpr std::string_view kMusic = "bg";

    explicit Audio(AudioOptions options = {});
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // True when a device is open and sounds are audible.
    bool HasDevice() const { return deviceOpen_; }
    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    // Starts the clip from its beginning (the music loops). False, and
    // nothing played, for a name that is not a clip.
    bool Play(std::string_view name);
    void Stop(std::string_view name);
    void Pause(std::string_view name);
    void Resume(std::string_view name);
    // Stops every clip except the one named (the music keeps going while the
    // effects are cut).
    void StopAllExcept(std::string_view keep);

    // Playing includes paused: the clip is under way but held.
    bool IsPlaying(std::string_view name) const;
    bool IsPaused(std::string_view name) const;

    void SetMusicMuted(bool muted);
    void SetEffectsMuted(bool muted);

  private:
    struct Clip {
        std::string name;
        bool loops = false;
        float volume = 1.0f;
        int channel = 0;
        synth::Samples samples;
        Mix_Chunk* chunk = nullptr;
        // Kept for the silent mode, where only looping clips stay "playing".
        bool playing = false;
        bool paused = false;
    };

    Clip* Find(std::string_view name);
    const Clip* Find(std::string_view name) const;
    void ApplyVolume(const Clip& clip) const;
    bool OpenDevice();
    // Hands the synthesised samples to the mixer, once, when they are ready.
    void EnsureClips();

    std::vector<Clip> clips_;
    std::future<std::vector<synth::Samples>> synthesis_;
    bool deviceOpen_ = false;
    bool musicMuted_ = false;
    bool effectsMuted_ = false;
};

}  // namespace mg::engine
