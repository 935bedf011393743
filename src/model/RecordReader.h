#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Json.h"

// The null-safe reading of answer objects and the conversions by which records
// fill their fields. "Nothing" is a null pointer: a missing key, a JSON null, or
// an object that is not a dictionary at all. No function here throws, whatever
// the answer holds.
namespace quorvi {

// The value under `key` when it is a number, a boolean, a text, a list or an
// object; nullptr for a missing key, a JSON null, or when `dic` is no object.
const platform::Json* valueForKeyNotNull(const platform::Json& dic, std::string_view key);

// Conversions of what the reader returned.
// A JSON null stands for nothing; a value nested absurdly deep reads as nothing.
platform::Json plainValue(const platform::Json* value);
std::optional<std::string> textValue(const platform::Json* value);  // a number gives its decimal text
int32_t intValue(const platform::Json* value);
float floatValue(const platform::Json* value);
double doubleValue(const platform::Json* value);
bool boolValue(const platform::Json* value);
std::optional<std::string> decimalText(const platform::Json* value);
int32_t truncatedFloatValue(const platform::Json* value);

// The phone's readings of a number from a text: leading white space and a sign,
// then as many characters as form a number; anything else reads 0 or false.
int32_t intValueOfText(std::string_view text);
float floatValueOfText(std::string_view text);
double doubleValueOfText(std::string_view text);
bool boolValueOfText(std::string_view text);

// Decimal text of a number value: integers without a fraction, others in their
// shortest exact form.
std::string decimalTextOfNumber(const platform::Json& number);

// Whether `value` nests lists and objects more than `limit` levels deep; found
// without recursion, so any value can be asked. Copying or writing out such a
// value recurses once per level.
bool nestsDeeperThan(const platform::Json& value, size_t limit);

// Reader and conversion in one step, for the usual field.
inline platform::Json readPlain(const platform::Json& dic, std::string_view key) {
    return plainValue(valueForKeyNotNull(dic, key));
}
inline std::optional<std::string> readText(const platform::Json& dic, std::string_view key) {
    return textValue(valueForKeyNotNull(dic, key));
}
inline int32_t readInt(const platform::Json& dic, std::string_view key) {
    return intValue(valueForKeyNotNull(dic, key));
}
inline float readFloat(const platform::Json& dic, std::string_view key) {
    return floatValue(valueForKeyNotNull(dic, key));
}
inline double readDouble(const platform::Json& dic, std::string_view key) {
    return doubleValue(valueForKeyNotNull(dic, key));
}
inline bool readBool(const platform::Json& dic, std::string_view key) {
    return boolValue(valueForKeyNotNull(dic, key));
}
inline std::optional<std::string> readDecimalText(const platform::Json& dic, std::string_view key) {
    return decimalText(valueForKeyNotNull(dic, key));
}
inline int32_t readTruncatedFloat(const platform::Json& dic, std::string_view key) {
    return truncatedFloatValue(valueForKeyNotNull(dic, key));
}

// A list of records as list builders give it; std::nullopt when the answer's
// list key holds no list.
template <class T>
using RecordList = std::optional<std::vector<std::shared_ptr<T>>>;

// The common list walk: nothing when `key` holds no list; items that are not
// objects, and items for which `make` gives no record, are skipped in place.
template <class T, class Make>
RecordList<T> buildRecordList(const platform::Json& answer, std::string_view key, Make&& make) {
    const platform::Json* list = valueForKeyNotNull(answer, key);
    if (list == nullptr || !list->is_array()) return std::nullopt;
    std::vector<std::shared_ptr<T>> records;
    records.reserve(list->size());
    for (const platform::Json& item : *list) {
        if (!item.is_object()) continue;
        if (std::shared_ptr<T> record = make(item)) records.push_back(std::move(record));
    }
    return records;
}

}  // namespace quorvi
