/*
 * Reads, replaces, renames and deletes files by bare name inside one folder. Names pass CheckName
 * before they are joined to the folder path, and the file operations then go through the FileSteps
 * object, with errno turned into a message straight after a failing step. Write is the longest
 * path: it fills a temporary file, flushes, closes and renames it, then flushes the folder, while
 * two scope guards clean up on an early return.
 */
#include "engine/system/Storage.h"

#include "engine/system/DeviceLog.h"
#include "engine/system/WriteFully.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace mg::engine {
namespace {

namespace fs = std::filesystem;
using Step = FileSteps::Step;

// Must run before another call can overwrite errno.
std::string ErrnoText() {
    return std::strerror(errno);
}

// "write of /data/.economy.100.sa.tmp failed: No space left on device"
Status StepFailure(Step step, const fs::path& path, const std::string& reason) {
    return Status::Failure(std::string(FileSteps::Name(step)) + " of " + path.string() +
                           " failed: " + reason);
}

// Closes a descriptor through the file steps when it goes out of scope.
class FileDescriptor {
  public:
    // Takes over the descriptor. A negative one from a failed open is accepted, and the destructor
    // then leaves it alone.
    FileDescriptor(FileSteps& steps, int fd) : steps_(steps), fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            steps_.Close(fd_);
        }
    }
    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    // Closes now, so the caller sees the error a deferred write may report.
    bool Close() {
        const int fd = fd_;
        // Cleared before the close, so the destructor does not close the same number again, even
        // when this close reports an error. By then the system may have given that number to
        // another file.
        fd_ = -1;
        return steps_.Close(fd) == 0;
    }

  private:
    FileSteps& steps_;
    int fd_;
};

// Removes the temporary file unless the write reached its rename.
class TemporaryFileGuard {
  public:
    TemporaryFileGuard(FileSteps& steps, fs::path path) : steps_(steps), path_(std::move(path)) {}
    TemporaryFileGuard(const TemporaryFileGuard&) = delete;
    TemporaryFileGuard& operator=(const TemporaryFileGuard&) = delete;
    ~TemporaryFileGuard() {
        // A leftover that cannot be removed is harmless: the next write of
        // the same name truncates and renames it.
        if (!released_ && steps_.Unlink(path_) != 0 && errno != ENOENT) {
            LogWarning("Could not remove " + path_.string() + ": " + ErrnoText());
        }
    }
    void Release() { released_ = true; }

  private:
    FileSteps& steps_;
    fs::path path_;
    bool released_ = false;
};

}  // namespace

Result<Storage> Storage::Open(const fs::path& folder) {
    // The error_code overloads keep file system errors from being thrown; they end up in the
    // returned message instead.
    std::error_code error;
    // A file already standing there is the clearer message.
    if (fs::exists(folder, error) && !fs::is_directory(folder, error)) {
        return Status::Failure("The data folder " + folder.string() + " is not a folder");
    }
    fs::create_directories(folder, error);
    if (error) {
        return Status::Failure("The data folder " + folder.string() +
                               " could not be created: " + error.message());
    }
    if (!fs::is_directory(folder, error)) {
        return Status::Failure("The data folder " + folder.string() + " is not a folder");
    }
    // Creating or renaming an entry needs both write and search permission on the folder.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        return Status::Failure("The data folder " + folder.string() +
                               " is not writable: " + ErrnoText());
    }
    return Storage(folder);
}

std::string Storage::CheckName(std::string_view name) {
    if (name.empty()) {
        return "a file name is empty";
    }
    if (name == "." || name == "..") {
        return "the file name '" + std::string(name) + "' names a folder";
    }
    for (const char c : name) {
        if (c == '/' || c == '\\') {
            return "the file name '" + std::string(name) + "' contains a path separator";
        }
        // The cast matters where char is signed: bytes of UTF-8 text from 0x80 up would be
        // negative, and so below 0x20, and accented names would be refused.
        if (static_cast<unsigned char>(c) < 0x20) {
            return "the file name '" + std::string(name) + "' contains a control character";
        }
    }
    return {};
}

Result<std::string> Storage::Read(std::string_view name) const {
    if (auto problem = CheckName(name); !problem.empty()) {
        return Status::Failure("Cannot read: " + problem);
    }
    const fs::path path = folder_ / name;
    FileDescriptor file(*steps_, steps_->Open(path, O_RDONLY | O_CLOEXEC, 0));
    if (!file.IsOpen()) {
        // errno is examined and turned into text before the message is built, since the
        // allocations and path conversions there may change it.
        const bool missing = errno == ENOENT;
        const std::string reason = ErrnoText();
        return Status::Failure((missing ? "No file " : "Cannot read ") + path.string() + ": " +
                               reason);
    }
    // Read by hand: a stream reports a failing disk as an early end of file,
    // which would make a damaged save look like a short one.
    std::string contents;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = steps_->Read(file.Get(), buffer, sizeof buffer);
        if (got < 0) {
            // A signal interrupted the call before any data came, so the read is simply tried
            // again.
            if (errno == EINTR) {
                continue;
            }
            return Status::Failure("Reading " + path.string() + " failed: " + ErrnoText());
        }
        // Zero bytes is the end of the file. A short read is not, so the loop goes on until it
        // sees zero: 100 bytes may arrive as 60, then 40, then 0. An empty file gives an empty
        // text, not a failure.
        if (got == 0) {
            return contents;
        }
        contents.append(buffer, static_cast<std::size_t>(got));
    }
}

