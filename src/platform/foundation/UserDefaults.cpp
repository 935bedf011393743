/*
 * Keeps string-keyed settings in one in-memory Json object that is mirrored in a single JSON file.
 * The constructor loads the file and decodes each top-level value with decodeFromFile. Every
 * setter goes through store, which edits values_ under mutex_ and then rewrites the whole file
 * with writeLocked, so the file is up to date before the setter returns. The typed getters each
 * read a copy through objectForKey and convert it by the value's Json kind. Data values stay Json
 * binary in memory and take their tagged base64 form only inside the file.
 */
#include "platform/foundation/UserDefaults.h"

#include "platform/foundation/FileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/foundation/Base64.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Paths.h"

namespace platform {

namespace {

// The file name is joined to Paths::preferences() for the shared instance only; other instances
// take a full path.
constexpr const char* kFileName = "UserDefaults.json";
constexpr const char* kDataTag = "$data";
// A stored dictionary whose only key is "$data" or "$object" is wrapped as {"$object": {...}}, so
// decoding does not take it for data.
constexpr const char* kObjectTag = "$object";  // escapes a dictionary that looks like a tag

// This lock guards only creating and dropping the shared instance; each instance locks its own
// values with mutex_.
std::mutex& standardMutex() {
    static std::mutex mutex;
    return mutex;
}

std::unique_ptr<UserDefaults>& standardInstance() {
    static std::unique_ptr<UserDefaults> instance;
    return instance;
}

// Only a dictionary with exactly one key can be tagged; {"$data": "x", "a": 1} is an ordinary
// dictionary and is kept as it is.
bool looksTagged(const Json& object) {
    return object.size() == 1 && (object.contains(kDataTag) || object.contains(kObjectTag));
}

// The leading number of a text, as the phone reads "12abc" or " 3.5".
double leadingNumber(const std::string& text) {
    // strtod skips leading whitespace and stops at the first character it cannot use, so " 3.5kg"
    // gives 3.5. Text with no number at all gives 0.
    const char* start = text.c_str();
    char* end = nullptr;
    double value = std::strtod(start, &end);
    return end == start ? 0.0 : value;
}

// Base-10 only and stops at the decimal point, so "3.7" gives 3. A value out of range is clamped
// by strtoll rather than rejected.
long long leadingInteger(const std::string& text) {
    const char* start = text.c_str();
    char* end = nullptr;
    errno = 0;
    long long value = std::strtoll(start, &end, 10);
    if (end == start) return 0;
    return value;
}

}  // namespace

// The instance is created lazily on first use and lives until resetStandardUserDefaults. A
// reference kept past that reset refers to a destroyed object.
UserDefaults& UserDefaults::standardUserDefaults() {
    std::lock_guard lock(standardMutex());
    auto& instance = standardInstance();
    if (!instance) instance = std::make_unique<UserDefaults>(Paths::preferences() + "/" + kFileName);
    return *instance;
}

void UserDefaults::resetStandardUserDefaults() {
    std::lock_guard lock(standardMutex());
    standardInstance().reset();
}

// A missing file leaves values_ as an empty object. No file is created until the first write.
UserDefaults::UserDefaults(std::string filePath) : path_(std::move(filePath)) {
    load();
}

// Recurses through lists and dictionaries. Example: binary bytes become {"$data": "<base64>"}, and
// a user dictionary {"$data": "x"} becomes {"$object": {"$data": "x"}}.
Json UserDefaults::encodeForFile(const Json& value) {
    if (value.is_binary()) {
        const auto& bytes = value.get_binary();
        return Json{{kDataTag, Base64::encode(std::vector<uint8_t>(bytes.begin(), bytes.end()))}};
    }
    if (value.is_array()) {
        Json out = Json::array();
        for (const auto& item : value) out.push_back(encodeForFile(item));
        return out;
    }
    if (value.is_object()) {
        Json out = Json::object();
        for (const auto& [key, item] : value.items()) out[key] = encodeForFile(item);
        // The tag test looks at the original keys, which are the same as the keys of out.
        if (looksTagged(value)) return Json{{kObjectTag, out}};
        return out;
    }
    return value;
}

// Reverses encodeForFile. Any bad nested item (a non-string or undecodable "$data", or a
// non-dictionary "$object") makes the whole value none rather than partly decoded.
std::optional<Json> UserDefaults::decodeFromFile(const Json& value) {
    if (value.is_array()) {
        Json out = Json::array();
        for (const auto& item : value) {
            auto decoded = decodeFromFile(item);
            if (!decoded) return std::nullopt;
            out.push_back(std::move(*decoded));
        }
        return out;
    }
    if (value.is_object()) {
        if (looksTagged(value)) {
            if (value.contains(kDataTag)) {
                if (!value[kDataTag].is_string()) return std::nullopt;
                auto bytes = Base64::decode(value[kDataTag].get<std::string>());
                if (!bytes) return std::nullopt;
                return Json::binary(std::move(*bytes));
            }
            // Only the contents are unwrapped. Each inner value is decoded in turn, but the inner
            // dictionary itself is not tested for tags again.
            const Json& inner = value[kObjectTag];
            if (!inner.is_object()) return std::nullopt;
            Json out = Json::object();
            for (const auto& [key, item] : inner.items()) {
                auto decoded = decodeFromFile(item);
                if (!decoded) return std::nullopt;
                out[key] = std::move(*decoded);
            }
            return out;
        }
        Json out = Json::object();
        for (const auto& [key, item] : value.items()) {
            auto decoded = decodeFromFile(item);
            if (!decoded) return std::nullopt;
            out[key] = std::move(*decoded);
        }
        return out;
    }
    return value;
}

void UserDefaults::load() {
    std::error_code error;
    // is_regular_file is false both for a missing path and for a directory or other special file.
    // In either case nothing is read or renamed.
    if (!std::filesystem::is_regular_file(path_, error)) return;  // none yet, or something we must not move
    std::ifstream in(path_, std::ios::binary);
    if (!in) return;
    std::stringstream buffer;
    buffer << in.rdbuf();
    // Parsing without exceptions yields a discarded value on bad JSON. That value fails is_object,
    // just as a valid non-object top level does.
    Json file = Json::parse(buffer.str(), nullptr, /*allow_exceptions=*/false);
    if (!file.is_object()) {
        // Keep the unreadable file beside the new one rather than overwrite it.
        std::filesystem::rename(path_, path_ + ".corrupt", error);
        Log::line("UserDefaults: unreadable " + path_ + ", kept as .corrupt, starting empty");
        return;
    }
    // Keys whose values fail to decode are skipped. The next write then saves the file without
    // them.
    for (const auto& [key, item] : file.items()) {
        // A single bad value costs only that key.
        if (auto decoded = decodeFromFile(item)) values_[key] = std::move(*decoded);
    }
}

// The caller must hold mutex_. The sequence is encode, write a private temporary file, fsync it,
// then rename it over path_. A reader therefore sees either the old file or the new one, never a
// partly written one.
bool UserDefaults::writeLocked() {
    namespace fs = std::filesystem;
    Json file = Json::object();
    for (const auto& [key, item] : values_.items()) file[key] = encodeForFile(item);
    const std::string text = file.dump(2);

    std::error_code error;
    fs::path target(path_);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
    std::string temp = path_ + ".tmp.XXXXXX";
    // mkstemp fills in the XXXXXX suffix in place and creates the file exclusively, so temp holds
    // the real name afterwards.
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, 0600) == 0 && writeAll(fd, text) && ::fsync(fd) == 0;
    // close runs even when an earlier step failed, so the descriptor is never left open. Its
    // result still counts toward ok.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temp.c_str(), path_.c_str()) == 0;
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

// Each change rewrites the whole file while the lock is held. A failed write is only logged, and
// the change stays in memory.
void UserDefaults::store(const std::string& key, Json value) {
    std::lock_guard lock(mutex_);
    if (value.is_null()) {
        values_.erase(key);
    } else {
        values_[key] = std::move(value);
    }
    if (!writeLocked()) Log::line("UserDefaults: could not write " + path_);
}

bool UserDefaults::hasKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return values_.contains(key);
}

