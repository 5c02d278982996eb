// SoundPort: plays one of the game's named sounds ("bg", "click",
// "secondClick", "coin", "explosion"; game/look/GameSounds.h) from any layer. The ui layer's audio
// manager provides it and applies the player's sound and music switches; with
// no provider nothing plays.
#pragma once

#include <string_view>

namespace mg {

class SoundPort {
  public:
    virtual ~SoundPort() = default;
    virtual void Play(std::string_view name) = 0;
};

}  // namespace mg
