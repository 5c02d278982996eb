// HudPictures: the names of the pictures the HUD draws, and the one place they
// meet their files (a Twemoji coin and gem, our own chevrons). Screens name a
// role ("CashIcon"), never a file.
#pragma once

#include <string_view>

namespace mg::engine {
class Pictures;
}

namespace mg::hud_pictures {

inline constexpr std::string_view kCash = "HudCash";
inline constexpr std::string_view kSuperCash = "HudSuperCash";
inline constexpr std::string_view kChevronUp = "HudChevronUp";
inline constexpr std::string_view kChevronDown = "HudChevronDown";

// Harmless to repeat (every Main scene build does).
void Register(engine::Pictures& pictures);

}  // namespace mg::hud_pictures
