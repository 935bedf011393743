/*
 * Tests the share composer. compose sets the share type, form flag, name and link before show, so
 * the text that is filled in when the screen loads can use them. The tests cover layout by system
 * version and screen height, the text each form flag fills in, a limit of 140 characters counted
 * in UTF-16 units, which service a post goes to, the refusal of blank text, and the alerts for
 * each post outcome.
 */
#include <memory>
#include <string>

#include "more/MoreTest.h"
#include "more/ShareViewController.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Utf16.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shell/TKPlaceHolderTextView.h"

using namespace platform;
using namespace quorvi;

namespace {

class ShareViewControllerTest : public MoreTest {
  protected:
    std::shared_ptr<ShareViewController> compose(int shareType, int flag, const std::string& name = "",
                                                 const std::string& link = "") {
        auto screen = std::make_shared<ShareViewController>();
        screen->shareType = shareType;
        screen->flag = flag;
        screen->shareName = name;
        screen->contentUrl = link;
        show(screen);
        return screen;
    }
    // A form-3 text of exactly `length` characters: two blanks and the name.
    std::shared_ptr<ShareViewController> composeOfLength(size_t length) {
        std::string name;
        // Each "店" is one UTF-16 unit, and the loop starts at 2 to leave room for the two leading
        // blanks; for 138 it adds 136 of them, for 150 it adds 148.
        for (size_t i = 2; i < length; ++i) name += "店";
        // Form 3 fills in the two blanks, then the name, then the link, which is empty here, so
        // the text length equals length.
        return compose(1, 3, name);
    }
    static std::string text(const ShareViewController& screen) { return screen.shareTextView->text(); }
};

TEST_F(ShareViewControllerTest, TheTextBoxAndTheContentTakeTheHeightsOfTheirSystemAndScreen) {
    struct Case {
        std::string version;
        double screenHeight;  // points, at two pixels a point
        Rect bar;
        Rect content;
        double textHeight;
    };
    // The text box is 180 high in the rows with the 64-point bar and 140 high in the rows with the
    // 44-point bar; the content frames are the exact values expected for each version and height.
    const Case cases[] = {
        {"8.1", 568, {0, 0, 320, 64}, {0, 64, 320, 200}, 180},
        {"7.0", 480, {0, 0, 320, 64}, {0, 64, 320, 288}, 180},
        {"6.1", 568, {0, 0, 320, 44}, {0, 44, 320, 262}, 140},
        {"9.0", 480, {0, 0, 320, 44}, {0, 44, 320, 348}, 140},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version + " " + std::to_string(c.screenHeight));
        Device::current().setSystemVersion(c.version);
        Device::current().setScreenSize(320, c.screenHeight);
        auto screen = compose(1, 2, "老王火锅");
        EXPECT_EQ(screen->navBgView->frame(), c.bar);
        EXPECT_EQ(screen->scrollView->frame(), c.content);
        // Only the height of the text box changes; it always sits 10 points in and is 300 wide.
        EXPECT_EQ(screen->shareTextView->frame(), (Rect{10, 10, 300, c.textHeight}));
    }
}

