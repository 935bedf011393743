#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Reading the form that the service client posts.
namespace quorvi {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// Form decoding: "+" reads as a space, as in any form (the client sends "+" itself
// as %2B), and a broken escape is kept as written.
std::string percentDecoded(std::string_view text);

// An application/x-www-form-urlencoded body, fields in the order sent.
FormFields decodedForm(std::string_view body);

// Only the first field of each of these names, in the order sent: a body of a million empty
// fields costs what its few named ones hold, not a decoded pair for each.
FormFields decodedForm(std::string_view body, std::initializer_list<std::string_view> names);

// The value of the first field of that name; empty when there is none.
std::string formField(const FormFields& fields, std::string_view name);

// The value of the first field of that name moved out of the fields; empty when there is none.
std::string takenFormField(FormFields& fields, std::string_view name);

// "host:port", "host" or "[::1]:port" without the port.
std::string hostWithoutPort(const std::string& host);

// The media type of a Content-Type value, lower case, without parameters.
std::string mediaTypeOf(const std::string& contentType);

}  // namespace quorvi
