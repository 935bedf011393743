#include "platform/foundation/Log.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <string_view>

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

bool isKeyCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Where `word` next starts in `text` from `from`, in any case; npos when nowhere.
size_t findCaseless(const std::string& text, std::string_view word, size_t from) {
    auto found = std::search(text.begin() + static_cast<std::ptrdiff_t>(std::min(from, text.size())), text.end(),
                             word.begin(), word.end(), [](char a, char b) {
                                 return std::tolower(static_cast<unsigned char>(a)) ==
                                        std::tolower(static_cast<unsigned char>(b));
                             });
    return found == text.end() ? std::string::npos : static_cast<size_t>(found - text.begin());
}

// Every field whose key holds `word` keeps its key and loses its value, in each form a line
// quotes fields: JSON ("password":"…", also inside a JSON text as \"password\":\"…\"), the
// console's "password = …;" and a form's password=…&. Says whether it masked any.
std::string withoutValuesOf(const std::string& text, std::string_view word, bool* masked) {
    std::string out;
    size_t copied = 0;
    size_t pos = 0;
    while ((pos = findCaseless(text, word, pos)) != std::string::npos) {
        size_t i = pos + word.size();
        while (i < text.size() && isKeyCharacter(text[i])) ++i;
        if (i < text.size() && text[i] == '\\') ++i;
        if (i < text.size() && text[i] == '"') ++i;
        while (i < text.size() && text[i] == ' ') ++i;
        if (i >= text.size() || (text[i] != ':' && text[i] != '=')) {
            pos = i;
            continue;
        }
        ++i;
        while (i < text.size() && text[i] == ' ') ++i;
        const size_t valueStart = i;
        std::string_view mask = "***";
        if (text.compare(i, 2, "\\\"") == 0) {
            const size_t close = text.find("\\\"", i + 2);
            i = close == std::string::npos ? text.size() : close + 2;
            mask = "\\\"***\\\"";
        } else if (i < text.size() && text[i] == '"') {
            ++i;
            while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
            i = std::min(i + 1, text.size());
            mask = "\"***\"";
        } else {
            while (i < text.size() && std::string_view(";,}&\" \n").find(text[i]) == std::string_view::npos) ++i;
        }
        out.append(text, copied, valueStart - copied);
        out += mask;
        copied = i;
        pos = i;
    }
    if (copied == 0) return text;
    *masked = true;
    out.append(text, copied, std::string::npos);
    return out;
}

// A password loses its value, even an encrypted one; so does a hash on the same line (a form's
// "reqhash"), which would check guesses of the password offline.
std::string withoutPasswords(const std::string& text) {
    bool masked = false;
    std::string out = withoutValuesOf(text, "password", &masked);
    if (masked) out = withoutValuesOf(out, "hash", &masked);
    return out;
}

}  // namespace

void Log::line(const std::string& text) {
    const std::string shown = quoted(withoutPasswords(text));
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