// Returns a copy, so callers cannot change values_ without going through store.
std::optional<Json> UserDefaults::objectForKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return *it;
}

std::optional<std::string> UserDefaults::stringForKey(const std::string& key) const {
    auto value = objectForKey(key);
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

// Example: "12" gives 12 and "3.7" gives 3. For ".5e1", strtoll reads nothing and gives 0, so the
// float parse supplies 5.
long long UserDefaults::integerForKey(const std::string& key) const {
    auto value = objectForKey(key);
    if (!value) return 0;
    if (value->is_number_integer()) return value->get<long long>();
    if (value->is_number_unsigned()) return static_cast<long long>(value->get<unsigned long long>());
    if (value->is_number_float()) return static_cast<long long>(value->get<double>());
    if (value->is_boolean()) return value->get<bool>() ? 1 : 0;
    if (value->is_string()) {
        const std::string text = value->get<std::string>();
        long long whole = leadingInteger(text);
        return whole != 0 ? whole : static_cast<long long>(leadingNumber(text));
    }
    return 0;
}

double UserDefaults::floatForKey(const std::string& key) const {
    auto value = objectForKey(key);
    if (!value) return 0.0;
    // is_number covers signed, unsigned and float Json numbers alike.
    if (value->is_number()) return value->get<double>();
    if (value->is_boolean()) return value->get<bool>() ? 1.0 : 0.0;
    if (value->is_string()) return leadingNumber(value->get<std::string>());
    return 0.0;
}

bool UserDefaults::boolForKey(const std::string& key) const {
    auto value = objectForKey(key);
    if (!value) return false;
    if (value->is_boolean()) return value->get<bool>();
    if (value->is_number()) return value->get<double>() != 0.0;
    if (value->is_string()) {
        std::string text = value->get<std::string>();
        std::string lower;
        // Whitespace is dropped and letters are folded, so " Yes " and "T rue" both count as true.
        // The numeric fallback still reads the original text, so "2abc" is true and "0.0" is
        // false.
        for (char c : text) {
            if (!std::isspace(static_cast<unsigned char>(c)))
                lower += char(std::tolower(static_cast<unsigned char>(c)));
        }
        if (lower == "true" || lower == "yes") return true;
        return leadingNumber(text) != 0.0;
    }
    return false;
}

// Only values stored as binary count. A base64 string set with setString is not decoded here.
std::optional<std::vector<uint8_t>> UserDefaults::dataForKey(const std::string& key) const {
    auto value = objectForKey(key);
    if (!value || !value->is_binary()) return std::nullopt;
    const auto& bytes = value->get_binary();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

void UserDefaults::setObject(const Json& value, const std::string& key) {
    store(key, value);
}
void UserDefaults::setString(const std::string& value, const std::string& key) {
    store(key, Json(value));
}
void UserDefaults::setInteger(long long value, const std::string& key) {
    store(key, Json(value));
}
void UserDefaults::setFloat(double value, const std::string& key) {
    store(key, Json(value));
}
void UserDefaults::setBool(bool value, const std::string& key) {
    store(key, Json(value));
}
void UserDefaults::setData(const std::vector<uint8_t>& value, const std::string& key) {
    store(key, Json::binary(value));
}
// The string's bytes are stored as they are, without any text encoding step.
void UserDefaults::setData(const std::string& bytes, const std::string& key) {
    store(key, Json::binary(std::vector<uint8_t>(bytes.begin(), bytes.end())));
}
void UserDefaults::removeObjectForKey(const std::string& key) {
    // A null Json makes store erase the key.
    store(key, Json());
}

// Rewrites the file from memory now and returns whether that write succeeded.
bool UserDefaults::synchronize() {
    std::lock_guard lock(mutex_);
    return writeLocked();
}

// A copy of the in-memory form, with data as Json binary rather than the file's base64 tags.
Json UserDefaults::dictionaryRepresentation() const {
    std::lock_guard lock(mutex_);
    return values_;
}

}  // namespace platform
