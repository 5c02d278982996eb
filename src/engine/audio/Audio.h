// Named sound clips on the SDL mixer, made at start from the clip table the
// game hands in (ClipTable.h): the engine plays clips by name and knows none.
//
// The clips are synthesised on a worker thread started by the constructor
// (the music takes a few hundred milliseconds), so start-up does not wait, and
// no call ever waits for them either. The worker hands the finished clips to
// the mixer itself, under the same lock every call takes, and starts the music
// then if it was asked for in the meantime (paused, if it was paused), so the
// music start is never lost even when no other sound call follows. A one-shot
// effect asked for before the clips exist is dropped: a tap's click heard a
// moment late would be worse than none. Until the clips exist, IsPlaying and
// IsPaused answer from what was asked, as in the silent mode.
//
// Each clip owns one mixer channel, so playing a clip restarts it from the
// beginning and stopping or pausing one clip never touches another. Two mute
// switches (music, effects) sit below whatever rules the game layers on top.
// Without an audio device (the dummy driver, a headless run, a machine with
// no sound) everything still answers: clips are known, Play reports success,
// and the music's playing and paused state is tracked, so the game behaves the
// same and simply stays silent.
#pragma once

#include "engine/audio/ClipTable.h"

#include <SDL_mixer.h>

#include <future>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace mg::engine {

struct AudioOptions {
    // False keeps audio silent without trying a device (headless runs).
    bool openDevice = true;
    // The clips there are; none by default.
    ClipTable clips;
};

class Audio {
  public:
    explicit Audio(AudioOptions options = {});
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // True when a device is open and sounds are audible.
    bool HasDevice() const { return deviceOpen_; }
    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    // Starts the clip from its beginning (music loops). False, and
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

    // Blocks until the clips are on the mixer (at once without a device): for
    // tests and runs that must hear or check exactly what was asked.
    void WaitForClips() const;

  private:
    struct Clip {
        std::string name;
        bool loops = false;
        float volume = 1.0f;
        int channel = 0;
        Samples samples;
        Mix_Chunk* chunk = nullptr;
        // Kept for the silent mode, where only looping clips stay "playing".
        bool playing = false;
        bool paused = false;
    };

    // The helpers below expect the lock held.
    Clip* Find(std::string_view name);
    const Clip* Find(std::string_view name) const;
    bool Playing(const Clip& clip) const;
    bool Paused(const Clip& clip) const;
    void StopClip(Clip& clip);
    void ApplyVolume(const Clip& clip) const;
    bool OpenDevice();
    // On the worker: hands the synthesised samples to the mixer and starts the
    // music if it is wanted.
    void InstallClips(std::vector<Samples> samples);

    // Guards the clips and switches against the worker's hand-over; the mixer
    // does its own locking.
    mutable std::mutex mutex_;
    std::vector<Clip> clips_;
    std::future<void> synthesis_;
    bool deviceOpen_ = false;
    bool musicMuted_ = false;
    bool effectsMuted_ = false;
};

}  // namespace mg::engine
