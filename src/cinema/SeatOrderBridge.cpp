/*
 * Recognises the seat page's bridge links by prefix and splits a lock link's tail into name and
 * value pairs. The seat-order screen calls isCloseLink and prefixOf on each navigation, then
 * tailOf and pairsOf on a clicked lock link.
 */
#include "cinema/SeatOrderBridge.h"

#include <string_view>

#include "service/SeatPageHosts.h"

namespace quorvi {

namespace {

bool bridgeStartsWith(const std::string& text, const std::string& prefix) {
    // A text shorter than the prefix compares only what it has, so it never matches.
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::vector<std::string> bridgeSplit(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    // Every separator splits: "a&&b" gives "a", "" and "b", and an empty text gives one empty
    // part.
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

std::vector<std::string> SeatOrderBridge::prefixes() {
    std::vector<std::string> all;
    for (std::string_view host : {deployment::kSeatBridgeHostUpper, deployment::kSeatBridgeHost})
        all.push_back("http://" + std::string(host) + "/");
    return all;
}

std::optional<std::string> SeatOrderBridge::prefixOf(const std::string& address) {
    for (const std::string& prefix : prefixes())
        if (bridgeStartsWith(address, prefix)) return prefix;
    return std::nullopt;
}

bool SeatOrderBridge::isCloseLink(const std::string& address) {
    for (const std::string& prefix : prefixes())
        if (bridgeStartsWith(address, prefix + "close")) return true;
    return false;
}

std::string SeatOrderBridge::tailOf(const std::string& address, const std::string& prefix) {
    std::string tail = address;
    if (prefix.empty()) return tail;
    // The search resumes at the erase point, so a prefix that an erase joins back together is
    // removed as well.
    for (size_t at = tail.find(prefix); at != std::string::npos; at = tail.find(prefix, at)) tail.erase(at, prefix.size());
    return tail;
}

std::vector<SeatOrderBridge::Pair> SeatOrderBridge::pairsOf(const std::string& tail) {
    std::vector<Pair> pairs;
    for (const std::string& pair : bridgeSplit(tail, '&')) {
        const std::vector<std::string> parts = bridgeSplit(pair, '=');
        // Example: "a=1&b&c=2=3" gives (a,1) and (c,2). "b" has no "=" and is dropped, and "=3" is
        // cut off.
        if (parts.size() < 2) continue;
        pairs.emplace_back(parts[0], parts[1]);
    }
    return pairs;
}

}  // namespace quorvi
