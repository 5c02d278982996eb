/*
 * Loads the records, reports readiness, then stamps and saves a rising sequence number in a loop,
 * reporting each number only once both the backup and the main save succeeded. It leaves only by
 * ending the process.
 */
#include "ChildSaver.h"

#include "Sequence.h"
#include "engine/system/WriteFully.h"
#include "game/game/LocalSaves.h"

#include <unistd.h>

#include <string_view>

namespace mg::savekill {
namespace {

void Report(int fd, std::uint64_t value) {
    const std::string_view bytes(reinterpret_cast<const char*>(&value), sizeof value);
    if (!engine::WriteFully(
            [fd](const char* data, std::size_t size) { return ::write(fd, data, size); }, bytes)) {
        ::_exit(4);
    }
}

}  // namespace

void RunChild(const engine::Storage& storage, const RecordTemplates& templates, std::uint64_t first,
              int reportFd, std::optional<int> saves) {
    GameRecords records;
    LocalSaves localSaves(storage, records, templates);
    localSaves.LoadData();
    Report(reportFd, kReady);
    for (std::uint64_t sequence = first;; ++sequence) {
        StampSequence(records, sequence);
        if (!localSaves.SaveBackup() || !localSaves.SaveData()) {
            ::_exit(3);
        }
        Report(reportFd, sequence);
        // With first 5 and a limit of 3 it exits after sequence 7; the check follows the save, so
        // even a limit of 0 saves once.
        if (saves && static_cast<std::int64_t>(sequence - first + 1) >= *saves) {
            ::_exit(0);
        }
    }
}

}  // namespace mg::savekill
