// Every builder is fed answers broken at every key: no answer may make one
// throw, crash or give a list holding an empty record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordBuilders.h"
#include "model/CommentInfo.h"
#include "model/CouponDetail.h"
#include "model/GroupPurchaseInfo.h"
#include "model/MyPreferInfo.h"

using namespace quorvi;
using platform::Json;

namespace {

// The builder passes each check it makes on its output to the callback. A failed check is recorded
// with its description, and the verdict is returned to the builder unchanged.
void build(const RecordBuilder& builder, const Json& answer) {
    builder.build(answer, [](bool ok, const char* what) {
        EXPECT_TRUE(ok) << what;
        return ok;
    });
}

// Every place in `value` that a broken answer could change.
void collectPointers(const Json& value, const Json::json_pointer& at, std::vector<Json::json_pointer>& out) {
    // Parents are listed before their children and the root itself is never listed, so every
    // pointer has a parent that the removal step can erase from.
    if (value.is_object()) {
        for (const auto& [key, child] : value.items()) {
            out.push_back(at / key);
            collectPointers(child, at / key, out);
        }
    } else if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i) {
            out.push_back(at / i);
            collectPointers(value[i], at / i, out);
        }
    }
}

// Builds an array nested depth levels deep by parsing matching brackets; depth 2 parses "[[]]".
Json nested(size_t depth) {
    return Json::parse(std::string(depth, '[') + std::string(depth, ']'));
}

// Covers each JSON kind plus edge cases. These include integer and double extremes, malformed
// numeric text, and lone brackets like the ones name splitting looks for. There are also dates at
// both ends of the range and a 300-level nested array.
std::vector<Json> wrongValues() {
    return {
        Json(),
        Json(true),
        Json(false),
        Json(0),
        Json(-1),
        Json(1.5),
        Json(1e308),
        Json(-1e308),
        Json(uint64_t{18446744073709551615u}),
        Json(int64_t{-9223372036854775807 - 1}),
        Json(""),
        Json("abc"),
        Json(" -99999999999999999999.5e99999"),
        Json("【"),
        Json("】】】"),
        Json("\xE2\x82"),             // a cut UTF-8 sequence
        Json("9999-12-31 23:59:59"),  // past the clock's reach
        Json("0001-01-01 00:00:00"),
        Json::array(),
        Json::array({1, "a", nullptr, Json::array(), Json::object()}),
        Json::object(),
        Json::parse(R"({"a":{"b":[{"c":null}]}})"),
        nested(300),
    };
}

}  // namespace

TEST(MalformedAnswerTest, WholeAnswersOfEveryKind) {
    std::vector<Json> answers = wrongValues();
    // The 100000-level values are added only here, as whole answers: at the top, under "info", and
    // as a product name inside a list item. Builders must get past each of them without throwing.
    answers.push_back(nested(100000));
    answers.push_back(Json{{"info", nested(100000)}});
    answers.push_back(Json{{"info", Json::array({Json{{"productname", nested(100000)}}})}});
    for (const RecordBuilder& builder : recordBuilders()) {
        for (const Json& answer : answers) {
            SCOPED_TRACE(std::string(builder.name) + " given a " + answer.type_name());
            EXPECT_NO_THROW(build(builder, answer));
        }
    }
}

TEST(MalformedAnswerTest, WrongValueAtEveryKey) {
    const std::vector<Json> wrong = wrongValues();
    for (const RecordBuilder& builder : recordBuilders()) {
        // A builder without a sample answer has nothing to break key by key, so only the previous
        // test covers it.
        if (builder.fixture == nullptr) continue;
        const Json fixture = Json::parse(builder.fixture);
        EXPECT_NO_THROW(build(builder, fixture)) << builder.name;
        std::vector<Json::json_pointer> pointers;
        collectPointers(fixture, Json::json_pointer(), pointers);
        for (const auto& pointer : pointers) {
            for (const Json& value : wrong) {
                Json broken = fixture;
                // Each pass changes one position in a fresh copy of the fixture, so a failure
                // points at a single key and a single value.
                broken[pointer] = value;
                SCOPED_TRACE(std::string(builder.name) + " with " + pointer.to_string() + " = " +
                             value.dump(-1, ' ', false, Json::error_handler_t::replace).substr(0, 40));
                EXPECT_NO_THROW(build(builder, broken));
            }
            Json removed = fixture;
            Json& parent = removed[pointer.parent_pointer()];
            // Only object members are erased. For an array element the copy stays whole, and the
            // build simply runs on the unchanged fixture.
            if (parent.is_object()) parent.erase(pointer.back());
            EXPECT_NO_THROW(build(builder, removed)) << builder.name << " without " << pointer.to_string();
        }
    }
}

TEST(MalformedAnswerTest, HugeLists) {
    Json items = Json::array();
    for (int i = 0; i < 20000; ++i) {
        // Every third index from 0 to 19998 is the string "x": 6667 items that both builders skip.
        // That leaves 20000 - 6667 = 13333 records.
        items.push_back(i % 3 == 0 ? Json("x")
                                   : Json{{"productid", i}, {"commentid", i}, {"productname", "【a】b"}});
    }
    const Json answer = {{"info", items}};
    const auto deals = GroupPurchaseInfo::groupPurchaseListWithDic(answer);
    ASSERT_TRUE(deals);
    EXPECT_EQ(deals->size(), 13333u);
    const auto comments = CommentInfo::commentListWithdic(answer);
    ASSERT_TRUE(comments);
    EXPECT_EQ(comments->size(), 13333u);
}

TEST(MalformedAnswerTest, DatesBeyondTheClock) {
    // An offer that never ends is sent with the year 9999: it stays far ahead.
    Json coupon = {{"productname", "n"},
                   {"recentpartner", Json::array()},
                   {"begindate", "2014-01-01 00:00:00"},
                   {"enddate", "9999-12-31 23:59:59"}};
    const auto detail = CouponDetail::couponDetailWithdic(coupon);
    ASSERT_NE(detail, nullptr);
    // A year-9999 end date lies past the date type, so it reads as Date::max() and the remaining
    // days stay above 200 years.
    EXPECT_EQ(detail->endDate, Date::max());
    EXPECT_GT(detail->remainday, 365 * 200);

    const Json prefer = {{"info", Json::array({Json{{"begindate", "0001-01-01 00:00:00"},
                                                    {"enddate", "9999-01-01 00:00:00"}}})}};
    const auto list = MyPreferInfo::preferListWithDic(prefer);
    ASSERT_TRUE(list && list->size() == 1);
    // The two ends are handled differently: the year-0001 begin date gives no date, while the
    // year-9999 end date still reads as Date::max().
    EXPECT_FALSE(list->front()->beginDate);
    EXPECT_EQ(list->front()->endDate, Date::max());
}
