// FaultyFileSteps: the real file steps, with one fault armed at a chosen
// call, as a failing disk would answer: an errno (ENOSPC, EIO, ...), or a
// write that takes only part of what it was offered, optionally followed by
// an errno on the next write. Every step taken is recorded in order.
#pragma once

#include "engine/system/FileSteps.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <optional>
#include <vector>

namespace mg::engine::testing {

class FaultyFileSteps final : public FileSteps {
  public:
    struct Fault {
        Step step;
        // The errno the faulted call fails with; 0 with shortBytes > 0 makes
        // only a short write, which the write loop must complete.
        int error = 0;
        // Which call of `step`, counting from Arm: 1 is the next one.
        int nth = 1;
        // For Write: the faulted call takes this many bytes for real and
        // succeeds; `error` then fails the write after it.
        std::size_t shortBytes = 0;
    };

    void Arm(Fault fault) {
        fault_ = fault;
        seen_ = 0;
        fired_ = false;
        errorAfterShortWrite_ = false;
    }
    void Disarm() { fault_.reset(); }
    bool Fired() const { return fired_; }

    std::vector<Step> calls;

    int Open(const std::filesystem::path& path, int flags, mode_t mode) override {
        return Faulted(Step::Open) ? -1 : FileSteps::Open(path, flags, mode);
    }
    ssize_t Write(int fd, const char* data, std::size_t size) override {
        calls.push_back(Step::Write);
        if (errorAfterShortWrite_) {
            errorAfterShortWrite_ = false;
            errno = fault_->error;
            return -1;
        }
        if (!Matches(Step::Write)) {
            return FileSteps::Write(fd, data, size);
        }
        fired_ = true;
        if (fault_->shortBytes > 0) {
            errorAfterShortWrite_ = fault_->error != 0;
            return FileSteps::Write(fd, data, std::min(size, fault_->shortBytes));
        }
        errno = fault_->error;
        return -1;
    }
    ssize_t Read(int fd, char* buffer, std::size_t size) override {
        return Faulted(Step::Read) ? -1 : FileSteps::Read(fd, buffer, size);
    }
    int Fsync(int fd) override { return Faulted(Step::Fsync) ? -1 : FileSteps::Fsync(fd); }
    int Close(int fd) override {
        // A close that fails still releases the descriptor, as on Linux.
        if (Faulted(Step::Close)) {
            FileSteps::Close(fd);
            errno = fault_->error;
            return -1;
        }
        return FileSteps::Close(fd);
    }
    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return Faulted(Step::Rename) ? -1 : FileSteps::Rename(from, to);
    }
    int SyncFolder(const std::filesystem::path& folder) override {
        return Faulted(Step::SyncFolder) ? -1 : FileSteps::SyncFolder(folder);
    }
    int Unlink(const std::filesystem::path& path) override {
        return Faulted(Step::Unlink) ? -1 : FileSteps::Unlink(path);
    }

  private:
    // Counts a call of `step` against the armed fault; true on the one to fault.
    bool Matches(Step step) {
        if (!fault_ || fired_ || fault_->step != step) {
            return false;
        }
        return ++seen_ == fault_->nth;
    }
    // Records the call; true (errno set) when it is the one to fail.
    bool Faulted(Step step) {
        calls.push_back(step);
        if (!Matches(step)) {
            return false;
        }
        fired_ = true;
        errno = fault_->error;
        return true;
    }

    std::optional<Fault> fault_;
    int seen_ = 0;
    bool fired_ = false;
    bool errorAfterShortWrite_ = false;
};

}  // namespace mg::engine::testing
