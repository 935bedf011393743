/*
 * Tests the chat kit's round trip through app links. A send succeeds only after registerApp with a
 * non-empty id and while the chat app counts as installed. Every send attempt is recorded with an
 * accepted flag. An accepted request can be answered once as a link back into the app, and
 * handleOpenURL turns such a link into exactly one delegate call. Links built by deliverRequest
 * carry requests from the chat app to onReq instead of onResp.
 */
#include <memory>
#include <vector>

#include "platform/kits/ChatKit.h"
#include "support/QuorviTest.h"

using namespace platform;

namespace {

struct Listener : ChatKitDelegate {
    std::vector<ChatRequest> requests;
    std::vector<ChatResponse> responses;
    void onReq(const ChatRequest& request) override { requests.push_back(request); }
    void onResp(const ChatResponse& response) override { responses.push_back(response); }
};

// Builds a text message request for the given scene.
ChatSendMessageRequest text(const std::string& words, int scene) {
    ChatSendMessageRequest request;
    request.text = words;
    request.scene = scene;
    return request;
}


class ChatKitTest : public QuorviTest {
  protected:
    ChatKit& kit = ChatKit::shared();
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
};

TEST_F(ChatKitTest, MessagesGoOutOnlyWhenRegisteredAndInstalled) {
    // Before registration the send fails, but it is still recorded, as sent[0] shows below.
    EXPECT_FALSE(kit.sendReq(text("a", kChatSceneSession)));
    EXPECT_FALSE(kit.registerApp(""));
    ASSERT_TRUE(kit.registerApp("qv0123456789abcdef"));
    kit.setAppInstalled(false);
    EXPECT_FALSE(kit.sendReq(text("b", kChatSceneSession)));
    kit.setAppInstalled(true);
    EXPECT_TRUE(kit.sendReq(text("c", kChatSceneTimeline)));

    // All three attempts are listed in call order, the refused ones included.
    auto sent = kit.sentRequests();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_FALSE(sent[0].accepted);
    EXPECT_FALSE(sent[1].accepted);
    EXPECT_TRUE(sent[2].accepted);
    EXPECT_EQ(sent[2].request.scene, kChatSceneTimeline);
    EXPECT_EQ(kit.answerSend(sent[1].id, kChatResultSuccess), "") << "a refused message gets no answer";
}

TEST_F(ChatKitTest, AnswerComesBackThroughTheAppsLinkOnce) {
    kit.registerApp("qv0123456789abcdef");
    kit.sendReq(text("hi", kChatSceneSession));
    int id = kit.sentRequests()[0].id;

    std::string link = kit.answerSend(id, kChatResultCancelled);
    // rfind from position 0 checks that the link starts with the registered id followed by "://".
    ASSERT_EQ(link.rfind("qv0123456789abcdef://", 0), 0u) << link;
    EXPECT_EQ(kit.answerSend(id, kChatResultSuccess), "") << "answered once";

    // A link that does not use the registered id as its scheme is refused and reaches no delegate.
    EXPECT_FALSE(kit.handleOpenURL("http://m.example/tuan/1.html", listener));
    EXPECT_TRUE(kit.handleOpenURL(link, listener));
    EXPECT_FALSE(kit.handleOpenURL(link, listener)) << "a link acts once";
    ASSERT_EQ(listener->responses.size(), 1u);
    EXPECT_EQ(listener->responses[0].kind, ChatResponse::Kind::SendMessage);
    EXPECT_EQ(listener->responses[0].errorCode, kChatResultCancelled);
    // The answer is also stored on the sent record.
    EXPECT_EQ(kit.sentRequests()[0].answer, kChatResultCancelled);
}

TEST_F(ChatKitTest, RequestsFromTheChatAppReachTheDelegate) {
    kit.registerApp("qv0123456789abcdef");
    ChatRequest show;
    show.kind = ChatRequest::Kind::ShowMessage;
    show.message.title = "标题";
    show.message.extInfo = "extra";
    // The returned link is handled below like any link opened from outside.
    std::string link = kit.deliverRequest(show);

    EXPECT_TRUE(kit.handleOpenURL(link, listener));
    ASSERT_EQ(listener->requests.size(), 1u);
    EXPECT_EQ(listener->requests[0].kind, ChatRequest::Kind::ShowMessage);
    EXPECT_EQ(listener->requests[0].message.title, "标题");
    // A request link calls onReq only, never onResp.
    EXPECT_TRUE(listener->responses.empty());
}

}  // namespace
