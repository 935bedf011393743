/*
 * Checks the alert view's button numbering, its delegate callbacks, its lifetime while shown and
 * its text-field styles. A shown alert is listed in PopupRegistry, which keeps it alive while the
 * alert holds its delegate only weakly. A finger tap reports click and will-dismiss while the
 * alert is still visible, then did-dismiss after AlertView::kDismissDuration. Each test drives
 * time with advance(). JournalAlertDelegate records each callback as a line for the expectations
 * to compare.
 */
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopupRegistry.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"
#include "support/QuorviTest.h"

using namespace platform;
using Lines = std::vector<std::string>;

namespace {

// Writes each delegate callback as one line so a test can compare the whole order of calls at
// once.
class JournalAlertDelegate : public AlertViewDelegate {
  public:
    void clickedButtonAtIndex(AlertView& alert, int index) override { note("clicked", alert, index); }
    void willDismissWithButtonIndex(AlertView& alert, int index) override {
        note("will dismiss", alert, index);
    }
    void didDismissWithButtonIndex(AlertView& alert, int index) override {
        note("did dismiss", alert, index);
    }

    Lines lines;

  private:
    // Records the alert's visibility at the moment of the call, e.g. "will dismiss 1 tag 7 shown"
    // means the alert was still on screen when told.
    void note(const std::string& what, AlertView& alert, int index) {
        lines.push_back(what + " " + std::to_string(index) + " tag " + std::to_string(alert.tag()) +
                        (alert.isVisible() ? " shown" : " gone"));
    }
};

class AlertViewTest : public QuorviTest {
  protected:
    // Held through a shared_ptr so a test can reset it and see that the alert did not keep it
    // alive.
    std::shared_ptr<JournalAlertDelegate> delegate = std::make_shared<JournalAlertDelegate>();
};

TEST_F(AlertViewTest, NumbersTheCancelButtonFirstAndAddedButtonsLast) {
    struct Case {
        std::optional<std::string> cancel;
        std::vector<std::string> others;
        Lines titles;
        int cancelIndex;
        int firstOther;
    };
    // With a cancel title it takes index 0 and the others follow; without one the cancel index is
    // -1, and without others the first-other index is -1.
    const Case cases[] = {
        {"否", {"是"}, {"否", "是"}, 0, 1},
        {"取消", {"更新", "以后"}, {"取消", "更新", "以后"}, 0, 1},
        {std::nullopt, {"好", "不好"}, {"好", "不好"}, -1, 0},
        {"确定", {}, {"确定"}, 0, -1},
    };
    for (const auto& c : cases) {
        AlertView alert(std::string("提示"), std::string("m"), {}, c.cancel, c.others);
        Lines titles;
        for (int i = 0; i < alert.numberOfButtons(); ++i) titles.push_back(alert.buttonTitleAtIndex(i));
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(alert.cancelButtonIndex(), c.cancelIndex);
        EXPECT_EQ(alert.firstOtherButtonIndex(), c.firstOther);
        // An added button goes after all existing ones, so its index equals the number of titles
        // before it: 2 for the first case.
        EXPECT_EQ(alert.addButtonWithTitle("后加"), static_cast<int>(c.titles.size()));
        // An index past the last button gives an empty title rather than failing.
        EXPECT_EQ(alert.buttonTitleAtIndex(99), "");
    }

    // A missing title and an empty one stay distinct: the first reads as nullopt, the second as ""
    // with an empty label.
    AlertView untitled(std::nullopt, std::string("网络不给力！"), {}, std::string("确定"));
    EXPECT_FALSE(untitled.title());
    AlertView emptyTitle(std::string(""), std::string("网络不给力！"), {}, std::string("确定"));
    EXPECT_EQ(emptyTitle.title(), std::optional<std::string>(""));
    EXPECT_EQ(emptyTitle.titleLabel()->text(), "");
}

TEST_F(AlertViewTest, AFingerOnAButtonTellsTheDelegateAndTheAlertGoes) {
    auto alert = std::make_shared<AlertView>(std::string("您确定取消订单吗?"), std::nullopt, delegate,
                                             std::string("否"), std::vector<std::string>{"是"});
    alert->setTag(7);
    alert->show();
    // Showing puts the alert in the registry, which is what keeps it alive and lets tests find it.
    ASSERT_EQ(PopupRegistry::alerts(), (std::vector<std::shared_ptr<AlertView>>{alert}));
    auto window = alert->window();
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window, Window::keyWindow());  // the application's key window stays as it was

    auto yes = alert->buttonAtIndex(1);
    EXPECT_EQ(yes->currentTitle(), "是");
    // Passing nullptr converts the button's centre into window coordinates, which is what tap
    // expects.
    window->tap(yes->convertPointTo(yes->bounds().center(), nullptr));
    // Both calls arrive while the alert is still shown; did-dismiss waits for the dismiss
    // animation.
    EXPECT_EQ(delegate->lines, (Lines{"clicked 1 tag 7 shown", "will dismiss 1 tag 7 shown"}));
    EXPECT_TRUE(PopupRegistry::shown().empty());
    EXPECT_FALSE(alert->isVisible());
    advance(AlertView::kDismissDuration);
    EXPECT_EQ(delegate->lines.back(), "did dismiss 1 tag 7 gone");

