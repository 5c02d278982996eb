/*
 * Checks a link before it leaves the game, then hands it to whichever opener is in use. Open asks
 * IsAllowed, and either fails with a message or passes an owned copy to the virtual OpenAllowed.
 * The openers here override only that last step, so a call to Open meets the same check in both.
 */
#include "platform/links/UrlOpener.h"

#include "engine/system/SystemUrl.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace mg::platform {
namespace {

// Without a colon the result is empty, which matches no allowed scheme; "MAILTO:x" gives "mailto".
std::string LowerScheme(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos) {
        return {};
    }
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    static constexpr std::array<std::string_view, 4> kSchemes = {"http", "https", "mailto",
                                                                 "market"};
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would otherwise be negative
    // and count as a control character.
    const bool hasControl = std::any_of(url.begin(), url.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
    const auto scheme = LowerScheme(url);
    return !hasControl && std::find(kSchemes.begin(), kSchemes.end(), scheme) != kSchemes.end();
}

Status UrlOpener::Open(std::string_view url) {
    if (!IsAllowed(url)) {
        spdlog::warn("Not opening '{}': only http, https, mailto and market links are opened", url);
        return Status::Failure("Not a web, mail or store link: '" + std::string(url) + "'");
    }
    return OpenAllowed(std::string(url));
}

Status SystemUrlOpener::OpenAllowed(const std::string& url) {
    return engine::OpenUrlWithSystem(url);
}

Status RecordingUrlOpener::OpenAllowed(const std::string& url) {
    spdlog::info("Open URL: {}", url);
    opened_.push_back(url);
    return Status::Ok();
}

}  // namespace mg::platform
