#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Json.h"

namespace platform {

struct ScreenSize {
    double width = 320;
    double height = 568;
};

// Facts about the phone and the app bundle. Every fact can be set by tests;
// reset() returns to the defaults.
class Device {
  public:
    static Device& current();

    // 40 lower-case hex characters, made once per installation and kept in
    // Paths::library()/DeviceIdentifier.
    std::string identifier();
    void setIdentifier(const std::optional<std::string>& identifier);  // none: back to the file

    std::string model() const;                            // "Phone"
    std::string systemName() const;                       // "PhoneOS"
    std::string systemVersion() const;                    // "8.1"
    ScreenSize screenSize() const;                        // points, 320x568
    double scale() const;                                 // 2.0
    std::vector<std::string> preferredLanguages() const;  // {"zh-Hans"}

    // Bundle facts; each may be absent.
    std::optional<std::string> executableName() const;            // "Quorvi"
    std::optional<std::string> bundleIdentifier() const;          // "com.quorvi.client"
    std::optional<std::string> bundleVersion() const;             // "CFBundleVersion"
    std::optional<std::string> bundleShortVersionString() const;  // "CFBundleShortVersionString"
    // The bundle facts under their info keys ("CFBundleExecutable", "CFBundleIdentifier",
    // "CFBundleVersion", "CFBundleShortVersionString"), absent ones left out.
    Json infoDictionary() const;

    void setModel(const std::string& model);
    void setSystemName(const std::string& name);
    void setSystemVersion(const std::string& version);
    void setScreenSize(double width, double height);
    void setScale(double scale);
    void setPreferredLanguages(const std::vector<std::string>& languages);
    void setExecutableName(const std::optional<std::string>& name);
    void setBundleIdentifier(const std::optional<std::string>& identifier);
    void setBundleVersion(const std::optional<std::string>& version);
    void setBundleShortVersionString(const std::optional<std::string>& version);

    void reset();

  private:
    Device();

    mutable std::mutex mutex_;
    std::optional<std::string> identifier_;
    std::string model_;
    std::string systemName_;
    std::string systemVersion_;
    ScreenSize screenSize_;
    double scale_ = 2.0;
    std::vector<std::string> languages_;
    std::optional<std::string> executableName_;
    std::optional<std::string> bundleIdentifier_;
    std::optional<std::string> bundleVersion_;
    std::optional<std::string> bundleShortVersion_;
};

}  // namespace platform
