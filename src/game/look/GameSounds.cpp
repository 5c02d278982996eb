#include "game/look/GameSounds.h"

#include "game/look/SoundSynth.h"

#include <string>

namespace mg::sounds {

engine::ClipTable GameClipTable() {
    using engine::ClipKind;
    // Volumes sit the music under the effects, so taps stay clear over it.
    return {
        {std::string(kMusic), ClipKind::Music, 0.45f, &synth::MusicLoop},
        {std::string(kClick), ClipKind::Effect, 0.8f, &synth::Click},
        {std::string(kSecondClick), ClipKind::Effect, 0.8f, &synth::SecondClick},
        {std::string(kCoin), ClipKind::Effect, 0.7f, &synth::Coin},
        {std::string(kExplosion), ClipKind::Effect, 0.8f, &synth::Explosion},
    };
}

}  // namespace mg::sounds
