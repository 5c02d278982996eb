#include "platform/analytics/LocalAnalyticsSession.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

namespace mg::platform {
namespace {

constexpr std::size_t kUserIdDigits = 32;

bool IsUserId(const std::string& text) {
    return text.size() == kUserIdDigits &&
           std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::string HexDigits(engine::Random& random, std::size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += kDigits[random.Range(0, 16)];
    }
    return text;
}

// Written through a temporary file and a rename, so a crash mid-write never
// leaves a half id that would change the player's identity.
void WriteWhole(const std::filesystem::path& path, const std::string& text) {
    const auto temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) {
            spdlog::warn("Analytics stand-in cannot keep its user id in {}", path.string());
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
}

}  // namespace

LocalAnalyticsSession::LocalAnalyticsSession(const std::filesystem::path& dataFolder,
                                             engine::Random& random)
    : random_(random) {
    const auto path = dataFolder / kUserFileName;
    std::ifstream in(path, std::ios::binary);
    std::getline(in, userId_);
    if (!IsUserId(userId_)) {
        userId_ = HexDigits(random_, kUserIdDigits);
        WriteWhole(path, userId_);
    }
    BeginSession();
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
