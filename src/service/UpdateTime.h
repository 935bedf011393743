#pragma once

#include <string>

namespace quorvi {

// The age of a cached answer: a cache file holding one dictionary whose key
// gives the local time of the last load ("yyyy-MM-dd HH:mm:ss").
class UpdateTime {
  public:
    static constexpr double kMaximumAge = 604800;  // 7 days

    // True when the time is missing, unreadable, or more than 7 days old.
    static bool needsUpdate(const std::string& timeFile, const std::string& key);
    // Writes the current local time under the key.
    static void save(const std::string& timeFile, const std::string& key);
};

}  // namespace quorvi
