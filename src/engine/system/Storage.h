// Storage: the game's private data folder (saves, preferences, the log).
//
// Every file is addressed by a bare name ("economy.100.sa"); a name with a
// path separator, "." or ".." is refused with a message, so no caller can
// reach outside the folder. Writes are atomic: the text goes to a temporary
// file beside the target, is flushed to the disk, and is renamed over the old
// file, then the folder itself is flushed so the rename survives a power cut.
// A crash at any point leaves either the old file or the new one, never a mix.
// Every step goes through FileSteps, so tests can fail any one of them. A
// failed step is reported with the step's name and the system's error text;
// a failed flush of the folder after the rename is still a failure (the new
// text may not survive a power cut), and the caller is told the file was
// already replaced, so it does not write the same text elsewhere for nothing.
//
// A file that exists but is damaged or cannot be read is never overwritten
// by its owner's defaults: MoveAside renames it to "<name>.damaged" first (a
// rename, so it needs no free space and cannot fail half-way), and an owner
// whose move failed stops writing that name for the rest of the run.
//
// Open() creates the folder and checks it can be written, so an unusable data
// folder is reported once, at start, with its path and the reason.
#pragma once

#include "base/Result.h"
#include "engine/system/FileSteps.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace mg::engine {

class Storage {
  public:
    static constexpr std::string_view kDamagedSuffix = ".damaged";

    // Creates `folder` (and its parents) if needed and checks it is writable.
    static Result<Storage> Open(const std::filesystem::path& folder);

    const std::filesystem::path& Folder() const { return folder_; }

    // The whole file as bytes; a failure says whether it is missing or unreadable.
    Result<std::string> Read(std::string_view name) const;
    // `replaced`, when given, tells whether the file holds the new text, which
    // is so after a failure of the folder flush alone.
    Status Write(std::string_view name, std::string_view contents, bool* replaced = nullptr) const;
    // The hidden file a write of `name` goes through before its rename.
    static std::string TemporaryName(std::string_view name);
    bool Exists(std::string_view name) const;
    // Deleting a file that does not exist succeeds.
    Status Delete(std::string_view name) const;
    // Renames `from` to `to` inside the folder, replacing `to` if it exists.
    Status Rename(std::string_view from, std::string_view to) const;
    // Renames `name` to DamagedName(name), replacing an older damaged copy.
    Status MoveAside(std::string_view name) const;
    static std::string DamagedName(std::string_view name);

    // A storage over a sub-folder (created if needed), for services that keep
    // their own group of files.
    Result<Storage> Subfolder(std::string_view name) const;

    // Why a name is not a plain file name, or an empty text when it is one.
    static std::string CheckName(std::string_view name);

    // The system calls behind every file step; tests put faulting ones here.
    // Not owned; they must outlive the storage and its copies.
    void SetFileSteps(FileSteps& steps) { steps_ = &steps; }
    FileSteps& Steps() const { return *steps_; }

  private:
    explicit Storage(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::filesystem::path folder_;
    FileSteps* steps_ = &FileSteps::Posix();
};

}  // namespace mg::engine
