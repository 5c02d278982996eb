#include "platform/analytics/LocalAnalyticsSession.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>

namespace mg::platform {
namespace {

constexpr std::size_t kUserIdDigits = 32;

bool IsUserId(const std::string& text) {
    return text.size() == kUserIdDigits &&
           std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::string HexDigits(Random& random, std::size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += kDigits[random.Range(0, 16)];
    }
    return text;
}

}  // namespace

LocalAnalyticsSession::LocalAnalyticsSession(const std::filesystem::path& dataFolder,
                                             Random& random)
    : random_(random) {
    auto storage = engine::Storage::Open(dataFolder);
    if (!storage) {
        userId_ = HexDigits(random_, kUserIdDigits);
        spdlog::warn("Analytics stand-in uses a new user id for this run only: {}",
                     storage.Message());
    } else {
        LoadOrMakeUserId(storage.Value());
    }
    BeginSession();
}

void LocalAnalyticsSession::LoadOrMakeUserId(const engine::Storage& storage) {
    std::string why;
    if (storage.Exists(kUserFileName)) {
        auto text = storage.Read(kUserFileName);
        // The id is the first line; an editor may have added a line break.
        const std::string firstLine = text ? text.Value().substr(0, text.Value().find('\n')) : "";
        if (IsUserId(firstLine)) {
            userId_ = firstLine;
            return;
        }
        why = text ? "it does not hold a user id" : text.Message();
    }
    userId_ = HexDigits(random_, kUserIdDigits);
    if (!why.empty()) {
        // The player becomes a new user to analytics: worth a line in the log.
        spdlog::warn("Analytics stand-in replaced its user id file {}: {}", kUserFileName, why);
    }
    // Atomic, so a crash mid-write never leaves half an id.
    if (auto saved = storage.Write(kUserFileName, userId_); !saved) {
        spdlog::warn("Analytics stand-in cannot keep its user id: {}", saved.Message());
    }
}

void LocalAnalyticsSession::BeginSession() {
    // A positive 62-bit number, like the engine service's millisecond-based ids.
    std::int64_t id = 0;
    for (int i = 0; i < 4; ++i) {
        id = (id << 16) | random_.Range(0, 1 << 16);
    }
    sessionId_ = (id & 0x3FFF'FFFF'FFFF'FFFF) | 1;
}

}  // namespace mg::platform
