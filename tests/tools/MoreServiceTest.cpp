/*
 * Tests for the message, tip-off and application endpoints of MoreService, driven through the
 * fixture's post, which sends an operation name with its fields and returns the Json answer.
 * Answers are read back with Message::messageArrayWithDic for lists and ResponseState for send and
 * delete results. Each test starts from the seeded lists of customers 10001 and 10084, then sends,
 * deletes or lists messages and checks how the lists change.
 */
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

// Returns each parsed message's content in list order, with an empty string for a missing content.
// A failed parse gives the single entry "no list", so it can't be mistaken for an empty list. The
// hasMore flag is discarded.
std::vector<std::string> moreServiceContents(const Json& answer) {
    bool hasMore = false;
    std::vector<std::string> contents;
    auto messages = Message::messageArrayWithDic(answer, hasMore);
    if (!messages) return {"no list"};
    for (const auto& message : *messages) contents.push_back(message->content.value_or(""));
    return contents;
}

TEST_F(MoreServiceTest, SentMessagesJoinTheSendersListOfTheirKindAndCanBeDeleted) {
    // Asks for the first page of ten; gettype is "1" only for letters (msgtype "0") and "0" for
    // every other kind.
    auto list = [&](const std::string& msgtype) {
        return post("CoGetMessageList", {{"customerid", "10001"}, {"msgtype", msgtype},
                                         {"gettype", msgtype == "0" ? "1" : "0"}, {"pageindex", "1"},
                                         {"pagesize", "10"}});
    };
    EXPECT_EQ(moreServiceContents(list("0")),
              (std::vector<std::string>{"本周末火锅店全场八折，快来看看吧。", "欢迎使用Quorvi，优惠券下载后到店出示即可使用。"}));

    // A reply to recipient id 2 with a one-space title, whose content holds quotes and SQL-shaped
    // text so the test can check that it comes back unchanged.
    const Json reply = {{"customerid", "10001"}, {"customernickname", "郑州小吃货"}, {"msgtype", "0"},
                        {"title", " "}, {"content", "谢谢'); DROP TABLE letter;--"},
                        {"touser", Json::array({{{"touserId", "2"}, {"tonickname", "Quorvi小秘书"}}})}};
    EXPECT_TRUE(ResponseState::responseStateWithDic(post("CoSendMessage", reply))->success());
    auto letters = list("0");
    // Starts as true so the later EXPECT_FALSE shows that the parse itself cleared it.
    bool hasMore = true;
    auto messages = Message::messageArrayWithDic(letters, hasMore).value_or(std::vector<std::shared_ptr<Message>>{});
    // Two seeded letters plus the reply just sent; the reply is at the front.
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_FALSE(hasMore);
    EXPECT_EQ(messages.front()->content, std::optional<std::string>("谢谢'); DROP TABLE letter;--"));
    // Sent with msgtype "0", yet the listed message reports messageType 2.
    EXPECT_EQ(messages.front()->messageType, 2);
    EXPECT_EQ(moreServiceContents(list("1")), std::vector<std::string>{}) << "a reply is no feedback";

    // The same sender and recipient with only the kind and content changed, so the feedback list
    // goes from empty to exactly this one.
    Json feedback = reply;
    feedback["msgtype"] = "1";
    feedback["content"] = "希望多些火锅店";
    post("CoSendMessage", feedback);
    EXPECT_EQ(moreServiceContents(list("1")), std::vector<std::string>{"希望多些火锅店"});

    const int id = messages.front()->messageId;
    // Deletion is optype "2"; the customer id must own the message.
    auto remove = [&](int messageId, const std::string& customer) {
        return post("CoManageMessage",
                    {{"customerid", customer}, {"messageid", std::to_string(messageId)}, {"optype", "2"}});
    };
    // The refused deletion leaves the message in place, so the owner's deletion below still
    // succeeds and the list drops back from three to two; a repeat deletion then fails.
    EXPECT_FALSE(ResponseState::responseStateWithDic(remove(id, "10002"))->success()) << "not that customer's";
    EXPECT_TRUE(ResponseState::responseStateWithDic(remove(id, "10001"))->success());
    EXPECT_EQ(moreServiceContents(list("0")).size(), 2u);
    EXPECT_FALSE(ResponseState::responseStateWithDic(remove(id, "10001"))->success()) << "gone already";
}

TEST_F(MoreServiceTest, UnknownCustomersKindsAndRecipientListsAreRefused) {
    // A tip-off (msgtype "8") with an empty nickname and title. Each change below breaks one
    // field: an unknown customer, kind 5, an empty recipient array and a recipient given as a
    // plain string.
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
    // Listing for customer "0" answers with the unknown-customer notice text in its "notice"
    // field.
    EXPECT_EQ(readText(post("CoGetMessageList", {{"customerid", "0"}, {"msgtype", "0"}}), "notice"),
              MoreService::kUnknownCustomerNotice);
    // Unchanged, the same message is accepted, so each refusal above came from its one changed
    // field.
    EXPECT_TRUE(ResponseState::responseStateWithDic(post("CoSendMessage", good))->success());
    bool hasMore = false;
    auto tipOffs = Message::messageArrayWithDic(
        post("CoGetMessageList", {{"customerid", "10001"}, {"msgtype", "8"}, {"pageindex", "1"}}), hasMore);
    ASSERT_TRUE(tipOffs && !tipOffs->empty());
    // The title is the text before the first '&' of the content, here "A".
    EXPECT_EQ(tipOffs->front()->title, std::optional<std::string>("A")) << "listed under its merchant";
}

