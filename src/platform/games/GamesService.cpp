/*
 * Gives each sign-in status a fixed text.
 */
#include "platform/games/GamesService.h"

namespace mg::platform {

const char* ToString(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success:
            return "Success";
        case SignInStatus::Canceled:
            return "Canceled";
        case SignInStatus::InternalError:
            return "InternalError";
        case SignInStatus::NotSignedIn:
            return "NotSignedIn";
    }
    // Reached only by a value outside the enumerators, which then reads as an internal error.
    return "InternalError";
}

}  // namespace mg::platform
