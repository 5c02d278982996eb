// Clip bookkeeping on fixed mixer channels (Audio.h): one channel per clip,
// allocated in the order of the recipes below.
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace mg::engine {
namespace {

struct ClipRecipe {
    std::string_view name;
    bool loops;
    float volume;
    synth::Samples (*make)(const synth::PcmFormat&);
};

// Volumes sit the music under the effects, so taps stay clear over it.
constexpr ClipRecipe kRecipes[] = {
    {"bg", true, 0.45f, &synth::MusicLoop},
    {"click", false, 0.8f, &synth::Click},
    {"secondClick", false, 0.8f, &synth::SecondClick},
    {"coin", false, 0.7f, &synth::Coin},
    {"explosion", false, 0.8f, &synth::Explosion},
};

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;

}  // namespace

Audio::Audio(AudioOptions options) {
    int channel = 0;
    for (const ClipRecipe& recipe : kRecipes) {
        Clip clip;
        clip.name = recipe.name;
        clip.loops = recipe.loops;
        clip.volume = recipe.volume;
        clip.channel = channel++;
        clips_.push_back(std::move(clip));
    }
    if (!options.openDevice || !OpenDevice()) {
        return;
    }
    synthesis_ = std::async(std::launch::async, [] {
        const synth::PcmFormat format{kSampleRate, kChannels};
        std::vector<synth::Samples> samples;
        for (const ClipRecipe& recipe : kRecipes) {
            samples.push_back(recipe.make(format));
        }
        return samples;
    });
}

void Audio::EnsureClips() {
    if (!synthesis_.valid()) {
        return;
    }
    std::vector<synth::Samples> samples = synthesis_.get();
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        Clip& clip = clips_[i];
        clip.samples = std::move(samples[i]);
        // The mixer reads our buffer in place; the clip keeps it alive.
        clip.chunk =
            Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.samples.data()),
                              static_cast<Uint32>(clip.samples.size() * sizeof(std::int16_t)));
        if (clip.chunk == nullptr) {
            spdlog::warn("Sound \"{}\" could not be prepared: {}", clip.name, Mix_GetError());
            continue;
        }
        ApplyVolume(clip);
    }
}

bool Audio::OpenDevice() {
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
    if (synthesis_.valid()) {
        synthesis_.wait();
    }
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
    const bool muted = clip.name == kMusic ? musicMuted_ : effectsMuted_;
    const int volume = muted ? 0 : static_cast<int>(std::lround(clip.volume * MIX_MAX_VOLUME));
    Mix_Volume(clip.channel, volume);
}

bool Audio::Play(std::string_view name) {
    Clip* clip = Find(name);
    if (clip == nullptr) {
        return false;
    }
    // Only a looping clip stays under way in the silent mode; a one-shot is
    // over as soon as it starts.
    clip->playing = clip->loops;
    clip->paused = false;
    EnsureClips();
    if (deviceOpen_ && clip->chunk != nullptr) {
        Mix_HaltChannel(clip->channel);
        Mix_PlayChannel(clip->channel, clip->chunk, clip->loops ? -1 : 0);
    }
    return true;
}

void Audio::Stop(std::string_view name) {
    if (Clip* clip = Find(name); clip != nullptr) {
        clip->playing = false;
        clip->paused = false;
        if (deviceOpen_) {
            Mix_HaltChannel(clip->channel);
        }
    }
}

void Audio::Pause(std::string_view name) {
    if (Clip* clip = Find(name); clip != nullptr && IsPlaying(name)) {
        clip->paused = true;
        if (deviceOpen_) {
            Mix_Pause(clip->channel);
        }
    }
}

void Audio::Resume(std::string_view name) {
    if (Clip* clip = Find(name); clip != nullptr && clip->paused) {
        clip->paused = false;
        if (deviceOpen_) {
            Mix_Resume(clip->channel);
        }
    }
}

void Audio::StopAllExcept(std::string_view keep) {
    for (const Clip& clip : clips_) {
        if (clip.name != keep) {
            Stop(clip.name);
        }
    }
}

bool Audio::IsPlaying(std::string_view name) const {
    const Clip* clip = Find(name);
    if (clip == nullptr) {
        return false;
    }
    if (deviceOpen_) {
        return Mix_Playing(clip->channel) != 0;
    }
    return clip->playing;
}

bool Audio::IsPaused(std::string_view name) const {
    const Clip* clip = Find(name);
    if (clip == nullptr) {
        return false;
    }
    return deviceOpen_ ? Mix_Paused(clip->channel) != 0 && Mix_Playing(clip->channel) != 0
                       : clip->paused;
}

void Audio::SetMusicMuted(bool muted) {
    musicMuted_ = muted;
    for (const Clip& clip : clips_) {
        ApplyVolume(clip);
    }
}

void Audio::SetEffectsMuted(bool muted) {
    effectsMuted_ = muted;
    for (const Clip& clip : clips_) {
        ApplyVolume(clip);
    }
}

}  // namespace mg::engine
