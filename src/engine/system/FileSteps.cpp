/*
 * Passes each storage step to its system call and hands back the raw result, leaving errno for the
 * caller to read. Retries and error handling are not done at this level; only the folder flush
 * combines several calls.
 */
#include "engine/system/FileSteps.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace mg::engine {

int FileSteps::Open(const std::filesystem::path& path, int flags, mode_t mode) {
    return ::open(path.c_str(), flags, mode);
}

// One call may write fewer bytes than asked; the returned count tells the caller how much was
// taken.
ssize_t FileSteps::Write(int fd, const char* data, std::size_t size) {
    return ::write(fd, data, size);
}

ssize_t FileSteps::Read(int fd, char* buffer, std::size_t size) {
    return ::read(fd, buffer, size);
}

int FileSteps::Fsync(int fd) {
    return ::fsync(fd);
}

int FileSteps::Close(int fd) {
    return ::close(fd);
}

int FileSteps::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str());
}

int FileSteps::SyncFolder(const std::filesystem::path& folder) {
    // O_DIRECTORY makes the open fail if the path is not a folder.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    const int synced = ::fsync(fd);
    // The close may overwrite errno, so the value left by fsync is saved and restored for the
    // caller.
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

int FileSteps::Unlink(const std::filesystem::path& path) {
    return ::unlink(path.c_str());
}

// Created on first call and shared by every later caller.
FileSteps& FileSteps::Posix() {
    static FileSteps posix;
    return posix;
}

std::string_view FileSteps::Name(Step step) {
    switch (step) {
        case Step::Open:
            return "open";
        case Step::Write:
            return "write";
        case Step::Fsync:
            return "fsync";
        case Step::Close:
            return "close";
        case Step::Rename:
            return "rename";
        case Step::SyncFolder:
            return "folder fsync";
        case Step::Unlink:
            return "unlink";
        // Leaves the switch for the final return, so every path yields a name without a default
        // case.
        case Step::Read:
            break;
    }
    return "read";
}

}  // namespace mg::engine
