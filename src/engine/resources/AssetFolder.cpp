/*
 * Chooses the folder that assets are read from and words the advice for a missing file, without
 * checking that anything exists.
 */
#include "engine/resources/AssetFolder.h"

#include <SDL.h>

#include <cstdlib>

namespace mg::engine {

AssetFolder AssetFolder::Default() {
    // A variable that is set but empty counts as unset.
    if (const char* fromEnvironment = std::getenv("MARLOWGATE_ASSET_DIR");
        fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return AssetFolder(fromEnvironment);
    }
    // Stays the working directory if SDL can't tell the binary's folder.
    std::filesystem::path base = ".";
    if (char* binaryFolder = SDL_GetBasePath(); binaryFolder != nullptr) {
        base = binaryFolder;
        SDL_free(binaryFolder);
    }
    return AssetFolder(base / "assets");
}

std::string AssetFolder::InstallHint(std::string_view relative) {
    // Matches on the leading folder name, so the path must be relative to the asset root with
    // forward slashes.
    if (relative.starts_with("twemoji/")) {
        return "install the pictures with 'npm ci' in the project folder (./run.sh does it)";
    }
    if (relative.starts_with("fonts/")) {
        return "install the font with 'sudo apt-get install fonts-quicksand' and rebuild "
               "(./run.sh does both)";
    }
    return "rebuild to gather the assets: 'cmake --build build --target marlowgate_assets'";
}

}  // namespace mg::engine
