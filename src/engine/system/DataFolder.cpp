#include "engine/system/DataFolder.h"

#include <SDL.h>

#include <string>

namespace mg::engine {

Result<std::filesystem::path> ResolveDataFolder(
    const std::optional<std::filesystem::path>& override) {
    if (override) {
        return *override;
    }
    // SDL_GetPrefPath creates the folder as it finds it and answers null when
    // it cannot (no home folder, a read-only XDG_DATA_HOME).
    char* path = SDL_GetPrefPath(std::string(kOrganisationName).c_str(),
                                 std::string(kApplicationName).c_str());
    if (path == nullptr) {
        return Status::Failure(std::string("No per-user data folder is available (") +
                               SDL_GetError() + "); choose one with --data-dir DIR");
    }
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

}  // namespace mg::engine
