// GameSounds: the game's five sounds, by the names every caller plays them
// with (through SoundPort): "bg", the looping music, and the effects "click",
// "secondClick", "coin" and "explosion". GameClipTable is what the app hands
// the engine's audio; the samples are made by SoundSynth.
#pragma once

#include "engine/audio/ClipTable.h"

#include <string_view>

namespace mg::sounds {

inline constexpr std::string_view kMusic = "bg";
inline constexpr std::string_view kClick = "click";
inline constexpr std::string_view kSecondClick = "secondClick";
inline constexpr std::string_view kCoin = "coin";
inline constexpr std::string_view kExplosion = "explosion";

engine::ClipTable GameClipTable();

}  // namespace mg::sounds
