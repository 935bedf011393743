/*
 * Tests the application list parser: objects under info become entries, a string appid such as "3"
 * becomes an integer, absent text fields stay empty, and non-object items like 5 are skipped.
 */
#include <gtest/gtest.h>

#include "model/APPInfo.h"

using namespace quorvi;
using platform::Json;

TEST(APPInfoTest, ReadsTheApplications) {
    const auto apps = APPInfo::appArrayWithDic(Json::parse(R"({"info": [
        {"appid": "3", "name": "读书", "icon": "i.png", "url": "http://a"}, 5, {"appid": 4}
    ]})"));
    ASSERT_TRUE(apps);
    ASSERT_EQ(apps->size(), 2u);
    EXPECT_EQ((*apps)[0]->appid, 3);
    EXPECT_EQ((*apps)[0]->name, "读书");
    EXPECT_EQ((*apps)[0]->icon, "i.png");
    EXPECT_EQ((*apps)[0]->url, "http://a");
    EXPECT_EQ((*apps)[1]->appid, 4);
    EXPECT_FALSE((*apps)[1]->name);
}

TEST(APPInfoTest, NoInfoIsAnEmptyListButAListAnswerGivesNothing) {
    struct Case {
        const char* answer;
        int count;  // -1: nothing
    };
    // A missing or null info, or an empty array, gives an empty list; an answer that is itself an
    // array, or whose info is a string or a single object, gives no list at all.
    const Case cases[] = {
        {R"({"result": 1})", 0},   {R"({"info": null})", 0}, {R"({"info": []})", 0},
        {R"([{"appid": 1}])", -1}, {R"({"info": "x"})", -1}, {R"({"info": {"appid": 1}})", -1},
    };
    for (const Case& c : cases) {
        const auto apps = APPInfo::appArrayWithDic(Json::parse(c.answer));
        EXPECT_EQ(apps ? static_cast<int>(apps->size()) : -1, c.count) << c.answer;
    }
    // A null document yields no single entry either.
    EXPECT_FALSE(APPInfo::initWithDic(Json()));
}
