#pragma once

#include <optional>
#include <string>

namespace quorvi {

// The password of the last login, kept in the keychain stand-in, never in the defaults file.
// A version that kept it in the defaults under "last_password" left it there in plain text:
// migrate() moves it into the keychain and removes it from the file.
class SavedPassword {
  public:
    static constexpr const char* kService = "quorvi.login";
    static constexpr const char* kAccount = "last_password";
    // The old key in the defaults file.
    static constexpr const char* kDefaultsKey = "last_password";

    // False when the keychain could not be written.
    static bool store(const std::string& password);
    static std::optional<std::string> stored();
    static void forget();
    // Run at start-up, before the saved login is restored.
    static void migrate();
};

}  // namespace quorvi
