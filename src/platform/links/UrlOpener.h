// UrlOpener: opens a link outside the game (the feedback mail, the privacy
// page, the store page). The desktop build hands it to the system browser;
// headless runs and tests record it instead, so a test can see what a button
// would have opened without a browser appearing.
//
// Only web, mail and store links are opened: the addresses come from
// settings a player can edit, and the system opener would otherwise run
// local files or other handlers it is given. The policy is the game's, so it
// lives here with the other outside services; the hand-over to the system is
// the engine's (engine/system/SystemUrl.h), the one place SDL is reached.
#pragma once

#include "base/Result.h"

#include <string>
#include <string_view>
#include <vector>

namespace mg::platform {

class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    // Refuses, with a message, an empty address or one of another scheme
    // than http, https, mailto or market.
    Status Open(std::string_view url);

    static bool IsAllowed(std::string_view url);

  protected:
    virtual Status OpenAllowed(const std::string& url) = 0;
};

// The system's default handler.
class SystemUrlOpener final : public UrlOpener {
  protected:
    Status OpenAllowed(const std::string& url) override;
};

// Opens nothing; keeps every address asked for.
class RecordingUrlOpener final : public UrlOpener {
  public:
    const std::vector<std::string>& Opened() const { return opened_; }
    // The last address, or an empty text when none was opened.
    std::string Last() const { return opened_.empty() ? std::string() : opened_.back(); }

  protected:
    Status OpenAllowed(const std::string& url) override;

  private:
    std::vector<std::string> opened_;
};

}  // namespace mg::platform
