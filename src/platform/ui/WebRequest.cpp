/*
 * Checks whether text can be an address, finds its scheme, and resolves a link against a base
 * address by cutting strings only. resolve uses schemeOf twice: to keep a link that has its own
 * scheme unchanged, and to find where the base's path starts.
 */
#include "platform/ui/WebRequest.h"

#include <cctype>
#include <cstring>

namespace platform {

bool WebRequest::isValidAddress(const std::string& text) {
    if (text.empty()) return false;
    // Bytes of 0x80 and up fail before the class test. Otherwise only letters, digits and this
    // punctuation pass, so a space fails and "%20" passes.
    static const char* const allowed = "-._~:/?#[]@!$&'()*+,;=%";
    for (unsigned char c : text) {
        if (c >= 0x80 || !(std::isalnum(c) || std::strchr(allowed, c))) return false;
    }
    return true;
}

std::string WebRequest::schemeOf(const std::string& address) {
    auto colon = address.find(':');
    if (colon == std::string::npos || colon == 0) return {};
    if (!std::isalpha(static_cast<unsigned char>(address[0]))) return {};
    for (size_t i = 1; i < colon; ++i) {
        unsigned char c = static_cast<unsigned char>(address[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return {};
    }
    return address.substr(0, colon);
}

std::string WebRequest::resolve(const std::string& link, const std::string& base) {
    if (!schemeOf(link).empty() || base.empty()) return link;
    std::string scheme = schemeOf(base);
    if (scheme.empty()) return link;
    // Where the path starts: after "scheme://host", or right after "scheme:".
    size_t pathStart = scheme.size() + 1;
    if (base.compare(pathStart, 2, "//") == 0) {
        pathStart = base.find('/', pathStart + 2);
        if (pathStart == std::string::npos) pathStart = base.size();
    }
    if (link.rfind("//", 0) == 0) return scheme + ":" + link;
    if (!link.empty() && link[0] == '/') return base.substr(0, pathStart) + link;
    if (!link.empty() && (link[0] == '?' || link[0] == '#')) {
        // A query replaces the base's query and fragment. A fragment keeps the query and replaces
        // only the fragment.
        size_t cut = link[0] == '?' ? base.find_first_of("?#", pathStart) : base.find('#', pathStart);
        return base.substr(0, cut == std::string::npos ? base.size() : cut) + link;
    }
    size_t end = base.find_first_of("?#", pathStart);
    std::string path = base.substr(0, end == std::string::npos ? base.size() : end);
    size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash < pathStart) return path + "/" + link;
    return path.substr(0, slash + 1) + link;
}

}  // namespace platform
