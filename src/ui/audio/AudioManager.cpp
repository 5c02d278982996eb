/*
 * Turns a sound name into a call on the engine's Audio if the matching switch allows it. Awake has
 * to come first, as it claims the single slot, finds Audio and publishes the port; Start then
 * begins the music. The switches are read at each call, so flipping one affects the next Play but
 * does not silence what already sounds.
 */
#include "ui/audio/AudioManager.h"

#include "data/records/GameSettings.h"
#include "engine/app/App.h"
#include "engine/audio/Audio.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/system/DeviceLog.h"

#include <string>

namespace mg {

void AudioManager::Awake() {
    // A refused copy leaves before Provide, so the kept instance remains the SoundPort.
    if (!engine::SceneSingletons::Claim(*this)) {
        return;
    }
    auto& services = GetApp().Services();
    audio_ = services.Find<engine::Audio>();
    services.Provide<SoundPort>(*this);
}

void AudioManager::Start() {
    Play(kMusic);
}

void AudioManager::OnDestroy() {
    if (!engine::SceneSingletons::Release(*this)) {
        return;
    }
    auto& services = GetApp().Services();
    // Withdraws only its own registration; a port another object has provided since stays.
    if (services.Find<SoundPort>() == this) {
        services.Withdraw<SoundPort>();
    }
}

bool AudioManager::Allowed(std::string_view name) const {
    return name == kMusic ? settings_.MusicOn : settings_.SoundsOn;
}

void AudioManager::Play(std::string_view name) {
    if (!Allowed(name) || audio_ == nullptr) {
        return;
    }
    if (!audio_->Play(name)) {
        engine::LogWarning("No Sound found: " + std::string(name));
    }
}

void AudioManager::StopSounds() {
    if (audio_ != nullptr) {
        audio_->StopAllExcept(kMusic);
    }
}

void AudioManager::PauseBg() {
    if (audio_ != nullptr) {
        audio_->Pause(kMusic);
    }
}

void AudioManager::ResumeBg() {
    if (!settings_.MusicOn || audio_ == nullptr) {
        return;
    }
    // Play begins a clip from its start, so music already under way is resumed to keep its
    // position.
    if (audio_->IsPlaying(kMusic)) {
        audio_->Resume(kMusic);
    } else {
        Play(kMusic);
    }
}

}  // namespace mg
