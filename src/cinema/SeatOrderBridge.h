#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorvi {

// How the cinema's seat-order page speaks to the app: links to a bridge host the page writes in
// two forms. A close link asks the app to leave the page; any other bridge link carries the
// chosen seats as name=value pairs joined by "&", which the app sends on to lock them.
class SeatOrderBridge {
  public:
    using Pair = std::pair<std::string, std::string>;

    // The two prefixes, the form with the upper-case letter first.
    static std::vector<std::string> prefixes();
    // The prefix the address begins with, tested in the order of prefixes(); none for another address.
    static std::optional<std::string> prefixOf(const std::string& address);
    // Whether the address is the close link, in either form.
    static bool isCloseLink(const std::string& address);
    // The tail of a lock link: every occurrence of its prefix taken out, not only the leading one.
    static std::string tailOf(const std::string& address, const std::string& prefix);
    // The pairs of a tail in order: the name before the first "=", the value up to a second one,
    // both as they stand. A pair without "=" has no value and is left out; "=5" is kept under "".
    static std::vector<Pair> pairsOf(const std::string& tail);
};

}  // namespace quorvi
