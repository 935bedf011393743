#pragma once

#include <optional>
#include <string>

#include "platform/foundation/Json.h"

namespace quorvi {

// JSON-text cache files lying directly in the documents folder. The type is the
// file name and the cache's identity ("cache_login_info.plist"). Failures are
// not reported: a write that cannot be made leaves the old file, and a missing
// or damaged file (or one nested deeper than JsonDecoder allows) reads as none.
// Files are written 0600, as they hold the login answer among others.
class CacheUtil {
  public:
    static std::string documentPath();

    // Replaces the file atomically, so a reader sees the old or the new content,
    // never part of one.
    static void writeCache(const platform::Json& value, const std::string& type);
    static std::optional<platform::Json> readCacheOfType(const std::string& type);
    static void clearCacheOfType(const std::string& type);
};

}  // namespace quorvi
