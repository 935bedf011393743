#pragma once

#include <string>

namespace platform {

// The app's folders. Each is created on first use.
class Paths {
  public:
    // $QUORVI_HOME, else ~/.local/share/quorvi; setHome overrides both (tests).
    static std::string home();
    static void setHome(const std::string& path);  // empty: back to the environment
    static std::string documents();                // home/Documents
    static std::string library();                  // home/Library
    static std::string caches();                   // home/Library/Caches
    static std::string preferences();              // home/Library/Preferences
    // Bundled files: $QUORVI_RESOURCES, else the build's resources folder. Not created.
    static std::string resources();
};

}  // namespace platform
