/*
 * Checks toasts shown over a view. Each stays for its duration on the test clock and then leaves
 * both the visible list and the view. Each is centred horizontally at its top, centre or bottom
 * position and kept inside the view's margins. A toast does not take taps meant for the controls
 * beneath it.
 */
#include "platform/kits/Toast.h"
#include "platform/ui/Button.h"
#include "platform/ui/Window.h"
#include "support/QuorviTest.h"

using namespace platform;

namespace {

class ToastTest : public QuorviTest {};

std::vector<std::string> texts() {
    std::vector<std::string> result;
    for (const auto& t : Toast::visibleToasts()) result.push_back(t->text());
    return result;
}

TEST_F(ToastTest, StaysUntilItsTimeHasPassedOnTheClock) {
    auto screen = std::make_shared<View>(Rect{0, 0, 320, 568});
    Toast::show(screen, "网络不给力！", 2.0);
    advance(1.0);
    Toast::show(screen, "请输入密码", 2.0);
    EXPECT_EQ(texts(), (std::vector<std::string>{"网络不给力！", "请输入密码"}));
    // The first toast was shown at 0 for 2.0, so at 1.99 it is still up and at 2.00 it goes. The
    // second, shown at 1.0, goes at 3.0.
    advance(0.99);
    EXPECT_EQ(texts().size(), 2u);
    advance(0.01);
    EXPECT_EQ(texts(), (std::vector<std::string>{"请输入密码"}));
    advance(1.0);
    EXPECT_TRUE(texts().empty());
    EXPECT_TRUE(screen->subviews().empty());
}

TEST_F(ToastTest, SitsAtItsPositionInsideTheView) {
    auto screen = std::make_shared<View>(Rect{0, 0, 320, 568});
    auto top = Toast::show(screen, "a", 1, Toast::Position::Top);
    auto center = Toast::show(screen, "a", 1, Toast::Position::Center);
    auto bottom = Toast::show(screen, "a", 1);
    EXPECT_EQ(bottom->position(), Toast::Position::Bottom);
    EXPECT_EQ(top->frame().minY(), Toast::kMargin);
    EXPECT_DOUBLE_EQ(center->frame().midY(), 284);
    EXPECT_EQ(bottom->frame().maxY(), 568 - Toast::kMargin);
    for (const auto& t : {top, center, bottom}) EXPECT_DOUBLE_EQ(t->frame().midX(), 160);

    // 300 characters would be wider than the screen, so the width is capped at 320 minus a margin
    // on each side.
    auto longText = Toast::show(screen, std::string(300, 'x'), 1);
    EXPECT_LE(longText->frame().width(), 320 - 2 * Toast::kMargin);
}

TEST_F(ToastTest, LetsTapsThrough) {
    auto window = std::make_shared<Window>();
    auto button = std::make_shared<Button>(Rect{0, 0, 320, 568});
    int taps = 0;
    button->addAction([&](Control&) { ++taps; }, ControlEvents::TouchUpInside);
    window->addSubview(button);
    window->makeKeyAndVisible();
    auto toast = Toast::show(window, "提示", 2, Toast::Position::Center);
    window->tap(toast->frame().center());
    EXPECT_EQ(taps, 1);
}

}  // namespace
