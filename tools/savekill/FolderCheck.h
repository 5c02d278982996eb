// FolderCheck: what savekill's parent finds in the data folder after a kill.
//
// Every save file must read through the game's own load path as a file, not
// a backup or a template, and carry the sequence of the last save the child
// reported complete or of the one after it (the save the kill interrupted).
// Nothing but the six save files and at most one temporary file each may be
// in the folder. A kill that left a temporary file, or files of two
// different saves, landed in the middle of a save.
#pragma once

#include "engine/system/Storage.h"
#include "game/game/RecordTemplates.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mg::savekill {

struct Finding {
    std::vector<std::string> problems;
    bool midWrite = false;
    int temporaries = 0;

    bool Ok() const { return problems.empty(); }
};

Finding CheckFolder(const engine::Storage& storage, const RecordTemplates& templates,
                    std::uint64_t lastReported);

}  // namespace mg::savekill
