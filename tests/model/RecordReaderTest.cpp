/*
 * Tests the reading helpers that record builders rely on. These are key lookup that drops null and
 * missing values, and conversions of texts, numbers, booleans and nothing to int, float, double,
 * bool and text. They also cover truncation of reals, limits on nesting depth, and the walk that
 * turns an answer's array into a record list. Most tests are tables of inputs with expected
 * results, each failure tagged with its input. The cases pin edge behaviour: clamping to the int32
 * range, overflow to infinity, empty and partial texts, and items a builder skips.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/RecordReader.h"

using namespace quorvi;
using platform::Json;

namespace {

// A minimal record with one field, enough for the list walk to show which items were kept and in
// what order.
struct Item {
    int id = 0;
};

}  // namespace

TEST(RecordReaderTest, ReaderPassesValuesAndDropsNullAndMissing) {
    const Json answer = Json::parse(R"({"n":0,"t":"","b":false,"l":[],"o":{},"z":null})");
    // Values that read as false or empty (0, "", false, [], {}) are still found, since the lookup
    // drops only JSON null and missing keys.
    for (const char* key : {"n", "t", "b", "l", "o"}) {
        const Json* value = valueForKeyNotNull(answer, key);
        ASSERT_NE(value, nullptr) << key;
        EXPECT_EQ(*value, answer[key]) << key;
    }
    EXPECT_EQ(valueForKeyNotNull(answer, "z"), nullptr);
    EXPECT_EQ(valueForKeyNotNull(answer, "missing"), nullptr);
    EXPECT_EQ(valueForKeyNotNull(answer, "N"), nullptr) << "keys match letter case";
    // Reading from something that is no object gives nothing for every key.
    for (const Json& notObject : {Json(), Json(3), Json("n"), Json::array({1, 2})}) {
        EXPECT_EQ(valueForKeyNotNull(notObject, "n"), nullptr) << notObject.dump();
    }
}

TEST(RecordReaderTest, NumberConversionsOfTexts) {
    struct Case {
        const char* text;
        int32_t asInt;
        double asDouble;
        bool asBool;
    };
    // Texts are read from their leading number after whitespace. The int reading stops at '.', 'e'
    // or any other non-digit and truncates ("-3.9" gives -3, "1e3" gives 1). The double reading
    // also takes a fraction and an exponent ("1e3" gives 1000, and an incomplete "1e" stays 1).
    // Ints clamp to the int32 range. By these cases, the bool reading skips whitespace, a sign and
    // leading zeros, then is true on a digit 1-9 or on 't', 'T', 'y' or 'Y'. So ".5" and "000" are
    // false while "007" is true.
    const Case cases[] = {
        {" 12ab", 12, 12, true},
        {"3.9", 3, 3.9, true},
        {"-3.9", -3, -3.9, true},
        {"+7", 7, 7, true},
        {"\t\n 42", 42, 42, true},
        {"a12", 0, 0, false},
        {"", 0, 0, false},
        {"-", 0, 0, false},
        {".5", 0, 0.5, false},
        {"5.", 5, 5, true},
        {"1e3", 1, 1000, true},
        {"2.5E-1x", 2, 0.25, true},
        {"1e", 1, 1, true},
        {"12.34", 12, 12.34, true},
        {"99999999999", std::numeric_limits<int32_t>::max(), 99999999999.0, true},
        {"-99999999999", std::numeric_limits<int32_t>::min(), -99999999999.0, true},
        {"0", 0, 0, false},
        {"000", 0, 0, false},
        {"007", 7, 7, true},
        {"-0009", -9, -9, true},
        {"true", 0, 0, true},
        {"True", 0, 0, true},
        {"yes", 0, 0, true},
        {"false", 0, 0, false},
        {"no", 0, 0, false},
        {" 0.5", 0, 0.5, false},  // leading zeros skipped, then '.' is no true character
    };
    for (const Case& c : cases) {
        // Each text is wrapped as a JSON string so that the converters' text paths are exercised,
        // not their number paths.
        const Json value = c.text;
        EXPECT_EQ(intValue(&value), c.asInt) << c.text;
        EXPECT_DOUBLE_EQ(doubleValue(&value), c.asDouble) << c.text;
        EXPECT_FLOAT_EQ(floatValue(&value), static_cast<float>(c.asDouble)) << c.text;
        EXPECT_EQ(boolValue(&value), c.asBool) << c.text;
    }
}

// The value is read as a real first and then cut toward zero. So " 3.5e1x" gives 35 where the int
// reading would give 3, "1e39" overflows and clamps to the int32 maximum, and -0.5 gives 0.
TEST(RecordReaderTest, TruncatedFloat) {
    struct Case {
        Json value;
        int32_t expected;
    };
    const Case cases[] = {
        {Json("12.9"), 12},
        {Json("-12.9"), -12},
        {Json(" 3.5e1x"), 35},
        {Json(7.99), 7},
        {Json(-0.5), 0},
        {Json("abc"), 0},
        {Json("1e39"), std::numeric_limits<int32_t>::max()},
        {Json(true), 1},
    };
    for (const Case& c : cases) EXPECT_EQ(truncatedFloatValue(&c.value), c.expected) << c.value.dump();
    EXPECT_EQ(truncatedFloatValue(nullptr), 0);
}

// Texts beyond the range of double or float read as an infinity of the matching sign, and texts
// too small to represent read as 0.
TEST(RecordReaderTest, RealReadingsOutOfRange) {
    EXPECT_TRUE(std::isinf(doubleValueOfText("1e400")));
    EXPECT_LT(doubleValueOfText("-1e400"), 0);
    EXPECT_EQ(doubleValueOfText("1e-400"), 0);
    EXPECT_TRUE(std::isinf(floatValueOfText("1e39")));
    EXPECT_EQ(floatValueOfText("0.0000e-60"), 0);
}

TEST(RecordReaderTest, ConversionsOfNumbersAndNothing) {
    struct Case {
        Json value;
        int32_t asInt;
        double asDouble;
        bool asBool;
        std::optional<std::string> asText;
    };
    // Numbers convert directly. Reals truncate toward zero, and values beyond int32 clamp (2^64-1,
    // -5e9 and 1e300). The bool is true for any nonzero value, and the text form is the shortest
    // decimal, so 12.0 gives "12" and 1e300 gives "1e+300". Arrays and objects give zeros, false
    // and no text.
    const Case cases[] = {
        {Json(12), 12, 12, true, "12"},
        {Json(-3.9), -3, -3.9, true, "-3.9"},
        {Json(3.9), 3, 3.9, true, "3.9"},
        {Json(12.0), 12, 12, true, "12"},
        {Json(0.1), 0, 0.1, true, "0.1"},
        {Json(0.4), 0, 0.4, true, "0.4"},
        {Json(0), 0, 0, false, "0"},
        {Json(0.0), 0, 0, false, "0"},
        {Json(true), 1, 1, true, "1"},
        {Json(false), 0, 0, false, "0"},
        {Json(uint64_t{18446744073709551615u}), std::numeric_limits<int32_t>::max(), 18446744073709551615.0,
         true, "18446744073709551615"},
        {Json(int64_t{-5000000000}), std::numeric_limits<int32_t>::min(), -5000000000.0, true, "-5000000000"},
        {Json(1e300), std::numeric_limits<int32_t>::max(), 1e300, true, "1e+300"},
        {Json::array({1}), 0, 0, false, std::nullopt},
        {Json::object({{"a", 1}}), 0, 0, false, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(intValue(&c.value), c.asInt) << c.value.dump();
        EXPECT_DOUBLE_EQ(doubleValue(&c.value), c.asDouble) << c.value.dump();
        EXPECT_EQ(boolValue(&c.value), c.asBool) << c.value.dump();
        EXPECT_EQ(decimalText(&c.value), c.asText) << c.value.dump();
        EXPECT_EQ(textValue(&c.value), c.asText) << c.value.dump();
    }
    // A null pointer, which is what `valueForKeyNotNull` gives for a missing or null key, reads as
    // zero, false, no text and JSON null.
    EXPECT_EQ(intValue(nullptr), 0);
    EXPECT_EQ(floatValue(nullptr), 0);
    EXPECT_EQ(doubleValue(nullptr), 0);
    EXPECT_FALSE(boolValue(nullptr));
    EXPECT_EQ(decimalText(nullptr), std::nullopt);
    EXPECT_EQ(textValue(nullptr), std::nullopt);
    EXPECT_TRUE(plainValue(nullptr).is_null());
}

TEST(RecordReaderTest, TextAndPlainKeepKinds) {
    const Json answer = Json::parse(R"({"t":"","s":"1.50","n":1.5,"l":[1,"a"]})");
    // An empty text is kept as a value, distinct from a missing key.
    EXPECT_EQ(readText(answer, "t"), std::optional<std::string>(""));
    EXPECT_EQ(readText(answer, "missing"), std::nullopt);
    EXPECT_EQ(readText(answer, "s"), "1.50");  // texts are kept as sent
    // readDecimalText turns the number 1.5 into "1.5", while a list under a key read as text gives
    // no text.
    EXPECT_EQ(readDecimalText(answer, "n"), "1.5");
    EXPECT_EQ(readText(answer, "l"), std::nullopt);
    EXPECT_EQ(readPlain(answer, "s"), Json("1.50"));
    EXPECT_EQ(readPlain(answer, "n"), Json(1.5));
    EXPECT_EQ(readPlain(answer, "l"), answer["l"]);
    // readFloat parses the text "1.50", and readTruncatedFloat cuts the number 1.5 to 1.
    EXPECT_FLOAT_EQ(readFloat(answer, "s"), 1.5f);
    EXPECT_EQ(readTruncatedFloat(answer, "n"), 1);

    // Copying a value recurses once per level, so absurd nesting reads as nothing.
    const auto nested = [](size_t depth) {
        return Json::parse(std::string(depth, '[') + std::string(depth, ']'));
    };
    // nested(200) is 200 open brackets followed by 200 closing ones, depth 200. That is within a
    // limit of 200 but beyond 199, as the last two checks show.
    const Json shallow = nested(200);
    const Json deep = nested(100000);
    EXPECT_TRUE(plainValue(&shallow).is_array());
    EXPECT_TRUE(plainValue(&deep).is_null());
    EXPECT_FALSE(nestsDeeperThan(shallow, 200));
    EXPECT_TRUE(nestsDeeperThan(shallow, 199));
}

TEST(RecordReaderTest, ListBuilderWalk) {
    auto make = [](const Json& item) -> std::shared_ptr<Item> {
        if (readInt(item, "id") < 0) return nullptr;  // a builder's own refusal
        auto record = std::make_shared<Item>();
        record->id = readInt(item, "id");
        return record;
    };
    struct Case {
        const char* answer;
        std::optional<std::vector<int>> ids;
    };
    // The walk gives no list unless the answer is an object whose key holds an array. Within the
    // array, items that are no object are skipped, items the maker refuses are dropped, and the
    // rest keep their order. An empty array gives an empty list rather than none, and {"id":"4"}
    // yields 4 because readInt reads text.
    const Case cases[] = {
        {R"({"info":null})", std::nullopt},
        {R"({})", std::nullopt},
        {R"({"info":"x"})", std::nullopt},
        {R"({"info":{"id":1}})", std::nullopt},
        {R"({"info":[]})", std::vector<int>{}},
        {R"({"info":[1,"a",null,[],{"id":-1}]})", std::vector<int>{}},
        {R"({"info":[{"id":3},7,{"id":"4"},"x",{"id":-2},{"id":5}]})", std::vector<int>{3, 4, 5}},
        {R"([{"id":1}])", std::nullopt},
    };
    for (const Case& c : cases) {
        const RecordList<Item> list = buildRecordList<Item>(Json::parse(c.answer), "info", make);
        // Presence is asserted first, so `*c.ids` is only read when a list is expected.
        ASSERT_EQ(list.has_value(), c.ids.has_value()) << c.answer;
        if (!list) continue;
        std::vector<int> ids;
        for (const auto& record : *list) ids.push_back(record->id);
        EXPECT_EQ(ids, *c.ids) << c.answer;
    }
}
