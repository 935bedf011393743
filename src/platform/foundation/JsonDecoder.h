#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/Json.h"

namespace platform {

// JSON text from outside the process (answers, files on disk) is decoded here.
// A value nested deeper than kMaxDepth is refused like broken text: copying,
// writing or logging it would recurse once per level and overflow the stack.
class JsonDecoder {
  public:
    // Far beyond any real answer or file, far below what a thread's stack holds.
    static constexpr size_t kMaxDepth = 512;

    // The value, or none with the reason in *error (when given).
    static std::optional<Json> decode(std::string_view text, std::string* error = nullptr);

    // Whether the text opens more than `limit` lists and objects at once; strings
    // are skipped, so brackets inside them do not count. Linear, no recursion.
    static bool nestsDeeperThan(std::string_view text, size_t limit);
    // Whether its lists and objects hold more than `limit` members in all, counted by the commas
    // that part them outside strings. Linear: an object of n members costs n * n to build, so a
    // caller bounds what text from a stranger may hold before decoding it.
    static bool holdsMoreThan(std::string_view text, size_t limit);
};

}  // namespace platform
