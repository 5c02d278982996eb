// The cloud games service: sign-in first; saved games come with cloud saving.
// Answers arrive asynchronously on the real service, so sign-in reports
// through a callback.
#pragma once

#include <functional>

namespace mg::platform {

enum class SignInStatus { Success, Canceled, InternalError, NotSignedIn };

const char* ToString(SignInStatus status);

class GamesService {
  public:
    virtual ~GamesService() = default;
    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(std::function<void(SignInStatus)> onDone) = 0;
};

}  // namespace mg::platform
