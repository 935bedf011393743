#pragma once

#include <optional>
#include <string>

#include "platform/foundation/Json.h"

namespace quorvi {

// The writer of the req text. Its output is signed, so the format is fixed byte
// for byte: compact, members in insertion order, only the quote, the backslash and
// control characters escaped, raw UTF-8, integers in decimal, floating point as
// "%.17g" in the C locale whatever the process locale is.
class JsonWriter {
  public:
    // None when the value holds something that cannot be written: a NaN or an
    // infinite number, binary data, a discarded value or a text that is not UTF-8.
    static std::optional<std::string> write(const platform::Json& value);

    // Appends the text of value to out; false (out then holds a partial text) when
    // the value cannot be written.
    static bool append(std::string& out, const platform::Json& value);

    // Appends text as a quoted JSON string; false when it is not valid UTF-8.
    static bool appendString(std::string& out, const std::string& text);
};

}  // namespace quorvi
