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

std::string ErrnoText() {
    return std::strerror(errno);
}

// Closes a POSIX descriptor when it goes out of scope.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    // Closes now, so the caller sees the error a deferred write may report.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

// Removes the temporary file unless the write reached its rename.
class TemporaryFileGuard {
  public:
    explicit TemporaryFileGuard(fs::path path) : path_(std::move(path)) {}
    TemporaryFileGuard(const TemporaryFileGuard&) = delete;
    TemporaryFileGuard& operator=(const TemporaryFileGuard&) = delete;
    ~TemporaryFileGuard() {
        if (!released_) {
            std::error_code ignored;
            fs::remove(path_, ignored);
        }
    }
    void Release() { released_ = true; }

  private:
    fs::path path_;
    bool released_ = false;
};

Status SyncFolder(const fs::path& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.IsOpen() || ::fsync(dir.Get()) != 0) {
        return Status::Failure("Could not flush the folder " + folder.string() + ": " +
                               ErrnoText());
    }
    return Status::Ok();
}

}  // namespace

// After a rename the new text is in place; only its survival of a power cut
// in the next moments is in doubt, which is worth a warning, not a failure.
void Storage::SyncFolderAfterRename() const {
    if (auto synced = folderSync_ ? folderSync_(folder_) : SyncFolder(folder_); !synced) {
        LogWarning(synced.Message());
    }
}

Result<Storage> Storage::Open(const fs::path& folder) {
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
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) {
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
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Status::Failure("Reading " + path.string() + " failed: " + ErrnoText());
        }
        if (got == 0) {
            return contents;
        }
        contents.append(buffer, static_cast<std::size_t>(got));
    }
}

Status Storage::Write(std::string_view name, std::string_view contents) const {
    if (auto problem = CheckName(name); !problem.empty()) {
        return Status::Failure("Cannot write: " + problem);
    }
    const fs::path target = folder_ / name;
    // Hidden and next to the target, so the rename stays inside one file system.
    const fs::path temporary = folder_ / ("." + std::string(name) + ".tmp");
    TemporaryFileGuard guard(temporary);

    FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!file.IsOpen()) {
        return Status::Failure("Cannot write " + target.string() + ": " + ErrnoText());
    }
    const int fd = file.Get();
    if (auto written = WriteFully(
            [fd](const char* data, std::size_t size) { return ::write(fd, data, size); }, contents);
        !written) {
        return Status::Failure("Writing " + target.string() + " failed: " + written.Message());
    }
    if (::fsync(fd) != 0) {
        return Status::Failure("Writing " + target.string() + " failed: " + ErrnoText());
    }
    if (!file.Close()) {
        return Status::Failure("Writing " + target.string() + " failed: " + ErrnoText());
    }
    if (beforeRename_) {
        beforeRename_(temporary);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        return Status::Failure("Cannot replace " + target.string() + ": " + ErrnoText());
    }
    guard.Release();
    SyncFolderAfterRename();
    return Status::Ok();
}

bool Storage::Exists(std::string_view name) const {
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
    std::error_code error;
    fs::remove(folder_ / name, error);
    if (error) {
        return Status::Failure("Cannot delete " + (folder_ / name).string() + ": " +
                               error.message());
    }
    return Status::Ok();
}

Status Storage::Rename(std::string_view from, std::string_view to) const {
    for (const auto name : {from, to}) {
        if (auto problem = CheckName(name); !problem.empty()) {
            return Status::Failure("Cannot rename: " + problem);
        }
    }
    const fs::path source = folder_ / from;
    const fs::path target = folder_ / to;
    if (::rename(source.c_str(), target.c_str()) != 0) {
        return Status::Failure("Cannot rename " + source.string() + " to " + target.string() +
                               ": " + ErrnoText());
    }
    SyncFolderAfterRename();
    return Status::Ok();
}

std::string Storage::DamagedName(std::string_view name) {
    return std::string(name) + std::string(kDamagedSuffix);
}

Status Storage::MoveAside(std::string_view name) const {
    return Rename(name, DamagedName(name));
}

Result<Storage> Storage::Subfolder(std::string_view name) const {
    if (auto problem = CheckName(name); !problem.empty()) {
        return Status::Failure("Cannot open a sub-folder: " + problem);
    }
    return Open(folder_ / name);
}

}  // namespace mg::engine
