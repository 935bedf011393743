/*
 * Loops ::write until every byte is out. A short write resumes at the offset reached, EINTR is
 * retried, other errors return false, and empty input returns true at once.
 */
#include "platform/foundation/FileWrite.h"

#include <cerrno>

#include <unistd.h>

namespace platform {

bool writeAll(int fd, const std::string& bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace platform
