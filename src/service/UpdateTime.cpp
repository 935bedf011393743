/*
 * Records and checks when a cached answer was last loaded. save writes a one-key dictionary
 * holding the current wall-clock time as local text. needsUpdate reads that key back from the same
 * cache file, parses it with the same calendar and compares its age with kMaximumAge.
 */
#include "service/UpdateTime.h"

#include <optional>

#include "platform/foundation/Json.h"
#include "service/CacheUtil.h"
#include "service/LocalCalendar.h"
#include "service/WallClock.h"

namespace quorvi {

namespace {

const char* const kFormat = "yyyy-MM-dd HH:mm:ss";

}  // namespace

bool UpdateTime::needsUpdate(const std::string& timeFile, const std::string& key) {
    std::optional<platform::Json> saved = CacheUtil::readCacheOfType(timeFile);
    if (!saved || !saved->is_object()) return true;
    auto time = saved->find(key);
    if (time == saved->end() || !time->is_string()) return true;
    std::optional<double> date = LocalCalendar::parse(time->get<std::string>(), true);
    if (!date) return true;
    // The age must exceed kMaximumAge: a time saved exactly 604800 seconds ago still counts as
    // fresh.
    return WallClock::now() - *date > kMaximumAge;
}

void UpdateTime::save(const std::string& timeFile, const std::string& key) {
    CacheUtil::writeCache(platform::Json{{key, LocalCalendar::format(WallClock::now(), kFormat)}}, timeFile);
}

}  // namespace quorvi
