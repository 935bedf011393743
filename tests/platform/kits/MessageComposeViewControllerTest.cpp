/*
 * Tests the text-message composer. Each composer is added to a shared registry in the order it was
 * made. Once a composer is a window's root, its recipients and body appear on screen. finish
 * reports a result to the delegate at most once, and a composer that has reported leaves the
 * registry. Kits::resetAll empties the registry and turns sending back on.
 */
#include <memory>
#include <vector>

#include "platform/kits/Kits.h"
#include "platform/kits/MessageComposeViewController.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Window.h"
#include "support/QuorviTest.h"

using namespace platform;

namespace {

struct ComposerHeard : MessageComposeViewControllerDelegate {
    std::vector<MessageComposeResult> results;
    void didFinishWithResult(MessageComposeViewController&, MessageComposeResult result) override {
        results.push_back(result);
    }
};

class MessageComposeViewControllerTest : public QuorviTest {};

TEST_F(MessageComposeViewControllerTest, EachComposerIsAnsweredOnceAndShowsWhatItWouldSend) {
    auto heard = std::make_shared<ComposerHeard>();
    auto first = std::make_shared<MessageComposeViewController>();
    first->setRecipients({"0371-66231188"});
    first->setBody("饭局通知");
    first->setMessageComposeDelegate(heard);
    auto stray = std::make_shared<MessageComposeViewController>();
    // Both composers are listed in creation order, even though the second has no recipients, body
    // or delegate.
    ASSERT_EQ(MessageComposeViewController::openComposers().size(), 2u);
    EXPECT_EQ(MessageComposeViewController::openComposers()[0], first);

    auto window = std::make_shared<Window>();
    window->setRootViewController(first);
    window->makeKeyAndVisible();
    const std::string text = UiDriver(window).screenText();
    EXPECT_NE(text.find("收件人：0371-66231188"), std::string::npos) << text;
    EXPECT_NE(text.find("饭局通知"), std::string::npos) << text;

    EXPECT_TRUE(first->finish(MessageComposeResult::Sent));
    EXPECT_FALSE(first->finish(MessageComposeResult::Cancelled)) << "answered once only";
    // With no delegate set, finish returns false and the composer stays open, as the last check
    // shows.
    EXPECT_FALSE(stray->finish(MessageComposeResult::Sent)) << "nobody to tell";
    EXPECT_EQ(heard->results, std::vector<MessageComposeResult>{MessageComposeResult::Sent});
    EXPECT_EQ(MessageComposeViewController::openComposers(),
              (std::vector<std::shared_ptr<MessageComposeViewController>>{stray}));
}

TEST_F(MessageComposeViewControllerTest, TextsCanBeSentUntilTurnedOffAndAgainAfterReset) {
    EXPECT_TRUE(MessageComposeViewController::canSendText());
    MessageComposeViewController::setCanSendText(false);
    EXPECT_FALSE(MessageComposeViewController::canSendText());
    auto open = std::make_shared<MessageComposeViewController>();
    // The registry empties even though `open` still holds its composer.
    Kits::resetAll();
    EXPECT_TRUE(MessageComposeViewController::canSendText());
    EXPECT_TRUE(MessageComposeViewController::openComposers().empty());
}

}  // namespace
