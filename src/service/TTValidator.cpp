#include "service/TTValidator.h"

#include <algorithm>
#include <string_view>

#include "platform/kits/PhoneNumberDetector.h"

namespace quorvi {

namespace {

bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isAsciiAlnum(char c) {
    return isAsciiLetter(c) || (c >= '0' && c <= '9');
}

}  // namespace

bool TTValidator::isValidMobileNumber(const std::string& text) {
    static const platform::PhoneNumberDetector detector("CN");
    return !detector.matchesInString(text).empty();
}

// The whole text must match [A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,6}. Checked by
// hand: a backtracking regex engine recurses per character and long input could
// exhaust the stack.
bool TTValidator::isValidEmailAddress(const std::optional<std::string>& text) {
    if (!text || text->empty()) return false;
    const std::string_view whole = *text;
    const size_t at = whole.find('@');
    if (at == std::string_view::npos || at == 0) return false;
    const std::string_view local = whole.substr(0, at);
    const std::string_view domain = whole.substr(at + 1);
    const bool localOk = std::all_of(local.begin(), local.end(), [](char c) {
        return isAsciiAlnum(c) || c == '.' || c == '_' || c == '%' || c == '+' || c == '-';
    });
    if (!localOk) return false;
    // The top-level part has no dot, so it follows the domain's last dot.
    const size_t dot = domain.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return false;
    const std::string_view host = domain.substr(0, dot);
    const std::string_view top = domain.substr(dot + 1);
    const bool hostOk =
        std::all_of(host.begin(), host.end(), [](char c) { return isAsciiAlnum(c) || c == '.' || c == '-'; });
    return hostOk && top.size() >= 2 && top.size() <= 6 && std::all_of(top.begin(), top.end(), isAsciiLetter);
}

}  // namespace quorvi
