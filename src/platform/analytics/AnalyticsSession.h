// The analytics service's session information: a session id that changes when
// a new session begins and the user id the service keeps for this install.
#pragma once

#include <cstdint>
#include <string>

namespace mg::platform {

class AnalyticsSession {
  public:
    virtual ~AnalyticsSession() = default;
    virtual std::int64_t SessionId() const = 0;
    virtual const std::string& UserId() const = 0;
};

}  // namespace mg::platform
