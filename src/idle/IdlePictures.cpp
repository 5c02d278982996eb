#include "idle/IdlePictures.h"

#include "engine/resources/Pictures.h"

#include <array>
#include <string>

namespace mg {
namespace {

constexpr std::array kAliases{
    IdlePictureAlias{"IdleManager", "twemoji/1f468-200d-1f4bc"},
    IdlePictureAlias{"Lightning", "twemoji/26a1"},
    // The cooling-down look: the same bolt, greyed by the button's tint.
    IdlePictureAlias{"LightningOff", "twemoji/26a1"},
    IdlePictureAlias{"TutorialArrow", "twemoji/2b07"},
};

}  // namespace

std::span<const IdlePictureAlias> IdlePictureAliases() {
    return kAliases;
}

void RegisterIdlePictureAliases(engine::Pictures& pictures) {
    for (const IdlePictureAlias& alias : kAliases) {
        pictures.Alias(std::string(alias.name), std::string(alias.file));
    }
}

}  // namespace mg
