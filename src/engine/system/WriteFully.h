// WriteFully: the loop under every write to a file descriptor.
//
// A write may take only part of the text, or be interrupted before taking any
// (EINTR); both are retried. A write that takes nothing without an error
// makes no progress and would make no more on a retry, so it is a failure
// rather than a reason to spin forever. The write itself is a parameter so
// the rare answers a real disk gives (0, EINTR, a short count) can be tested.
#pragma once

#include "base/Result.h"

#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace mg::engine {

// `write(data, size)` answers like POSIX write: bytes taken, or -1 with errno.
template <class WriteFn>
Status WriteFully(WriteFn&& write, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = write(contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Status::Failure(std::strerror(errno));
        }
        if (written == 0) {
            return Status::Failure("the disk took no bytes");
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return Status::Ok();
}

}  // namespace mg::engine
