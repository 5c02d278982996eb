#include "ui/dialogs/chefs/ChefPicture.h"

#include "game/look/Palette.h"
#include "simulation/visuals/ChefSpriteHelper.h"

namespace mg {

std::string ChefProfilePicture(const ChefData* chef, WorldType world) {
    if (chef == nullptr || chef->Name.empty()) {
        return {};
    }
    return std::string(ChefSpriteHelper::ChefProfile(chef, world));
}

std::optional<Color> TierTextColour(std::int32_t tier) {
    switch (tier) {
        case 1:
            return palette::kCocoaSoft;
        case 2:
            return palette::kBuyGreenDark;
        case 99:
            return palette::kSuperCashViolet;
        default:
            return std::nullopt;
    }
}

}  // namespace mg
