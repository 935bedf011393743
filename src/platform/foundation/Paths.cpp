/*
 * Works out the app's home folder from a test override, then $QUORVI_HOME, then $HOME, and makes
 * each folder under it on demand with owner-only rights. The override is shared behind one mutex,
 * while the environment is read unlocked; resources() is the only path never created.
 */
#include "platform/foundation/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#ifndef QUORVI_RESOURCES_DIR
#define QUORVI_RESOURCES_DIR "resources"
#endif

namespace platform {

namespace {

std::mutex& pathsMutex() {
    static std::mutex mutex;
    return mutex;
}

std::string& homeOverride() {
    static std::string path;
    return path;
}

// Folders made here are the user's alone (0700): the home holds the log, the login cache and the
// keychain. A failure shows later, when a file is opened.
std::string ensured(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::is_directory(path, error)) return path;
    fs::path made;
    for (const fs::path& part : fs::path(path)) {
        made /= part;
        // create_directory is true only for a folder made just now, so folders that already
        // existed keep their own permissions; walking part by part also makes missing parents.
        if (fs::create_directory(made, error))
            fs::permissions(made, fs::perms::owner_all, fs::perm_options::replace, error);
    }
    return path;
}

}  // namespace

std::string Paths::home() {
    std::string path;
    {
        std::lock_guard lock(pathsMutex());
        path = homeOverride();
    }
    // An empty override lets the environment decide; with $HOME unset or empty, the home becomes
    // ./.local/share/quorvi under the working folder.
    if (path.empty()) {
        if (const char* env = std::getenv("QUORVI_HOME"); env && *env) {
            path = env;
        } else {
            const char* user = std::getenv("HOME");
            path = std::string(user && *user ? user : ".") + "/.local/share/quorvi";
        }
    }
    return ensured(path);
}

void Paths::setHome(const std::string& path) {
    std::lock_guard lock(pathsMutex());
    homeOverride() = path;
}

std::string Paths::documents() {
    return ensured(home() + "/Documents");
}
std::string Paths::library() {
    return ensured(home() + "/Library");
}
std::string Paths::caches() {
    return ensured(home() + "/Library/Caches");
}
std::string Paths::preferences() {
    return ensured(home() + "/Library/Preferences");
}

std::string Paths::resources() {
    if (const char* env = std::getenv("QUORVI_RESOURCES"); env && *env) return env;
    return QUORVI_RESOURCES_DIR;
}

}  // namespace platform
