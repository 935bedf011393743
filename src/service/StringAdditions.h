#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace quorvi {

// Lower-case hexadecimal MD5 of the text's UTF-8 bytes, up to the first zero
// byte; none for an empty text. Signs every request.
std::optional<std::string> MD5String(std::string_view text);
// MD5String of the parts joined, without building the joined text.
std::optional<std::string> MD5String(std::initializer_list<std::string_view> parts);

// Query-style escaping: a space becomes "+"; letters, digits and . - _ ~ stay;
// every other byte becomes %XX (upper-case hexadecimal).
std::string URLEncodedString(std::string_view text);

// The escaping of the service form's names and values: ASCII letters, digits and
// - _ * ' , stay; every other byte (the space included) becomes %XX.
std::string formPercentEscapedString(std::string_view text);

// Appends the escaped text to out (no intermediate string).
void appendFormPercentEscaped(std::string& out, std::string_view text);

// True when text is well-formed UTF-8 (no overlong forms, surrogates or values
// past U+10FFFF).
bool isValidUTF8(std::string_view text);

// Length of the well-formed UTF-8 sequence at the start of text, whose first byte
// is 0x80 or above; 0 when it is not well formed.
size_t utf8SequenceLength(std::string_view text);


}  // namespace quorvi
