// Storage: the game's private data folder (saves, preferences, the log).
//
// Every file is addressed by a bare name ("economy.100.sa"); a name with a
// path separator, "." or ".." is refused with a message, so no caller can
// reach outside the folder. Writes are atomic: the text goes to a temporary
// file beside the target, is flushed to the disk, and is renamed over the old
// file, then the folder itself is flushed so the rename survives a power cut.
// A crash at any point leaves either the old file or the new one, never a mix.
// Once the rename has happened the new text is the file's: a failed flush of
// the folder after it is logged as a warning, not reported as a failed write,
// so no caller retries or gives up on data that is already in place.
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

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace mg::engine {

class Storage {
  public:
    static constexpr std::string_view kDamagedSuffix = ".damaged";

    // Lets a test stop an atomic write between its steps, as a crash would.
    // Called after the temporary file is complete and flushed, before the
    // rename; throwing from it abandons the write.
    using BeforeRenameHook = std::function<void(const std::filesystem::path& temporary)>;
    // Lets a test stand in for the folder flush that follows a rename, to see
    // a failed flush handled; the real flush runs when none is set.
    using FolderSyncHook = std::function<Status(const std::filesystem::path& folder)>;

    // Creates `folder` (and its parents) if needed and checks it is writable.
    static Result<Storage> Open(const std::filesystem::path& folder);

    const std::filesystem::path& Folder() const { return folder_; }

    // The whole file as bytes; a failure says whether it is missing or unreadable.
    Result<std::string> Read(std::string_view name) const;
    Status Write(std::string_view name, std::string_view contents) const;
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

    void SetBeforeRenameHook(BeforeRenameHook hook) { beforeRename_ = std::move(hook); }
    void SetFolderSyncHook(FolderSyncHook hook) { folderSync_ = std::move(hook); }

  private:
    explicit Storage(std::filesystem::path folder) : folder_(std::move(folder)) {}

    void SyncFolderAfterRename() const;

    std::filesystem::path folder_;
    BeforeRenameHook beforeRename_;
    FolderSyncHook folderSync_;
};

}  // namespace mg::engine
