/*
 * Checks how LoginInfo reads the login answer. Ids and counts are parsed from text, and text
 * fields accept numbers. levelString is derived from customerlevel through a fixed table. Input
 * that is not an object gives nullptr here and also from ConsumerInfo.
 */
#include <gtest/gtest.h>

#include "model/ConsumerInfo.h"
#include "model/LoginInfo.h"

using namespace quorvi;
using platform::Json;

TEST(LoginInfoTest, ReadsTheLoginAnswer) {
    const Json answer =
        Json::parse(R"({"result":"1","notice":"","customerid":"1024","loginname":"13800000000",
        "nickname":"阿明","sex":1,"password":"x1","mobileprovincecode":"00016","mobilecitycode":"00160100",
        "customerlevel":2,"honorscore":"35","letternum":3,"provincecode":16,"citycode":"00160100"})");
    const auto info = LoginInfo::loginInfoWithdic(answer);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->customerId, 1024);
    EXPECT_EQ(info->loginName, "13800000000");
    EXPECT_EQ(info->nickName, "阿明");
    EXPECT_EQ(info->gender, 1);
    EXPECT_EQ(info->passWord, "x1");
    EXPECT_EQ(info->mobileProvincecode, "00016");
    EXPECT_EQ(info->mobileCitycode, "00160100");
    EXPECT_EQ(info->customerLevel, 2);
    // The level name follows from customerlevel 2 through the table exercised in LevelNames.
    EXPECT_EQ(info->levelString, "Level2");
    EXPECT_EQ(info->honorScore, 35);
    EXPECT_EQ(info->letterNum, 3);
    // The code is parsed from text here: the answer sends "35" as text and the member holds the
    // number.
    EXPECT_EQ(info->provinceCode, "16");  // a number under a text key becomes its decimal text
    EXPECT_EQ(info->cityCode, "00160100");
    EXPECT_EQ(info->phonenum, std::nullopt) << "the login screens set it, never the answer";
}

TEST(LoginInfoTest, LevelNames) {
    // Only single-bit levels have names: 0 is unrestricted, and 1, 2, 4 and 8 map to Level1 to
    // Level4. The values 3 (two bits), 16 and -1 give no name. The text "4" is parsed as 4, and a
    // null level reads like 0.
    const std::pair<Json, std::optional<std::string>> cases[] = {
        {0, "无限制"},     {1, "Level1"},      {2, "Level2"},      {4, "Level3"},   {8, "Level4"},
        {3, std::nullopt}, {16, std::nullopt}, {-1, std::nullopt}, {"4", "Level3"}, {Json(), "无限制"},
    };
    for (const auto& [level, name] : cases) {
        const auto info = LoginInfo::initWithDic(Json{{"customerlevel", level}});
        EXPECT_EQ(info->levelString, name) << level.dump();
    }
}

TEST(LoginInfoTest, NothingForNonObjects) {
    for (const Json& notObject : {Json(), Json("x"), Json::array({Json::object()}), Json(1)}) {
        EXPECT_EQ(LoginInfo::loginInfoWithdic(notObject), nullptr) << notObject.dump();
        EXPECT_EQ(ConsumerInfo::initWithDic(notObject), nullptr) << notObject.dump();
    }
    // An empty object still builds a record, with customerId 0 and the level-0 name.
    const auto empty = LoginInfo::loginInfoWithdic(Json::object());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->customerId, 0);
    EXPECT_EQ(empty->levelString, "无限制");
}
