#include "service/CacheUtil.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <system_error>

#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/JsonDecoder.h"
#include "platform/foundation/Paths.h"
#include "service/JsonWriter.h"

namespace quorvi {

namespace {

// A write killed halfway leaves a temporary file; the first use of a documents
// folder in a process clears them, before this process writes any.
void removeStaleTemporariesOnce(const std::string& folder) {
    static std::mutex mutex;
    static std::set<std::string> swept;
    std::lock_guard lock(mutex);
    if (swept.insert(folder).second) platform::AtomicFile::removeStaleTemporaries(folder);
}

std::string pathOf(const std::string& type) {
    const std::string folder = CacheUtil::documentPath();
    removeStaleTemporariesOnce(folder);
    return folder + "/" + type;
}

}  // namespace

std::string CacheUtil::documentPath() {
    return platform::Paths::documents();
}

void CacheUtil::writeCache(const platform::Json& value, const std::string& type) {
    std::optional<std::string> text = JsonWriter::write(value);
    if (!text) return;
    platform::AtomicFile::write(pathOf(type), *text);  // a failed write leaves the old file
}

std::optional<platform::Json> CacheUtil::readCacheOfType(const std::string& type) {
    std::ifstream in(pathOf(type), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return platform::JsonDecoder::decode(text.str());
}

void CacheUtil::clearCacheOfType(const std::string& type) {
    std::error_code error;
    std::filesystem::remove(pathOf(type), error);
}

}  // namespace quorvi
