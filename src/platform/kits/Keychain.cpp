#include "platform/kits/Keychain.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/Base64.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/JsonDecoder.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Paths.h"

namespace platform {

namespace {

std::mutex& storeMutex() {
    static std::mutex mutex;
    return mutex;
}

// A write killed halfway leaves a temporary file beside the store; the first
// use of a store in a process clears them.
void removeStaleTemporariesOnce(const std::string& path) {
    static std::set<std::string> swept;
    if (!swept.insert(path).second) return;
    const std::filesystem::path file(path);
    AtomicFile::removeStaleTemporaries(file.parent_path().string(), file.filename().string());
}

// The file is {"items": [{"service", "account", "data": <base64>}...]}.
Json readItems(const std::string& path, bool* unreadable) {
    *unreadable = false;
    removeStaleTemporariesOnce(path);
    std::ifstream in(path, std::ios::binary);
    if (!in) return Json::array();
    std::stringstream buffer;
    buffer << in.rdbuf();
    Json file = JsonDecoder::decode(buffer.str()).value_or(Json());
    if (!file.is_object() || !file.contains("items") || !file["items"].is_array()) {
        *unreadable = true;
        return Json::array();
    }
    Json items = Json::array();
    for (const Json& item : file["items"]) {
        if (item.is_object() && item.value("service", Json()).is_string() &&
            item.value("account", Json()).is_string() && item.value("data", Json()).is_string()) {
            items.push_back(item);
        }
    }
    return items;
}

bool writeItems(const std::string& path, const Json& items) {
    return AtomicFile::write(path, Json{{"items", items}}.dump(2));
}

// Before an unreadable store is replaced it is kept aside, not lost.
void keepUnreadable(const std::string& path) {
    std::error_code error;
    std::filesystem::rename(path, path + ".corrupt", error);
    Log::line("Keychain: unreadable " + path + ", kept as .corrupt");
}

bool matches(const Json& item, const std::string& service, const std::string& account) {
    return item["service"] == service && item["account"] == account;
}

}  // namespace

std::string Keychain::filePath() {
    return Paths::library() + "/Keychain.json";
}

bool Keychain::setPassword(const std::string& password, const std::string& service,
                           const std::string& account) {
    std::lock_guard lock(storeMutex());
    const std::string path = filePath();
    bool unreadable = false;
    Json items = readItems(path, &unreadable);
    if (unreadable) keepUnreadable(path);
    bool replaced = false;
    for (Json& item : items) {
        if (matches(item, service, account)) {
            item["data"] = Base64::encode(std::string_view(password));
            replaced = true;
        }
    }
    if (!replaced) {
        items.push_back(Json{{"service", service},
                             {"account", account},
                             {"data", Base64::encode(std::string_view(password))}});
    }
    return writeItems(path, items);
}

std::optional<std::string> Keychain::passwordForService(const std::string& service,
                                                        const std::string& account) {
    std::lock_guard lock(storeMutex());
    bool unreadable = false;
    Json items = readItems(filePath(), &unreadable);
    for (const Json& item : items) {
        if (!matches(item, service, account)) continue;
        auto bytes = Base64::decode(item["data"].get<std::string>());
        if (!bytes) return std::nullopt;
        return std::string(bytes->begin(), bytes->end());
    }
    return std::nullopt;
}

bool Keychain::deletePassword(const std::string& service, const std::string& account) {
    std::lock_guard lock(storeMutex());
    const std::string path = filePath();
    bool unreadable = false;
    Json items = readItems(path, &unreadable);
    Json kept = Json::array();
    for (const Json& item : items) {
        if (!matches(item, service, account)) kept.push_back(item);
    }
    if (kept.size() == items.size()) return false;
    return writeItems(path, kept);
}

}  // namespace platform
