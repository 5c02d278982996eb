/*
 * Aliases each role name to its picture's path, so swapping a picture means changing one path here
 * and no screen.
 */
#include "ui/hud/HudPictures.h"

#include "engine/resources/Pictures.h"

#include <string>

namespace mg::hud_pictures {

void Register(engine::Pictures& pictures) {
    pictures.Alias(std::string(kCash), "twemoji/1fa99");
    pictures.Alias(std::string(kSuperCash), "twemoji/1f48e");
    pictures.Alias(std::string(kChevronUp), "svg/hud/ChevronUp");
    pictures.Alias(std::string(kChevronDown), "svg/hud/ChevronDown");
}

}  // namespace mg::hud_pictures
