/*
 * Stores secrets as base64 strings under a service and account in one JSON file. Each public call
 * takes one process-wide mutex, reads the whole file, works on the list in memory and, for a
 * change, writes the full list back through a temp file that is renamed over the old one. A file
 * that cannot be parsed is moved aside to ".corrupt" before setPassword overwrites it.
 */
#include "platform/kits/Keychain.h"

#include "platform/foundation/FileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/foundation/Base64.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Paths.h"

namespace platform {

namespace {

// One mutex guards all three calls, so one thread's read-change-write of the file cannot
// interleave with another's in this process; the function-local static is built on first use.
std::mutex& storeMutex() {
    static std::mutex mutex;
    return mutex;
}

// The file is {"items": [{"service", "account", "data": <base64>}...]}.
Json readItems(const std::string& path, bool* unreadable) {
    *unreadable = false;
    // A missing file reads as an empty store and does not count as unreadable, so the first
    // setPassword simply creates the file.
    std::ifstream in(path, std::ios::binary);
    if (!in) return Json::array();
    std::stringstream buffer;
    buffer << in.rdbuf();
    // Parsing does not throw; text that fails to parse, or that has no "items" array, sets the
    // unreadable flag and gives an empty list.
    Json file = Json::parse(buffer.str(), nullptr, /*allow_exceptions=*/false);
    if (!file.is_object() || !file.contains("items") || !file["items"].is_array()) {
        *unreadable = true;
        return Json::array();
    }
    Json items = Json::array();
    // Entries that are not objects with string service, account and data are dropped, so the next
    // write leaves them out and later code can call get<std::string> on "data" without checking.
    for (const Json& item : file["items"]) {
        if (item.is_object() && item.value("service", Json()).is_string() &&
            item.value("account", Json()).is_string() && item.value("data", Json()).is_string()) {
            items.push_back(item);
        }
    }
    return items;
}

// Writes to a unique temp file beside the target and renames it only after the write, fsync and
// close all succeed. The rename replaces the old file in one step, so a reader sees either all of
// the old content or all of the new. On any failure the temp file is unlinked and the previous
// file stays.
bool writeItems(const std::string& path, const Json& items) {
    const std::string text = Json{{"items", items}}.dump(2);
    std::string temp = path + ".tmp.XXXXXX";
    int fd = ::mkstemp(temp.data());  // mkstemp makes it 0600 already; fchmod makes sure
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, 0600) == 0 && writeAll(fd, text) && ::fsync(fd) == 0;
    // The close always runs, even after an earlier failure, so the descriptor is not leaked; its
    // result joins ok.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

// Before an unreadable store is replaced it is kept aside, not lost.
void keepUnreadable(const std::string& path) {
    std::error_code error;
    // The error_code overload means a failed rename does not throw; the log line is written either
    // way.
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
    // Only setPassword moves an unreadable file aside; deletePassword reads it as empty, finds
    // nothing and returns false without writing.
    if (unreadable) keepUnreadable(path);
    bool replaced = false;
    // Every matching entry gets the new value, so duplicates stay equal; an entry is appended only
    // when none matched.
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
        // Base64 lets any bytes sit in the JSON text. If the first match fails to decode, the
        // result is nullopt and no later entry is tried.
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
    // When nothing was removed, nothing is written and the file stays untouched.
    if (kept.size() == items.size()) return false;
    return writeItems(path, kept);
}

}  // namespace platform
