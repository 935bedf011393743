/*
 * Decodes the URL-encoded form bodies the service client posts, and trims header values to the
 * part callers compare. forEachField splits a body on '&' and hands each field's decoded name and
 * raw value to one of the two decodedForm overloads, which decode a value only for a field they
 * keep. formField and takenFormField then look up the first field of a name, while hostWithoutPort
 * and mediaTypeOf reduce a Host value and a Content-Type value.
 */
#include "ServiceForm.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "HexDigit.h"

namespace quorvi {

std::string percentDecoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // An escape needs two characters after the '%'; "%4" at the end is copied as written, and
        // so is any pair for which hexDigit gives a negative value.
        if (text[i] == '%' && i + 2 < text.size()) {
            int high = hexDigit(text[i + 1]);
            int low = hexDigit(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        // Only a literal '+' becomes a space, so "a+b%2Bc" decodes to "a b+c".
        out.push_back(text[i] == '+' ? ' ' : text[i]);
    }
    return out;
}

namespace {

// Calls take(name, value) with each field's name decoded and its value as sent.
template <typename Take>
void forEachField(std::string_view body, Take take) {
    while (!body.empty()) {
        size_t end = body.find('&');
        std::string_view pair = body.substr(0, end);
        // Empty pairs, as in "a=1&&b=2", are skipped; a pair without '=' is all name, with an
        // empty value.
        if (!pair.empty()) {
            size_t equals = pair.find('=');
            std::string_view value =
                equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
            take(percentDecoded(pair.substr(0, equals)), value);
        }
        if (end == std::string_view::npos) break;
        body.remove_prefix(end + 1);
    }
}

}  // namespace

FormFields decodedForm(std::string_view body) {
    FormFields fields;
    forEachField(body, [&](std::string name, std::string_view value) {
        fields.emplace_back(std::move(name), percentDecoded(value));
    });
    return fields;
}

FormFields decodedForm(std::string_view body, std::initializer_list<std::string_view> names) {
    FormFields fields;
    forEachField(body, [&](std::string name, std::string_view value) {
        const bool named = std::ranges::find(names, name) != names.end();
        // The duplicate check scans only the fields kept so far, at most one for each listed name.
        if (named && std::ranges::none_of(fields, [&](const auto& field) { return field.first == name; }))
            fields.emplace_back(std::move(name), percentDecoded(value));
    });
    return fields;
}

std::string formField(const FormFields& fields, std::string_view name) {
    for (const auto& [key, value] : fields) {
        if (key == name) return value;
    }
    return {};
}

std::string takenFormField(FormFields& fields, std::string_view name) {
    for (auto& [key, value] : fields) {
        // The entry stays in fields with its value moved from, valid but unspecified.
        if (key == name) return std::move(value);
    }
    return {};
}

std::string hostWithoutPort(const std::string& host) {
    if (host.starts_with('[')) {
        size_t close = host.find(']');
        // "[::1]:8080" gives "::1"; a '[' with no ']' returns the value unchanged.
        return close == std::string::npos ? host : host.substr(1, close - 1);
    }
    size_t colon = host.find(':');
    return colon == std::string::npos ? host : host.substr(0, colon);
}

std::string mediaTypeOf(const std::string& contentType) {
    std::string type = contentType.substr(0, contentType.find(';'));
    // Whitespace is removed everywhere, inside the type too, then letters are lowered: " Text/HTML
    // ; charset=utf-8" gives "text/html".
    type.erase(std::remove_if(type.begin(), type.end(), [](unsigned char c) { return std::isspace(c); }),
               type.end());
    std::transform(type.begin(), type.end(), type.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return type;
}

}  // namespace quorvi
