/*
 * Keeps the device and bundle facts in one process-wide object whose getters and setters all take
 * the same mutex. The identifier alone comes from disk: unless a test has set an override, each
 * call reads Paths::library()/DeviceIdentifier. When that file is missing or its text is not 40
 * lower-case hex digits, a new identifier is made and written back through a synced temporary and
 * a rename.
 */
#include "platform/foundation/Device.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/foundation/Paths.h"

#ifndef QUORVI_VERSION
// Builds that define no version report "1.0.0" for both bundle versions.
#define QUORVI_VERSION "1.0.0"
#endif

namespace platform {

namespace {

constexpr const char* kIdentifierFile = "DeviceIdentifier";

// Upper-case hex is rejected too, so a file holding upper-case digits is replaced rather than
// returned.
bool isIdentifier(const std::string& text) {
    if (text.size() != 40) return false;
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

std::string makeIdentifier() {
    std::random_device random;
    static const char digits[] = "0123456789abcdef";
    std::string text;
    // The low four bits of each draw pick one hex digit.
    for (int i = 0; i < 40; ++i) text += digits[random() & 15];
    return text;
}

// The text goes to a mode-0600 temporary that is synced before the rename, and the rename happens
// only if the whole text was written. On any failure the temporary is unlinked.
bool writeFileAtomically(const std::string& path, const std::string& text) {
    std::string temp = path + ".tmp.XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, 0600) == 0 && ::write(fd, text.data(), text.size()) == ssize_t(text.size()) &&
              ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

}  // namespace

Device& Device::current() {
    // Created on first use and never destroyed.
    static Device* device = new Device();
    return *device;
}

Device::Device() {
    // The constructor calls reset(), so the defaults are set in one place.
    reset();
}

void Device::reset() {
    std::lock_guard lock(mutex_);
    identifier_.reset();
    model_ = "Phone";
    systemName_ = "PhoneOS";
    systemVersion_ = "8.1";
    screenSize_ = ScreenSize{};
    scale_ = 2.0;
    languages_ = {"zh-Hans"};
    executableName_ = "Quorvi";
    bundleIdentifier_ = "com.quorvi.client";
    bundleVersion_ = QUORVI_VERSION;
    bundleShortVersion_ = QUORVI_VERSION;
}

std::string Device::identifier() {
    std::lock_guard lock(mutex_);
    if (identifier_) return *identifier_;
    // Not cached: the home folder may change between tests, and the file is the truth.
    const std::string path = Paths::library() + "/" + kIdentifierFile;
    {
        std::ifstream in(path);
        std::string text;
        // Only the first whitespace-separated token is read, so the trailing newline written below
        // does not matter.
        if (in >> text && isIdentifier(text)) return text;
    }
    std::string fresh = makeIdentifier();
    // A failed write is not reported; the fresh value is returned either way.
    writeFileAtomically(path, fresh + "\n");
    return fresh;
}

void Device::setIdentifier(const std::optional<std::string>& identifier) {
    std::lock_guard lock(mutex_);
    identifier_ = identifier;
}

// Each use defines a getter and a setter that copy the field under the mutex.
#define QUORVI_DEVICE_FACT(Type, getter, setter, field) \
    Type Device::getter() const {                       \
        std::lock_guard lock(mutex_);                   \
        return field;                                   \
    }                                                   \
    void Device::setter(const Type& value) {            \
        std::lock_guard lock(mutex_);                   \
        field = value;                                  \
    }

QUORVI_DEVICE_FACT(std::string, model, setModel, model_)
QUORVI_DEVICE_FACT(std::string, systemName, setSystemName, systemName_)
QUORVI_DEVICE_FACT(std::string, systemVersion, setSystemVersion, systemVersion_)
QUORVI_DEVICE_FACT(std::vector<std::string>, preferredLanguages, setPreferredLanguages, languages_)
QUORVI_DEVICE_FACT(std::optional<std::string>, executableName, setExecutableName, executableName_)
QUORVI_DEVICE_FACT(std::optional<std::string>, bundleIdentifier, setBundleIdentifier, bundleIdentifier_)
QUORVI_DEVICE_FACT(std::optional<std::string>, bundleVersion, setBundleVersion, bundleVersion_)
QUORVI_DEVICE_FACT(std::optional<std::string>, bundleShortVersionString, setBundleShortVersionString,
                   bundleShortVersion_)
#undef QUORVI_DEVICE_FACT

ScreenSize Device::screenSize() const {
    std::lock_guard lock(mutex_);
    return screenSize_;
}

void Device::setScreenSize(double width, double height) {
    std::lock_guard lock(mutex_);
    screenSize_ = ScreenSize{width, height};
}

double Device::scale() const {
    std::lock_guard lock(mutex_);
    return scale_;
}

void Device::setScale(double scale) {
    std::lock_guard lock(mutex_);
    scale_ = scale;
}

Json Device::infoDictionary() const {
    std::lock_guard lock(mutex_);
    // Json is ordered, so the keys appear in the order they are added here.
    Json info = Json::object();
    if (executableName_) info["CFBundleExecutable"] = *executableName_;
    if (bundleIdentifier_) info["CFBundleIdentifier"] = *bundleIdentifier_;
    if (bundleVersion_) info["CFBundleVersion"] = *bundleVersion_;
    if (bundleShortVersion_) info["CFBundleShortVersionString"] = *bundleShortVersion_;
    return info;
}

}  // namespace platform
