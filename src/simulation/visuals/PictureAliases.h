// PictureAliases: the one place the kitchen's picture names meet their files.
//
// The look-ups (SpriteHelper, WorldEnvironmentSpriteHelper) answer with names
// of the game's own ("Pizza", "TopTokyo"); this table points each at a Twemoji
// picture or at one of our SVG drawings. Swapping a picture is an edit here,
// and no caller ever spells a codepoint.
#pragma once

#include <span>
#include <string_view>

namespace mg::engine {
class Pictures;
}

namespace mg {

struct PictureAlias {
    std::string_view name;
    // Asset-relative, without ".svg": "twemoji/1f355", "svg/world/TopTokyo".
    std::string_view file;
};

std::span<const PictureAlias> KitchenPictureAliases();

// Registers every alias above; harmless to repeat (a scene reload does).
void RegisterPictureAliases(engine::Pictures& pictures);

}  // namespace mg
