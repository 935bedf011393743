#pragma once

#include <string>
#include <string_view>

namespace platform {

// Files replaced whole: the bytes go to "<path>.tmp.XXXXXX" (mode 0600), are
// synced, and the temporary file is renamed over the path, so a reader sees the
// old or the new content and a killed write leaves only a temporary file,
// which removeStaleTemporaries() clears at the next start.
class AtomicFile {
  public:
    // False when the file could not be replaced; the old one is then unchanged
    // and no temporary file is left.
    static bool write(const std::string& path, std::string_view bytes);

    // Removes the temporary files a killed write left in the folder; with a
    // name, only those of that file.
    static void removeStaleTemporaries(const std::string& folder, std::string_view ofName = {});
    // Whether a file name is one of ours: "<name>.tmp.XXXXXX" or "<name>.tmp".
    static bool isTemporaryName(std::string_view name);
};

}  // namespace platform
