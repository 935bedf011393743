/*
 * Tests versonInfoWithdic: "result" is read as an int, "notice" as text, and the update facts come
 * only from the first item of an "info" array when that item is an object.
 */
#include <gtest/gtest.h>

#include "model/VersonInfo.h"

using namespace quorvi;
using platform::Json;

TEST(VersonInfoTest, ReadsTheResultAsAnIntAndTheFirstInfoItem) {
    const auto info = VersonInfo::versonInfoWithdic(Json::parse(R"({
        "result": "1", "notice": "有新版本",
        "info": [{"enable": "true", "updateurl": "http://dl/app", "updatenote": "修复"}, {"enable": 0}]
    })"));
    ASSERT_TRUE(info);
    // The text "1" reads as the int 1.
    EXPECT_EQ(info->result, 1);
    EXPECT_EQ(info->notice, "有新版本");
    // enable accepts the text "true"; the second info item, with enable 0, is ignored.
    EXPECT_TRUE(info->enable);
    EXPECT_EQ(info->updateurl, "http://dl/app");
    EXPECT_EQ(info->updatenote, "修复");

    // "true" is true for the answer state but 0 as an int.
    EXPECT_EQ(VersonInfo::versonInfoWithdic({{"result", "true"}})->result, 0);
    EXPECT_EQ(VersonInfo::versonInfoWithdic({{"result", 1}})->result, 1);
    // A non-object answer gives no info.
    EXPECT_FALSE(VersonInfo::versonInfoWithdic(Json::array({Json::object()})));
}

TEST(VersonInfoTest, AMissingEmptyOrMalformedInfoGivesNoVersionFacts) {
    // Each case leaves enable false and both texts unset: no info, an empty array, null, a string,
    // an object instead of an array, a non-object first item even with an object after it, and a
    // null first item.
    for (const char* answer :
         {R"({"result": 1})", R"({"result": 1, "info": []})", R"({"result": 1, "info": null})",
          R"({"result": 1, "info": "enable"})", R"({"result": 1, "info": {"enable": 1, "updateurl": "u"}})",
          R"({"result": 1, "info": ["x", {"enable": 1}]})", R"({"result": 1, "info": [null]})"}) {
        const auto info = VersonInfo::versonInfoWithdic(Json::parse(answer));
        ASSERT_TRUE(info) << answer;
        EXPECT_EQ(info->result, 1) << answer;
        EXPECT_FALSE(info->enable) << answer;
        EXPECT_FALSE(info->updateurl) << answer;
        EXPECT_FALSE(info->updatenote) << answer;
    }
}
