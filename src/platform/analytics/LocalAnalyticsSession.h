// The desktop stand-in of the analytics session.
//
// The user id is made once per install (32 hex digits from the injected random
// source) and kept in "analytics-user.txt" in the data folder, so it survives
// restarts as the real service's id does; a missing file makes a new one, and
// an unreadable or damaged one is replaced with a new id and a warning in the
// log (the player becomes a new user to analytics). The file is written
// through Storage's atomic write. The session id is drawn afresh for every session: at construction
// and on each BeginSession, which the app calls when it returns from the
// background after the service's session time-out.
#pragma once

#include "base/Random.h"
#include "engine/system/Storage.h"
#include "platform/analytics/AnalyticsSession.h"

#include <filesystem>

namespace mg::platform {

class LocalAnalyticsSession final : public AnalyticsSession {
  public:
    static constexpr const char* kUserFileName = "analytics-user.txt";

    LocalAnalyticsSession(const std::filesystem::path& dataFolder, Random& random);

    std::int64_t SessionId() const override { return sessionId_; }
    const std::string& UserId() const override { return userId_; }

    void BeginSession();

  private:
    void LoadOrMakeUserId(const engine::Storage& storage);

    Random& random_;
    std::int64_t sessionId_ = 0;
    std::string userId_;
};

}  // namespace mg::platform
