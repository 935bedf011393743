#include "service/CacheUtil.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/foundation/Paths.h"
#include "service/JsonWriter.h"

namespace quorvi {

namespace {

std::string pathOf(const std::string& type) {
    return CacheUtil::documentPath() + "/" + type;
}

bool writeWhole(const std::string& path, const std::string& text) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    written = std::fflush(file) == 0 && written;
    written = ::fsync(fileno(file)) == 0 && written;
    return std::fclose(file) == 0 && written;
}

}  // namespace

std::string CacheUtil::documentPath() {
    return platform::Paths::documents();
}

void CacheUtil::writeCache(const platform::Json& value, const std::string& type) {
    std::optional<std::string> text = JsonWriter::write(value);
    if (!text) return;
    const std::string path = pathOf(type);
    const std::string temporary = path + ".tmp";
    std::error_code error;
    if (!writeWhole(temporary, *text)) {
        std::filesystem::remove(temporary, error);
        return;
    }
    std::filesystem::rename(temporary, path, error);
    if (error) std::filesystem::remove(temporary, error);
}

std::optional<platform::Json> CacheUtil::readCacheOfType(const std::string& type) {
    std::ifstream in(pathOf(type), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    platform::Json value = platform::Json::parse(text.str(), nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

void CacheUtil::clearCacheOfType(const std::string& type) {
    std::error_code error;
    std::filesystem::remove(pathOf(type), error);
}

}  // namespace quorvi
