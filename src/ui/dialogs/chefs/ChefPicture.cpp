/*
 * Picks the profile picture for a chef and world, treating a chef with an empty name like no chef
 * at all.
 */
#include "ui/dialogs/chefs/ChefPicture.h"

#include "simulation/visuals/ChefSpriteHelper.h"

namespace mg {

std::string ChefProfilePicture(const ChefData* chef, WorldType world) {
    if (chef == nullptr || chef->Name.empty()) {
        return std::string(ChefSpriteHelper::EmptyProfile);
    }
    return std::string(ChefSpriteHelper::ChefProfile(chef, world));
}

}  // namespace mg
