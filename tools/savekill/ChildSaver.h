// ChildSaver: the process savekill kills. It loads the folder through the
// game's load path, then saves back to back (backup, then main files, as a
// start does), stamping each save with the next sequence number and writing
// that number to a pipe once the save is complete. Its first message is
// kReady, sent when loading is done, so the parent times its kill from the
// first save rather than from start-up.
#pragma once

#include "engine/system/Storage.h"
#include "game/game/RecordTemplates.h"

#include <cstdint>
#include <optional>

namespace mg::savekill {

inline constexpr std::uint64_t kReady = ~std::uint64_t{0};

// Never returns: exits 0 after `saves` saves (none: until killed), 3 when a
// save fails.
[[noreturn]] void RunChild(const engine::Storage& storage, const RecordTemplates& templates,
                           std::uint64_t first, int reportFd, std::optional<int> saves);

}  // namespace mg::savekill
