/*
 * Checks how Message reads a single message. messageId is parsed from text, the "isread" text
 * becomes a bool, an empty iconurl reads as no avatar, and only the camel-case "messageType" key
 * is read. messageArrayWithDic also reports "hasmore" through a reference argument, which it
 * changes only when "info" is an array.
 */
#include <gtest/gtest.h>

#include "model/Message.h"

using namespace quorvi;
using platform::Json;

TEST(MessageTest, ReadsAMessage) {
    const auto message = Message::initWithDic(Json::parse(R"({
        "msgid": "42", "title": "通知", "content": "内容", "nickname": "客服", "iconurl": "a.png",
        "messageType": 2, "isread": "true", "status": 1, "addtime": "2014-05-01 10:20:30"
    })"));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->messageId, 42);
    EXPECT_EQ(message->title, "通知");
    EXPECT_EQ(message->content, "内容");
    EXPECT_EQ(message->nickName, "客服");
    EXPECT_EQ(message->avatarURL, "a.png");
    EXPECT_EQ(message->messageType, 2);
    EXPECT_TRUE(message->read);
    EXPECT_EQ(message->status, 1);
    EXPECT_EQ(message->addTime, "2014-05-01 10:20:30");
    // A bare string yields no message.
    EXPECT_FALSE(Message::initWithDic(Json("msgid")));
}

TEST(MessageTest, EmptyAvatarAndLowerCaseTypeReadAsNothing) {
    const auto message = Message::initWithDic(Json::parse(R"({"iconurl": "", "messagetype": 3})"));
    ASSERT_TRUE(message);
    EXPECT_FALSE(message->avatarURL);
    // The lower-case "messagetype" key is not read, so the type keeps its zero default.
    EXPECT_EQ(message->messageType, 0);
}

TEST(MessageTest, FlagIsSetOnlyWhenAListCame) {
    struct Case {
        const char* answer;
        bool before;
        bool after;
        int count;  // -1: no list
    };
    // Only the lower-case "hasmore" key sets the flag, and the text "1" counts as true. An array
    // "info" with no "hasmore" sets the flag to false. A missing, object or null "info", or an
    // answer that is itself an array, returns no list and leaves the flag as it was. In the second
    // case the items 2 and "x" are skipped, leaving 2 messages.
    const Case cases[] = {
        {R"({"hasMore": true, "hasmore": false, "info": [{"msgid": 1}]})", true, false, 1},
        {R"({"hasmore": "1", "info": [{"msgid": 1}, 2, "x", {"msgid": 3}]})", false, true, 2},
        {R"({"info": []})", true, false, 0},
        {R"({"hasmore": 1})", false, false, -1},
        {R"({"hasmore": 1, "info": {"msgid": 1}})", false, false, -1},
        {R"({"hasmore": 0, "info": null})", true, true, -1},
        {R"([{"hasmore": 1, "info": []}])", false, false, -1},
    };
    for (const Case& c : cases) {
        bool hasMore = c.before;
        const auto messages = Message::messageArrayWithDic(Json::parse(c.answer), hasMore);
        EXPECT_EQ(hasMore, c.after) << c.answer;
        EXPECT_EQ(messages ? static_cast<int>(messages->size()) : -1, c.count) << c.answer;
    }
}
