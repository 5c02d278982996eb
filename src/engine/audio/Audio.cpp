// Clip bookkeeping on fixed mixer channels (Audio.h): one channel per clip,
// allocated in the order of the game's clip table.
#include "engine/audio/Audio.h"

#include "engine/audio/QuietAlsa.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace mg::engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;

}  // namespace

Audio::Audio(AudioOptions options) {
    int channel = 0;
    for (const ClipRecipe& recipe : options.clips) {
        Clip clip;
        clip.name = recipe.name;
        clip.loops = recipe.kind == ClipKind::Music;
        clip.volume = recipe.volume;
        clip.channel = channel++;
        clips_.push_back(std::move(clip));
    }
    if (!options.openDevice || !OpenDevice()) {
        return;
    }
    // The worker touches the clips only through InstallClips, under the lock;
    // the destructor waits for it before anything it uses goes away. It owns
    // its copy of the recipes.
    synthesis_ = std::async(std::launch::async, [this, recipes = std::move(options.clips)] {
        const PcmFormat format{kSampleRate, kChannels};
        std::vector<Samples> samples;
        for (const ClipRecipe& recipe : recipes) {
            samples.push_back(recipe.make != nullptr ? recipe.make(format) : Samples{});
        }
        InstallClips(std::move(samples));
    });
}

void Audio::InstallClips(std::vector<Samples> samples) {
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        Clip& clip = clips_[i];
        clip.samples = std::move(samples[i]);
        if (clip.samples.empty()) {
            continue;
        }
        // The mixer reads our buffer in place; the clip keeps it alive.
        clip.chunk =
            Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.samples.data()),
                              static_cast<Uint32>(clip.samples.size() * sizeof(std::int16_t)));
        if (clip.chunk == nullptr) {
            spdlog::warn("Sound \"{}\" could not be prepared: {}", clip.name, Mix_GetError());
            continue;
        }
        ApplyVolume(clip);
        // Only a looping clip can still be wanted: a one-shot asked for
        // earlier is over (Play keeps `playing` for loops alone).
        if (clip.playing) {
            Mix_PlayChannel(clip.channel, clip.chunk, -1);
            if (clip.paused) {
                Mix_Pause(clip.channel);
            }
        }
    }
}

void Audio::WaitForClips() const {
    if (synthesis_.valid()) {
        synthesis_.wait();
    }
}

bool Audio::OpenDevice() {
    // Without a sound card the probe fails; what ALSA says about it, the game
    // says in one line below.
    const QuietAlsa quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        spdlog::info("Sound is off: no audio system ({})", SDL_GetError());
        return false;
    }
    // No format changes allowed: SDL converts for us, so the samples we make
    // are always in the format the mixer plays.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannels, 1024, nullptr, 0) != 0) {
        spdlog::info("Sound is off: no audio device ({})", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(static_cast<int>(clips_.size()));
    deviceOpen_ = true;
    return true;
}

Audio::~Audio() {
    if (!deviceOpen_) {
        return;
    }
    WaitForClips();
    Mix_HaltChannel(-1);
    for (Clip& clip : clips_) {
        if (clip.chunk != nullptr) {
            Mix_FreeChunk(clip.chunk);
        }
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Audio::Clip* Audio::Find(std::string_view name) {
    auto found = std::find_if(clips_.begin(), clips_.end(),
                              [name](const Clip& clip) { return clip.name == name; });
    return found == clips_.end() ? nullptr : &*found;
}

const Audio::Clip* Audio::Find(std::string_view name) const {
    return const_cast<Audio*>(this)->Find(name);
}

void Audio::ApplyVolume(const Clip& clip) const {
    if (!deviceOpen_) {
        return;
    }
    // Only music loops.
    const bool muted = clip.loops ? musicMuted_ : effectsMuted_;
    const int volume = muted ? 0 : static_cast<int>(std::lround(clip.volume * MIX_MAX_VOLUME));
    Mix_Volume(clip.channel, volume);
}

bool Audio::Play(std::string_view name) {
    std::lock_guard lock(mutex_);
    Clip* clip = Find(name);
    if (clip == nullptr) {
        return false;
    }
    // Only a looping clip stays under way in the silent mode; a one-shot is
    // over as soon as it starts. Before the clips exist this is all that
    // happens: the hand-over starts the music if it is still wanted.
    clip->playing = clip->loops;
    clip->paused = false;
    if (clip->chunk != nullptr) {
        Mix_HaltChannel(clip->channel);
        Mix_PlayChannel(clip->channel, clip->chunk, clip->loops ? -1 : 0);
    }
    return true;
}

void Audio::StopClip(Clip& clip) {
    clip.playing = false;
    clip.paused = false;
    if (deviceOpen_) {
        Mix_HaltChannel(clip.channel);
    }
}

void Audio::Stop(std::string_view name) {
    std::lock_guard lock(mutex_);
    if (Clip* clip = Find(name); clip != nullptr) {
        StopClip(*clip);
    }
}

void Audio::Pause(std::string_view name) {
    std::lock_guard lock(mutex_);
    if (Clip* clip = Find(name); clip != nullptr && Playing(*clip)) {
        clip->paused = true;
        if (deviceOpen_) {
            Mix_Pause(clip->channel);
        }
    }
}

void Audio::Resume(std::string_view name) {
    std::lock_guard lock(mutex_);
    if (Clip* clip = Find(name); clip != nullptr && clip->paused) {
        clip->paused = false;
        if (deviceOpen_) {
            Mix_Resume(clip->channel);
        }
    }
}

void Audio::StopAllExcept(std::string_view keep) {
    std::lock_guard lock(mutex_);
    for (Clip& clip : clips_) {
        if (clip.name != keep) {
            StopClip(clip);
        }
    }
}

// A clip on the mixer answers from the mixer; one that is not (no device, the
// clips not made yet, or a clip the mixer refused) from what was asked.
bool Audio::Playing(const Clip& clip) const {
    return clip.chunk != nullptr ? Mix_Playing(clip.channel) != 0 : clip.playing;
}

bool Audio::Paused(const Clip& clip) const {
    return clip.chunk != nullptr ? Mix_Paused(clip.channel) != 0 && Mix_Playing(clip.channel) != 0
                                 : clip.paused;
}

bool Audio::IsPlaying(std::string_view name) const {
    std::lock_guard lock(mutex_);
    const Clip* clip = Find(name);
    return clip != nullptr && Playing(*clip);
}

bool Audio::IsPaused(std::string_view name) const {
    std::lock_guard lock(mutex_);
    const Clip* clip = Find(name);
    return clip != nullptr && Paused(*clip);
}

void Audio::SetMusicMuted(bool muted) {
    std::lock_guard lock(mutex_);
    musicMuted_ = muted;
    for (const Clip& clip : clips_) {
        ApplyVolume(clip);
    }
}

void Audio::SetEffectsMuted(bool muted) {
    std::lock_guard lock(mutex_);
    effectsMuted_ = muted;
    for (const Clip& clip : clips_) {
        ApplyVolume(clip);
    }
}

}  // namespace mg::engine
