/*
 * Checks that JsonWriter emits compact JSON byte for byte: object keys in insertion order and only
 * required escapes. Non-ASCII text stays as raw UTF-8. Numbers are written as the expected texts
 * show. Values it cannot write, such as non-finite numbers, binary and broken UTF-8 at any depth,
 * make it return no text at all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "service/JsonWriter.h"

using platform::Json;
using quorvi::JsonWriter;

namespace {

// A named value and its exact expected text.
struct WriteCase {
    const char* name;
    Json value;
    std::string expected;
};

TEST(JsonWriterTest, WritesTheSignedFormatByteForByte) {
    Json ordered = Json::object();
    ordered["zeta"] = 1;
    ordered["alpha"] = "a";
    ordered["mid"] = Json::array({true, false, nullptr});

    // Only quote and backslash are escaped among printable bytes, so "/" and DEL (0x7f) stay raw.
    // Doubles print with up to 17 significant digits and trailing zeros dropped: 0.1 becomes
    // 0.10000000000000001, while 3.0 becomes "3".
    const WriteCase cases[] = {
        {"insertion order, compact", ordered, R"({"zeta":1,"alpha":"a","mid":[true,false,null]})"},
        {"empty containers", Json::object({{"o", Json::object()}, {"l", Json::array()}}),
         R"({"o":{},"l":[]})"},
        {"quote and backslash only; slash stays", "a\"b\\c/d", R"("a\"b\\c/d")"},
        {"named control escapes", "\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {"other controls as lower-case \\u", std::string("\x01\x1f\x7f", 3) + std::string(1, '\0'),
         "\"\\u0001\\u001f\x7f\\u0000\""},
        {"Chinese stays raw UTF-8", "郑州市金水区", "\"郑州市金水区\""},
        {"four-byte character stays raw", "\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
        {"integers",
         Json::array({0, -42, std::numeric_limits<int64_t>::min(), std::numeric_limits<uint64_t>::max()}),
         "[0,-42,-9223372036854775808,18446744073709551615]"},
        {"single-precision 0.1 widened", static_cast<double>(0.1f), "0.10000000149011612"},
        {"double 0.1 keeps its own value", 0.1, "0.10000000000000001"},
        {"short float", 113.5, "113.5"},
        {"whole float", 3.0, "3"},
        {"negative zero", -0.0, "-0"},
        {"large and small exponents", Json::array({1e21, 1.5e-7}), "[1e+21,1.4999999999999999e-07]"},
        {"nested", Json::object({{"list", Json::array({Json::object({{"k", "v"}})})}}),
         R"({"list":[{"k":"v"}]})"},
    };
    for (const auto& c : cases) {
        const auto text = JsonWriter::write(c.value);
        ASSERT_TRUE(text.has_value()) << c.name;
        EXPECT_EQ(*text, c.expected) << c.name;
    }
}

// One bad value anywhere, in a nested array, object value or key, must make the whole write fail.
TEST(JsonWriterTest, RefusesWhatCannotBeWritten) {
    const std::pair<const char*, Json> cases[] = {
        {"NaN", Json::object({{"price", std::nan("")}})},
        {"infinity deep inside", Json::object({{"l", Json::array({1, Json::object({{"x", INFINITY}})})}})},
        {"negative infinity", -INFINITY},
        {"binary", Json::object({{"blob", Json::binary({1, 2, 3})}})},
        {"broken UTF-8 value", Json::object({{"name", std::string("\xE9\x83", 2)}})},
        {"overlong UTF-8", std::string("\xC0\xAF", 2)},
        {"surrogate in UTF-8", std::string("\xED\xA0\x80", 3)},
        {"broken UTF-8 key", Json::object({{std::string("\xFF"), 1}})},
    };
    for (const auto& [name, value] : cases) {
        EXPECT_FALSE(JsonWriter::write(value).has_value()) << name;
    }
}

}  // namespace
