// The stand-in games service until cloud saving arrives: the player is never
// signed in, so every cloud step of the game takes its "not signed in" path.
#pragma once

#include "platform/games/GamesService.h"

namespace mg::platform {

class SignedOutGamesService final : public GamesService {
  public:
    bool IsAuthenticated() const override { return false; }
    void Authenticate(std::function<void(SignInStatus)> onDone) override {
        if (onDone) {
            onDone(SignInStatus::NotSignedIn);
        }
    }
};

}  // namespace mg::platform
