// FileSteps: the system calls a Storage makes, one virtual function each.
//
// Every step of an atomic write (open the temporary file, write, fsync,
// close, rename, flush the folder, unlink a leftover) and of a read goes
// through here, so a test can make any one of them fail the way a real disk
// does (ENOSPC, EIO, a short write) and check that the save is reported and
// the previous file is whole. The game only ever uses Posix(), which passes
// each call straight to the system. Each function answers like its POSIX
// call: -1 with errno set on failure.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace mg::engine {

class FileSteps {
  public:
    // The steps, in the order an atomic write takes them.
    enum class Step { Open, Write, Fsync, Close, Rename, SyncFolder, Unlink, Read };

    virtual ~FileSteps() = default;

    virtual int Open(const std::filesystem::path& path, int flags, mode_t mode);
    virtual ssize_t Write(int fd, const char* data, std::size_t size);
    virtual ssize_t Read(int fd, char* buffer, std::size_t size);
    virtual int Fsync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    // Opens the folder, flushes it and closes it: what makes a rename durable.
    virtual int SyncFolder(const std::filesystem::path& folder);
    virtual int Unlink(const std::filesystem::path& path);

    // The real calls; shared, as it holds no state.
    static FileSteps& Posix();

    // The step's name as the log writes it ("write", "rename", ...).
    static std::string_view Name(Step step);
};

}  // namespace mg::engine
