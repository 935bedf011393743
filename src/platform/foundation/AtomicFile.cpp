/*
 * Replaces a file whole through a uniquely named temporary next to it. write() creates
 * "<path>.tmp.XXXXXX" with mkstemp, fills and syncs it, renames it over the path, then syncs the
 * folder. isTemporaryName() recognises those names, and removeStaleTemporaries() deletes any that
 * a killed write left behind.
 */
#include "platform/foundation/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace platform {

namespace {

constexpr std::string_view kMarker = ".tmp";
constexpr size_t kUniqueLength = 6;  // mkstemp's XXXXXX

// Loops until every byte is out: a short write resumes at the offset reached, EINTR is retried,
// and any other failure returns false.
bool writeAll(int fd, std::string_view bytes) {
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

}  // namespace

bool AtomicFile::write(const std::string& path, std::string_view bytes) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    std::error_code error;
    // A failure here is ignored; mkstemp then fails in the missing folder and write() returns
    // false.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
    std::string temp = path + std::string(kMarker) + ".XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, 0600) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    // close runs whatever happened before, so the descriptor is released, and a failed close also
    // fails the write.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    int dir = ::open(target.has_parent_path() ? target.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool AtomicFile::isTemporaryName(std::string_view name) {
    if (name.ends_with(kMarker)) return name.size() > kMarker.size();
    if (name.size() <= kMarker.size() + 1 + kUniqueLength) return false;
    // Example: "a.json.tmp.Ab12Cd" has 17 characters, so 17 - 6 - 1 - 4 = 6, which is where
    // ".tmp." starts.
    const size_t marker = name.size() - kUniqueLength - 1 - kMarker.size();
    return name.substr(marker, kMarker.size() + 1) == ".tmp.";
}

void AtomicFile::removeStaleTemporaries(const std::string& folder, std::string_view ofName) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Iteration stops at the first directory error, removal errors are ignored, and only regular
    // files are removed.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        const std::string name = it->path().filename().string();
        if (!ofName.empty() && !name.starts_with(std::string(ofName) + std::string(kMarker))) continue;
        if (it->is_regular_file(ignored) && isTemporaryName(name)) fs::remove(it->path(), ignored);
    }
}

}  // namespace platform