TEST_F(ShareViewControllerTest, EachFormPrefillsItsTextAndTheCountLine) {
    struct Case {
        int flag;
        std::string expected;
    } cases[] = {
        {0, "  "},
        {1, "  Quorvi精彩推荐:老王火锅; 地址:花园路88号; 电话:0371-66668888http://m.example/p/31"},
        {2, "  Quorvi精彩推荐:老王火锅"},
        {3, "  老王火锅http://m.example/p/31"},
        {7, "  老王火锅http://m.example/p/31"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        auto screen = std::make_shared<ShareViewController>();
        screen->shareType = 1;
        screen->flag = c.flag;
        screen->shareName = "老王火锅";
        screen->address = "花园路88号";
        screen->phone = "0371-66668888";
        screen->contentUrl = "http://m.example/p/31";
        show(screen);
        EXPECT_EQ(text(*screen), c.expected);
        EXPECT_TRUE(screen->sendButton->isEnabled());
        EXPECT_TRUE(screen->shareTextView->isFirstResponder()) << "the keyboard shows at once";
        // The composer is popped and the loop pumped before the next case builds its own.
        navigation->popViewControllerAnimated(false);
        pump();
    }
    auto blank = compose(1, 0);
    // The two blanks of form 0 use 2 of the 140 units, leaving 138.
    EXPECT_EQ(blank->countLabel->text(), "还可以输入138字");
}

TEST_F(ShareViewControllerTest, TheTextStopsAt140CharactersCountedInUtf16Units) {
    auto screen = composeOfLength(138);
    // Typing two characters after 138 reaches exactly 140, so the count drops to 0.
    EXPECT_TRUE(driver->type(By::outlet("shareTextView"), "ab"));
    EXPECT_EQ(screen->countLabel->text(), "还可以输入0字");
    EXPECT_FALSE(driver->type(By::outlet("shareTextView"), "c")) << "a 141st character is refused";
    EXPECT_EQ(platform::Utf16::length(text(*screen)), 140u);

    // Deleting two, then a pasted three-character text is refused whole, not cut.
    screen->shareTextView->deleteBackward();
    screen->shareTextView->deleteBackward();
    // Two deletions from 140 leave 138, so 2 are left, and a three-character insert is refused.
    EXPECT_EQ(screen->countLabel->text(), "还可以输入2字");
    EXPECT_FALSE(screen->shareTextView->insertText("xyz"));
    EXPECT_EQ(screen->countLabel->text(), "还可以输入2字");
    // A picture character is two units on the phone: one still fits, a second does not.
    EXPECT_TRUE(screen->shareTextView->insertText("😀"));
    EXPECT_EQ(screen->countLabel->text(), "还可以输入0字");
    EXPECT_FALSE(screen->shareTextView->insertText("😀"));
}

TEST_F(ShareViewControllerTest, AnOverLongPrefilledTextCanBeShortenedAndSentButNotGrown) {
    // At 150 units the prefilled text is over the limit, and the count label keeps whatever text
    // it was laid out with, which here is empty.
    auto screen = composeOfLength(150);
    EXPECT_TRUE(screen->countLabel->text().empty()) << "the count line keeps its laid-out text";
    EXPECT_TRUE(screen->sendButton->isEnabled());
    EXPECT_FALSE(screen->shareTextView->insertText("a"));
    EXPECT_TRUE(screen->shareTextView->deleteBackward()) << "a deletion above the limit is taken";
    EXPECT_EQ(platform::Utf16::length(text(*screen)), 149u);
    EXPECT_TRUE(screen->countLabel->text().empty());
    // Nine more deletions take 149 down to 140, where the count line comes back showing 0 left.
    for (int i = 0; i < 9; ++i) screen->shareTextView->deleteBackward();
    EXPECT_EQ(screen->countLabel->text(), "还可以输入0字");

    auto longer = composeOfLength(150);
    // Sending is not blocked by the length; the post carries all 150 units.
    driver->tap(longer->sendButton);
    auto posts = ShareKit::shared().posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(platform::Utf16::length(posts[0].text), 150u) << "sent unchanged";
}

TEST_F(ShareViewControllerTest, SendingPostsTheUntrimmedTextWithTheIconToThePlatformOfTheShareType) {
    struct Case {
        int shareType;
        int scene;
        SharePlatform target;
    } cases[] = {
        {1, 1, SharePlatform::MicroBlog},       {2, 0, SharePlatform::SecondMicroBlog},
        {3, 0, SharePlatform::ChatSession},     {3, 1, SharePlatform::ChatTimeline},
        {3, 7, SharePlatform::ChatTimeline},    {4, 0, SharePlatform::Messenger},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shareType * 10 + c.scene);
        ShareKit::shared().reset();
        auto screen = compose(c.shareType, 3, "老王火锅");
        // The scene is set after the screen opens and before the tap, so it is read when the post
        // is sent.
        delegate->setScene(c.scene);
        driver->tap(screen->sendButton);
        auto posts = ShareKit::shared().posts();
        ASSERT_EQ(posts.size(), 1u);
        EXPECT_EQ(posts[0].platform, c.target);
        // The two leading blanks stay in the posted text; nothing is trimmed.
        EXPECT_EQ(posts[0].text, "  老王火锅");
        EXPECT_EQ(posts[0].imageName, "Icon-120.png");
        navigation->popViewControllerAnimated(false);
        pump();
    }
    // Types 0 and 5 post nothing and show no alert.
    for (int unknown : {0, 5}) {
        ShareKit::shared().reset();
        auto screen = compose(unknown, 3, "老王火锅");
        driver->tap(screen->sendButton);
        EXPECT_TRUE(ShareKit::shared().posts().empty()) << unknown;
        EXPECT_FALSE(shownAlert());
    }
}

TEST_F(ShareViewControllerTest, BlankTextIsRefusedButLineBreaksAreSent) {
    auto screen = compose(1, 0);
    driver->tap(screen->sendButton);
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), std::optional<std::string>("分享内容为空哦～"));
    EXPECT_TRUE(ShareKit::shared().posts().empty());
    answerAlert("我知道了");

    // Spaces and a tab alone also count as blank and are refused with the same alert.
    screen->shareTextView->setText(" \t ");
    driver->tap(screen->sendButton);
    EXPECT_TRUE(ShareKit::shared().posts().empty());
    answerAlert("我知道了");

    // Text made only of line breaks is not blank and is posted exactly as typed.
    screen->shareTextView->setText("\n\n");
    driver->tap(screen->sendButton);
    ASSERT_EQ(ShareKit::shared().posts().size(), 1u);
    EXPECT_EQ(ShareKit::shared().posts()[0].text, "\n\n");
}

TEST_F(ShareViewControllerTest, ThePostsOutcomeShowsSuccessFailureOrNothingOnCancel) {
    struct Case {
        int code;
        std::optional<std::string> title;
        std::optional<std::string> message;
    } cases[] = {
        {kShareResponseSuccess, "成功", "分享成功"},
        {kShareResponseFailure, "失败", "分享失败"},
        {kShareResponseCancel, std::nullopt, std::nullopt},
    };
    // One composer is used for all three outcomes, so it also shows that the text and the screen
    // survive each answer.
    auto screen = compose(2, 2, "烤鱼");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        driver->tap(screen->sendButton);
        // answerNextPost hands the outcome code to the post that is waiting and returns whether
        // one was there.
        ASSERT_TRUE(ShareKit::shared().answerNextPost(c.code));
        pump();
        auto alert = shownAlert();
        // A cancelled post shows no alert at all.
        if (!c.title) {
            EXPECT_FALSE(alert);
            continue;
        }
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), c.title);
        EXPECT_EQ(alert->message(), c.message);
        answerAlert("好");
        EXPECT_EQ(driver->topScreen(), screen) << "the composer stays open";
        EXPECT_EQ(text(*screen), "  Quorvi精彩推荐:烤鱼");
    }
}

}  // namespace
