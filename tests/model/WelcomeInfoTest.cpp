/*
 * Checks that welcomeInfoWithDic takes imageUrl from "imageurl", leaves it unset when the key is
 * missing, and still returns an object for a null answer.
 */
#include <gtest/gtest.h>

#include "model/WelcomeInfo.h"

using namespace quorvi;
using platform::Json;

TEST(WelcomeInfoTest, ReadsThePicture) {
    EXPECT_EQ(WelcomeInfo::welcomeInfoWithDic(Json{{"imageurl", "http://i/w.jpg"}})->imageUrl,
              "http://i/w.jpg");
    EXPECT_EQ(WelcomeInfo::welcomeInfoWithDic(Json{{"result", 1}})->imageUrl, std::nullopt);
    EXPECT_NE(WelcomeInfo::welcomeInfoWithDic(Json()), nullptr);
}
