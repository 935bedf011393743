#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MoreService.h"
#include "PlatformServerTest.h"
#include "model/Message.h"
#include "model/RecordReader.h"
#include "model/ResponseState.h"

using namespace quorvi;
using platform::Json;

namespace {

using MoreServiceTest = PlatformServerTest;

std::vector<std::string> moreServiceContents(const Json& answer) {
    bool hasMore = false;
    std::vector<std::string> contents;
    auto messages = Message::messageArrayWithDic(answer, hasMore);
    if (!messages) return {"no list"};
    for (const auto& message : *messages) contents.push_back(message->content.value_or(""));
    return contents;
}

TEST_F(MoreServiceTest, SentMessagesJoinTheSendersListOfTheirKindAndCanBeDeleted) {
    auto list = [&](const std::string& msgtype) {
        return post("CoGetMessageList", {{"customerid", "10001"}, {"msgtype", msgtype},
                                         {"gettype", msgtype == "0" ? "1" : "0"}, {"pageindex", "1"},
                                         {"pagesize", "10"}});
    };
    EXPECT_EQ(moreServiceContents(list("0")),
              (std::vector<std::string>{"本周末火锅店全场八折，快来看看吧。", "欢迎使用Quorvi，优惠券下载后到店出示即可使用。"}));

    const Json reply = {{"customerid", "10001"}, {"customernickname", "郑州小吃货"}, {"msgtype", "0"},
                        {"title", " "}, {"content", "谢谢'); DROP TABLE letter;--"},
                        {"touser", Json::array({{{"touserId", "2"}, {"tonickname", "Quorvi小秘书"}}})}};
    EXPECT_TRUE(ResponseState::responseStateWithDic(post("CoSendMessage", reply))->success());
    auto letters = list("0");
    bool hasMore = true;
    auto messages = Message::messageArrayWithDic(letters, hasMore).value_or(std::vector<std::shared_ptr<Message>>{});
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_FALSE(hasMore);
    EXPECT_EQ(messages.front()->content, std::optional<std::string>("谢谢'); DROP TABLE letter;--"));
    EXPECT_EQ(messages.front()->messageType, 2);
    EXPECT_EQ(moreServiceContents(list("1")), std::vector<std::string>{}) << "a reply is no feedback";

    Json feedback = reply;
    feedback["msgtype"] = "1";
    feedback["content"] = "希望多些火锅店";
    post("CoSendMessage", feedback);
    EXPECT_EQ(moreServiceContents(list("1")), std::vector<std::string>{"希望多些火锅店"});

    const int id = messages.front()->messageId;
    auto remove = [&](int messageId, const std::string& customer) {
        return post("CoManageMessage",
                    {{"customerid", customer}, {"messageid", std::to_string(messageId)}, {"optype", "2"}});
    };
    EXPECT_FALSE(ResponseState::responseStateWithDic(remove(id, "10002"))->success()) << "not that customer's";
    EXPECT_TRUE(ResponseState::responseStateWithDic(remove(id, "10001"))->success());
    EXPECT_EQ(moreServiceContents(list("0")).size(), 2u);
    EXPECT_FALSE(ResponseState::responseStateWithDic(remove(id, "10001"))->success()) << "gone already";
}

TEST_F(MoreServiceTest, UnknownCustomersKindsAndRecipientListsAreRefused) {
    const Json good = {{"customerid", "10001"}, {"customernickname", ""}, {"msgtype", "8"}, {"title", ""},
                       {"content", "A&B&C"}, {"touser", Json::array({{{"touserId", "103"}, {"tonickname", "审核人员"}}})}};
    std::vector<Json> refusals;
    const std::vector<std::pair<const char*, Json>> changes = {
        {"customerid", "99999"}, {"msgtype", "5"}, {"touser", Json::array()}, {"touser", "103"}};
    for (const auto& change : changes) {
        Json bad = good;
        bad[change.first] = change.second;
        refusals.push_back(bad);
    }
    for (const Json& bad : refusals) {
        SCOPED_TRACE(bad.dump());
        EXPECT_FALSE(ResponseState::responseStateWithDic(post("CoSendMessage", bad))->success());
    }
    EXPECT_EQ(readText(post("CoGetMessageList", {{"customerid", "0"}, {"msgtype", "0"}}), "notice"),
              MoreService::kUnknownCustomerNotice);
    EXPECT_TRUE(ResponseState::responseStateWithDic(post("CoSendMessage", good))->success());
    bool hasMore = false;
    auto tipOffs = Message::messageArrayWithDic(
        post("CoGetMessageList", {{"customerid", "10001"}, {"msgtype", "8"}, {"pageindex", "1"}}), hasMore);
    ASSERT_TRUE(tipOffs && !tipOffs->empty());
    EXPECT_EQ(tipOffs->front()->title, std::optional<std::string>("A")) << "listed under its merchant";
}

TEST_F(MoreServiceTest, TheApplicationListAnswersWithTheTextOne) {
    Json answer = post("GetApp", {{"devicetype", "iphone"}});
    EXPECT_EQ(answer["result"], "1");
    EXPECT_EQ(answer["info"].size(), 2u);
}

}  // namespace