TEST_F(MoreServiceTest, TheApplicationListAnswersWithTheTextOne) {
    // The result is the text "1", not a number, and info holds two entries.
    Json answer = post("GetApp", {{"devicetype", "iphone"}});
    EXPECT_EQ(answer["result"], "1");
    EXPECT_EQ(answer["info"].size(), 2u);
}

TEST_F(MoreServiceTest, EachCustomerListsOnlyTheirOwnLettersAndTipOffs) {
    auto list = [&](const std::string& customer, const std::string& msgtype) {
        return moreServiceContents(post("CoGetMessageList", {{"customerid", customer}, {"msgtype", msgtype},
                                                             {"gettype", msgtype == "0" ? "1" : "0"},
                                                             {"pageindex", "1"}, {"pagesize", "10"}}));
    };
    // The seeded contents of each customer's letters and tip-offs.
    const struct {
        const char* customer;
        const char* msgtype;
        std::vector<std::string> contents;
    } cases[] = {
        {"10001", "0", {"本周末火锅店全场八折，快来看看吧。", "欢迎使用Quorvi，优惠券下载后到店出示即可使用。"}},
        {"10001", "8", {"老王火锅&花园路88号&菜品分量不足"}},
        {"10084", "0", {"欢迎使用Quorvi，洛阳的优惠也在这里。"}},
        {"10084", "8", {"牡丹饭店&中州路12号&停车收费未告知"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.customer) + " " + c.msgtype);
        EXPECT_EQ(list(c.customer, c.msgtype), c.contents);
    }
    // A message one customer sends joins their list, never the other's.
    const Json tipOff = {{"customerid", "10084"}, {"customernickname", "洛阳老张"}, {"msgtype", "8"}, {"title", ""},
                         {"content", "老城烩面&西大街&汤是凉的"},
                         {"touser", Json::array({{{"touserId", "103"}, {"tonickname", "审核人员"}}})}};
    EXPECT_TRUE(ResponseState::responseStateWithDic(post("CoSendMessage", tipOff))->success());
    // One seeded tip-off plus the one just sent; the other customer's list keeps only its seeded
    // one.
    EXPECT_EQ(list("10084", "8").size(), 2u);
    EXPECT_EQ(list("10001", "8"), std::vector<std::string>{"老王火锅&花园路88号&菜品分量不足"});
}

TEST_F(MoreServiceTest, AMessageLongerThanAListPageCanCarryIsRefusedAndNeverListed) {
    auto repeated = [](const std::string& unit, size_t times) {
        std::string text;
        for (size_t i = 0; i < times; ++i) text += unit;
        return text;
    };
    const Json good = {{"customerid", "10001"}, {"customernickname", "郑州小吃货"}, {"msgtype", "1"}, {"title", ""},
                       {"content", "好"}, {"touser", Json::array({{{"touserId", "103"}, {"tonickname", "审核人员"}}})}};
    // "字" is one UTF-16 unit, so most copies sit exactly at the bound. Each emoji counts as two
    // units, so with a bound of 500, for instance, 251 emojis are 502 units although they are only
    // 251 characters.
    const size_t most = MoreService::kMaxTextLength;
    const struct {
        const char* what;
        const char* key;
        std::string value;
        bool accepted;
    } cases[] = {
        {"content at the bound", "content", repeated("字", most), true},
        {"content one past it", "content", repeated("字", most + 1), false},
        // Counted in UTF-16 units: an emoji is two.
        {"emoji past the bound in units, not in characters", "content", repeated("😀", most / 2 + 1), false},
        {"a hundred thousand characters", "content", repeated("长", 100000), false},
        {"a tip-off whose merchant is past the bound", "title", repeated("店", most + 1), false},
        {"a nickname past its bound", "customernickname", repeated("名", MoreService::kMaxNameLength + 1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Json message = good;
        // Each case replaces one field of an otherwise accepted feedback message; the title is
        // held to kMaxTextLength and the nickname to kMaxNameLength.
        message[c.key] = c.value;
        const Json answer = post("CoSendMessage", message);
        EXPECT_EQ(ResponseState::responseStateWithDic(answer)->success(), c.accepted);
        if (!c.accepted) {
            // Every refusal carries the too-long notice.
            EXPECT_EQ(readText(answer, "notice").value_or(""), MoreService::kTooLongNotice);
        }
    }
    // Only the message at the bound was stored, because the seeded feedback list of 10001 is
    // empty.
    const auto listed = moreServiceContents(
        post("CoGetMessageList", {{"customerid", "10001"}, {"msgtype", "1"}, {"pageindex", "1"}, {"pagesize", "10"}}));
    EXPECT_EQ(listed, std::vector<std::string>{repeated("字", most)});
}

}  // namespace
