#pragma once

#include <optional>
#include <string>

namespace platform {

// A small secure store: items keyed by service and account, kept in one file
// of mode 0600 in the home's Library folder and replaced atomically on every
// change. Values are bytes (any text or binary). Thread-safe.
class Keychain {
  public:
    // False when the store could not be written; the previous file then stays.
    static bool setPassword(const std::string& password, const std::string& service,
                            const std::string& account);
    static std::optional<std::string> passwordForService(const std::string& service,
                                                         const std::string& account);
    // True when an item was there and is gone.
    static bool deletePassword(const std::string& service, const std::string& account);

    static std::string filePath();
};

}  // namespace platform
