/*
 * Exercises the application delegate's chat sharing through ChatKit: texts and media messages sent
 * to the chosen scene, the alert shown for a send result, and the alerts shown for requests the
 * chat application opens into the app. SetUp installs a fresh AppDelegate as the shared
 * application's delegate and registers the deployment's chat app id with the kit. The kit records
 * every send request, so the helpers read the last one or answer it with a result link that goes
 * back through the application. Alerts are found by filtering PopupRegistry's shown popups down to
 * AlertView.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/kits/ChatKit.h"
#include "platform/kits/WebImageCache.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/PopupRegistry.h"
#include "service/Deployment.h"
#include "shell/AppDelegate.h"
#include "shell/ChatPlatform.h"
#include "shell/PushRouter.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;

namespace {

class ChatPlatformTest : public QuorviTest {
  protected:
    void SetUp() override {
        QuorviTest::SetUp();
        app = std::make_shared<AppDelegate>();
        Application::sharedApplication().setDelegate(app);
        ChatKit::shared().registerApp(std::string(deployment::kChatAppId));
    }
    void TearDown() override {
        app.reset();
        QuorviTest::TearDown();
    }

    static ChatSendMessageRequest lastSent() {
        auto sent = ChatKit::shared().sentRequests();
        // With nothing sent, a default-built request is returned, so field checks fail cleanly
        // instead of reading past an empty list.
        return sent.empty() ? ChatSendMessageRequest{} : sent.back().request;
    }

    // The chat application's answer to the last message, opened back into the app.
    static bool answerLastSend(int code) {
        // Needs at least one recorded send. The kit's answer link is opened as coming from the
        // chat application, and the return value tells whether the app handled it.
        std::string link = ChatKit::shared().answerSend(ChatKit::shared().sentRequests().back().id, code);
        return Application::sharedApplication().openIncomingURL(link, PushRouter::kChatApplication);
    }

    static std::vector<std::shared_ptr<AlertView>> alerts() {
        std::vector<std::shared_ptr<AlertView>> shown;
        for (const auto& popup : PopupRegistry::shown()) {
            if (auto alert = std::dynamic_pointer_cast<AlertView>(popup)) shown.push_back(alert);
        }
        return shown;
    }

    std::shared_ptr<AppDelegate> app;
};

TEST_F(ChatPlatformTest, TextsGoToTheSceneLastChosen) {
    // A new delegate starts on the session scene.
    EXPECT_EQ(app->scene(), kChatSceneSession);
    app->sendTextContent("好店推荐");
    EXPECT_TRUE(lastSent().textOnly);
    EXPECT_EQ(lastSent().text, "好店推荐");
    EXPECT_EQ(lastSent().scene, kChatSceneSession);

    // The chosen scene stays in force for every later send until another is chosen.
    app->setScene(kChatSceneTimeline);
    app->sendTextContent("第一条");
    app->sendTextContent("第二条");
    auto sent = ChatKit::shared().sentRequests();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1].request.scene, kChatSceneTimeline);
    EXPECT_EQ(sent[2].request.scene, kChatSceneTimeline) << "kept until the next choice";
    EXPECT_TRUE(sent[2].accepted);
}

TEST_F(ChatPlatformTest, OnlyASuccessfulSendIsAnnounced) {
    struct Case {
        int code;
        bool announced;
    } cases[] = {{kChatResultSuccess, true}, {kChatResultCancelled, false}, {kChatResultFailed, false}};
    // Only a success code produces an alert. It is tapped and the dismiss animation run out, so
    // the next case starts with no alerts on screen.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        app->sendTextContent("分享");
        EXPECT_TRUE(answerLastSend(c.code)) << "the kit takes its own link";
        auto shown = alerts();
        ASSERT_EQ(shown.size(), c.announced ? 1u : 0u);
        if (!c.announced) continue;
        EXPECT_EQ(shown[0]->title(), "发送消息结果");
        EXPECT_EQ(shown[0]->message(), "发送成功!");
        EXPECT_EQ(shown[0]->numberOfButtons(), 1);
        EXPECT_EQ(shown[0]->buttonTitleAtIndex(0), "确定");
        shown[0]->tapButtonAtIndex(0);
        advance(AlertView::kDismissDuration);
        EXPECT_TRUE(alerts().empty());
    }
}

TEST_F(ChatPlatformTest, RequestsOfTheChatApplicationAreShown) {
    // A show-message request carries a title, a description and extra info. The alert lists each
    // one followed by " \n", then the thumbnail size in bytes (0 here, since none is given), then
    // a blank line.
    ChatRequest show{ChatRequest::Kind::ShowMessage, {}};
    show.message.title = "周末特惠";
    show.message.description = "全场五折";
    show.message.extInfo = "id=42";
    struct Case {
        ChatRequest request;
        std::string title;
        std::string message;
        // Only the get-message alert carries a tag; the others keep 0.
        int tag;
    } cases[] = {
        {{ChatRequest::Kind::GetMessage, {}},
         "微信请求App提供内容",
         "微信请求App提供内容，App需要用获取消息的应答把内容回传给微信",
         ChatPlatform::kGetMessageAlertTag},
        {show, "微信请求App显示内容",
         "标题：周末特惠 \n内容：全场五折 \n附带信息：id=42 \n缩略图:0 bytes\n\n", 0},
        {{ChatRequest::Kind::LaunchFromChat, {}}, "从微信启动", "这是从微信启动的消息", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        std::string link = ChatKit::shared().deliverRequest(c.request);
        // Older systems hand links over without their source.
        EXPECT_TRUE(app->handleOpenURL(Application::sharedApplication(), link));
        auto shown = alerts();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->title(), c.title);
        EXPECT_EQ(shown[0]->message(), c.message);
        EXPECT_EQ(shown[0]->tag(), c.tag);
        EXPECT_EQ(shown[0]->buttonTitleAtIndex(0), "OK");
        // Dismissed so the next case finds a single alert.
        shown[0]->dismiss();
    }
    EXPECT_TRUE(ChatKit::shared().sentRequests().empty()) << "nothing is answered";
    // A link that is not the chat kit's is refused.
    EXPECT_FALSE(app->handleOpenURL(Application::sharedApplication(), "http://www.quorvi.test/tuan/1.html"));
}

TEST_F(ChatPlatformTest, WebPagesAndAppContentAreMediaMessages) {
    const std::string picture = "http://img.quorvi.test/p/1.jpg";
    // The picture is put in the image cache under its URL, so the send finds its thumbnail there.
    // The 440 by 240 image arrives as a 220 by 160 JPEG thumbnail.
    WebImageCache::shared().storeImage(Image::filled({440, 240}, Color::red()), {}, picture);
    app->setScene(kChatSceneTimeline);
    app->sendContent({{"imageUrl", picture},
                      {"title", "海鲜自助"},
                      {"contentUrl", "http://m.quorvi.test/tuan/9.html"},
                      {"description", "双人套餐"}});
    auto page = lastSent();
    EXPECT_FALSE(page.textOnly);
    EXPECT_EQ(page.scene, kChatSceneTimeline);
    EXPECT_EQ(page.message.title, "海鲜自助");
    EXPECT_EQ(page.message.description, "双人套餐");
    EXPECT_EQ(page.message.webpageUrl, "http://m.quorvi.test/tuan/9.html");
    auto thumb = Image::fromData(page.message.thumbData);
    ASSERT_TRUE(thumb) << "a JPEG thumbnail";
    EXPECT_EQ(thumb->pixelWidth(), 220);
    EXPECT_EQ(thumb->pixelHeight(), 160);

    Json content = {{"title", "邀请"}, {"description", "一起来"}, {"image", "icon.png"}};
    app->setScene(kChatSceneSession);
    // App content goes to the session scene as a media message that links to the mobile site. The
    // timeline gets a plain text made of the description. Scene 5 matches neither, so nothing is
    // sent and the count stays at 3.
    app->sendAppContent(content);
    auto appContent = lastSent();
    EXPECT_FALSE(appContent.textOnly);
    EXPECT_EQ(appContent.message.appUrl, deployment::kMobileSiteUrl);
    EXPECT_EQ(appContent.message.title, "邀请");

    app->setScene(kChatSceneTimeline);
    app->sendAppContent(content);
    EXPECT_TRUE(lastSent().textOnly) << "the timeline gets the description alone";
    EXPECT_EQ(lastSent().text, "一起来");

    app->setScene(5);
    app->sendAppContent(content);
    EXPECT_EQ(ChatKit::shared().sentRequests().size(), 3u) << "no other target";
}

}  // namespace
