// AudioManager: the game's sound effects and music, played by name over the
// engine's Audio and gated by the player's two switches (GameSettings.MusicOn,
// GameSettings.SoundsOn). It is the SoundPort every layer plays through.
//
// The switches are kept apart: the music switch alone rules "bg" and the
// sounds switch alone rules the effects. So music that is on starts at launch
// and when its switch is turned back on even while the effects are off, and
// StopSounds (the effects switch going off) spares the music, as only the
// music switch pauses it.
//
// One instance per run: the first one made claims the slot and survives scene
// changes; a copy a later scene builds removes itself at creation. With no
// Audio service (a test scene without a view) it stays silent.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneSingleton.h"
#include "game/look/GameSounds.h"
#include "game/ports/SoundPort.h"

#include <string_view>

namespace mg {

struct GameSettings;

namespace engine {
class Audio;
}

class AudioManager final : public engine::Component, public SoundPort {
  public:
    static constexpr std::string_view kMusic = sounds::kMusic;

    explicit AudioManager(GameSettings& settings) : settings_(settings) {}

    // The kept instance, or null when none is alive.
    static AudioManager* Instance() { return engine::SceneSingletons::Find<AudioManager>(); }

    // From the start of the clip. Logs "No Sound found: " + name for a name
    // that is not one of the game's sounds.
    void Play(std::string_view name) override;
    // Stops every effect; the music plays on.
    void StopSounds();
    void PauseBg();
    // Un-pauses the music, or starts it if it is not under way; nothing while
    // the music is switched off.
    void ResumeBg();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    bool Allowed(std::string_view name) const;

    GameSettings& settings_;
    engine::Audio* audio_ = nullptr;
};

}  // namespace mg
