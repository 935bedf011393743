#include "platform/foundation/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace platform {

namespace {

std::mutex& registryMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<Log::Capture*>& captures() {
    static std::vector<Log::Capture*> list;
    return list;
}

// A line quotes at most this much of its text: an answer of megabytes is no
// line to read, and costs its size again on the console.
constexpr size_t kMaxLineBytes = 4096;

// The text cut at kMaxLineBytes, saying how much is left out.
std::string quoted(const std::string& text) {
    if (text.size() <= kMaxLineBytes) return text;
    size_t cut = kMaxLineBytes;
    // Not inside a UTF-8 character: back up over its continuation bytes.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "… (" + std::to_string(text.size() - cut) + " more bytes)";
}

}  // namespace

void Log::line(const std::string& text) {
    const std::string shown = quoted(text);
    std::lock_guard lock(registryMutex());
    std::fprintf(stderr, "%s\n", shown.c_str());
    for (Capture* capture : captures()) capture->add(shown);
}

void Log::format(const char* function, int sourceLine, const char* fmt, ...) {
    std::string text;
    char prefix[256];
    std::snprintf(prefix, sizeof prefix, "%s [L%d] ", function, sourceLine);
    text = prefix;

    va_list args;
    va_start(args, fmt);
    va_list copy;
    va_copy(copy, args);
    int size = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (size > 0) {
        std::string message(static_cast<size_t>(size) + 1, '\0');
        std::vsnprintf(message.data(), message.size(), fmt, args);
        message.resize(static_cast<size_t>(size));
        text += message;
    }
    va_end(args);
    line(text);
}

Log::Capture::Capture() {
    std::lock_guard lock(registryMutex());
    captures().push_back(this);
}

Log::Capture::~Capture() {
    std::lock_guard lock(registryMutex());
    auto& list = captures();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

std::vector<std::string> Log::Capture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool Log::Capture::contains(const std::string& part) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

void Log::Capture::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

void Log::Capture::add(const std::string& text) {
    std::lock_guard lock(mutex_);
    lines_.push_back(text);
}

}  // namespace platform