    alert->tapButtonAtIndex(0);  // gone: nothing more
    advance(1);
    EXPECT_EQ(delegate->lines.size(), 3u);
}

TEST_F(AlertViewTest, ProgrammaticDismissalsTellTheDelegateOnlyOfTheDismissalOrNothing) {
    auto alert = std::make_shared<AlertView>(std::nullopt, std::string("m"), delegate, std::string("OK"));
    alert->show();
    // Dismissing from code skips the click callback, and with animation off did-dismiss comes at
    // once, already hidden.
    alert->dismissWithClickedButtonIndex(0, false);
    EXPECT_EQ(delegate->lines, (Lines{"will dismiss 0 tag 0 shown", "did dismiss 0 tag 0 gone"}));

    delegate->lines.clear();
    alert->show();
    // Plain dismiss tells the delegate nothing, even after time passes.
    alert->dismiss();
    advance(1);
    EXPECT_TRUE(delegate->lines.empty());
    EXPECT_TRUE(PopupRegistry::shown().empty());
}

TEST_F(AlertViewTest, TheSystemKeepsAShownAlertAliveButNotItsDelegate) {
    std::weak_ptr<AlertView> weakAlert;
    {
        auto alert =
            std::make_shared<AlertView>(std::string("提示"), std::string("m"), delegate, std::string("确定"));
        weakAlert = alert;
        alert->show();
    }
    // The test's own pointer is gone, so only the registry can be holding the shown alert.
    ASSERT_FALSE(weakAlert.expired());
    std::weak_ptr<JournalAlertDelegate> weakDelegate = delegate;
    delegate.reset();
    EXPECT_TRUE(weakDelegate.expired());  // the alert did not keep its delegate

    // Tapping still works with the delegate gone, since the alert held it weakly.
    PopupRegistry::alerts().front()->tapButtonTitled("确定");
    advance(AlertView::kDismissDuration);
    // The registry drops its reference only after did-dismiss time has passed.
    EXPECT_TRUE(weakAlert.expired());  // let go once dismissed and told
}

TEST_F(AlertViewTest, SeveralAlertsShowAtOnceInTheOrderShown) {
    auto first = std::make_shared<AlertView>(std::string("1"), std::nullopt, delegate, std::string("OK"));
    auto second = std::make_shared<AlertView>(std::string("2"), std::nullopt, delegate, std::string("OK"));
    auto third = std::make_shared<AlertView>(std::string("3"), std::nullopt, delegate, std::string("OK"));
    first->show();
    second->show();
    third->show();
    second->show();  // already shown: stays where it is
    EXPECT_EQ(PopupRegistry::alerts(), (std::vector<std::shared_ptr<AlertView>>{first, second, third}));
    // The most recently shown alert is the top one.
    EXPECT_EQ(PopupRegistry::top(), third);

    second->tapButtonAtIndex(0);
    EXPECT_EQ(PopupRegistry::alerts(), (std::vector<std::shared_ptr<AlertView>>{first, third}));
    // reset removes every shown alert and takes away their windows.
    PopupRegistry::reset();
    EXPECT_TRUE(PopupRegistry::shown().empty());
    EXPECT_FALSE(first->window());
}

TEST_F(AlertViewTest, TextInputStylesGiveFieldsBetweenTheMessageAndTheButtons) {
    struct Case {
        AlertView::Style style;
        std::vector<bool> secure;
    };
    const Case cases[] = {
        {AlertView::Style::Default, {}},
        {AlertView::Style::PlainTextInput, {false}},
        {AlertView::Style::SecureTextInput, {true}},
        {AlertView::Style::LoginAndPasswordInput, {false, true}},
    };
    for (const auto& c : cases) {
        auto alert = std::make_shared<AlertView>(std::string("请输入手机号"), std::string("m"), delegate,
                                                 std::string("取消"), std::vector<std::string>{"确定"});
        alert->setAlertViewStyle(c.style);
        alert->show();
        std::vector<bool> secure;
        // Walks indexes until textFieldAtIndex returns null, so the count of fields comes from the
        // style alone.
        for (int i = 0; alert->textFieldAtIndex(i); ++i) {
            auto field = alert->textFieldAtIndex(i);
            secure.push_back(field->isSecureTextEntry());
            // Each field must sit below the message label and above the first button.
            EXPECT_GE(field->frame().minY(), alert->messageLabel()->frame().maxY());
            EXPECT_LE(field->frame().maxY(), alert->buttonAtIndex(0)->frame().minY());
        }
        EXPECT_EQ(secure, c.secure);
        if (auto field = alert->textFieldAtIndex(0)) {
            field->insertText("13800000000");
            EXPECT_EQ(alert->textFieldAtIndex(0)->text(), "13800000000");
        }
        // Dismissed so the next case starts with no alert shown.
        alert->dismiss();
    }
}

}  // namespace
