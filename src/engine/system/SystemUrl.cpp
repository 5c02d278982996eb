/*
 * Passes the link to SDL and turns a nonzero result into a logged warning and a failed Status with
 * SDL's reason.
 */
#include "engine/system/SystemUrl.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

namespace mg::engine {

Status OpenUrlWithSystem(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        spdlog::warn("Could not open {}: {}", url, SDL_GetError());
        return Status::Failure(std::string("Could not open the link: ") + SDL_GetError());
    }
    return Status::Ok();
}

}  // namespace mg::engine