std::string Storage::TemporaryName(std::string_view name) {
    // Hidden and next to the target, so the rename stays inside one file system.
    return "." + std::string(name) + ".tmp";
}

Status Storage::Write(std::string_view name, std::string_view contents, bool* replaced) const {
    if (replaced != nullptr) {
        *replaced = false;
    }
    if (auto problem = CheckName(name); !problem.empty()) {
        return Status::Failure("Cannot write: " + problem);
    }
    const fs::path target = folder_ / name;
    const fs::path temporary = folder_ / TemporaryName(name);
    // Declared before the descriptor, so it is destroyed after it: on an early return the file is
    // closed first and then removed. If the open itself fails there may be nothing to remove,
    // which the guard accepts as ENOENT.
    TemporaryFileGuard guard(*steps_, temporary);

    FileDescriptor file(*steps_,
                        steps_->Open(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!file.IsOpen()) {
        return StepFailure(Step::Open, temporary, ErrnoText());
    }
    const int fd = file.Get();
    FileSteps& steps = *steps_;
    if (auto written =
            WriteFully([&steps, fd](const char* data,
                                    std::size_t size) { return steps.Write(fd, data, size); },
                       contents);
        !written) {
        return StepFailure(Step::Write, temporary, written.Message());
    }
    // The contents must be on the disk before the rename. In the other order, a power cut could
    // leave the target's name on a file whose text never arrived.
    if (steps_->Fsync(fd) != 0) {
        return StepFailure(Step::Fsync, temporary, ErrnoText());
    }
    // Closed by hand because the destructor drops the result; an error here stops the write while
    // the old target is still in place.
    if (!file.Close()) {
        return StepFailure(Step::Close, temporary, ErrnoText());
    }
    if (steps_->Rename(temporary, target) != 0) {
        return StepFailure(Step::Rename, target, ErrnoText());
    }
    // After the rename the temporary name is gone, so there is nothing left for the guard to
    // remove. `*replaced` is set before the folder flush, so a failure of that last step returns
    // an error with `*replaced` true, while earlier failures leave it false.
    guard.Release();
    if (replaced != nullptr) {
        *replaced = true;
    }
    if (steps_->SyncFolder(folder_) != 0) {
        return StepFailure(Step::SyncFolder, folder_, ErrnoText());
    }
    return Status::Ok();
}

bool Storage::Exists(std::string_view name) const {
    // A refused name, a folder and a failed lookup all answer false; this call has no way to
    // report why.
    if (!CheckName(name).empty()) {
        return false;
    }
    std::error_code ignored;
    return fs::is_regular_file(folder_ / name, ignored);
}

Status Storage::Delete(std::string_view name) const {
    if (auto problem = CheckName(name); !problem.empty()) {
        return Status::Failure("Cannot delete: " + problem);
    }
    const fs::path path = folder_ / name;
    if (steps_->Unlink(path) != 0 && errno != ENOENT) {
        return Status::Failure("Cannot delete " + path.string() + ": " + ErrnoText());
    }
    return Status::Ok();
}

Status Storage::Rename(std::string_view from, std::string_view to) const {
    // Both names are checked before anything moves, so a bad `to` leaves `from` untouched.
    for (const auto name : {from, to}) {
        if (auto problem = CheckName(name); !problem.empty()) {
            return Status::Failure("Cannot rename: " + problem);
        }
    }
    const fs::path source = folder_ / from;
    const fs::path target = folder_ / to;
    if (steps_->Rename(source, target) != 0) {
        return Status::Failure("Cannot rename " + source.string() + " to " + target.string() +
                               ": " + ErrnoText());
    }
    // The move has happened; a failed flush only puts its survival of a
    // power cut in doubt, and telling the caller it failed would make it
    // think the file is still where it was.
    if (steps_->SyncFolder(folder_) != 0) {
        LogWarning(StepFailure(Step::SyncFolder, folder_, ErrnoText()).Message());
    }
    return Status::Ok();
}

std::string Storage::DamagedName(std::string_view name) {
    return std::string(name) + std::string(kDamagedSuffix);
}

Status Storage::MoveAside(std::string_view name) const {
    // For "preferences.json" the target is "preferences.json.damaged". Going through Rename brings
    // its name checks, and its rule that a failed folder flush is logged but still counts as a
    // move.
    return Rename(name, DamagedName(name));
}

Result<Storage> Storage::Subfolder(std::string_view name) const {
    if (auto problem = CheckName(name); !problem.empty()) {
        return Status::Failure("Cannot open a sub-folder: " + problem);
    }
    // CheckName has ruled out separators and "..", so the result is a direct child of this folder,
    // and Open creates it and tests that it can be written just as for the top one.
    return Open(folder_ / name);
}

}  // namespace mg::engine
