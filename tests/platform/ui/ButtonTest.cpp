/*
 * Checks how Button picks title, colour and image for its state, how its taps become control
 * events, and how it sizes and lays out its content. A state with no value of its own falls back
 * to the normal state, and the title label and image view follow the current values. Targets are
 * held weakly, so an expired target's action is dropped. Actions run in the order they were added,
 * and the actions for one send are fixed when the send starts.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Window.h"
#include "support/QuorviTest.h"

using namespace platform;

class ButtonTest : public QuorviTest {};

TEST_F(ButtonTest, StatesFallBackToNormal) {
    auto b = std::make_shared<Button>(Rect{0, 0, 100, 40});
    b->setTitle("关注");
    b->setTitle("已关注", ControlState::Selected);
    b->setTitleColor(Color::red(), ControlState::Highlighted);
    auto normal = Image::named("star_off.png");
    auto lit = Image::named("star_on.png");
    b->setImage(normal);
    b->setImage(lit, ControlState::Selected);

    struct Case {
        bool enabled, selected, highlighted;
        const char* title;
        Color color;
        std::shared_ptr<Image> image;
    } cases[] = {
        {true, false, false, "关注", Color::white(), normal},
        {true, false, true, "关注", Color::red(), normal},
        {true, true, false, "已关注", Color::white(), lit},
        {false, true, false, "关注", Color::white(), normal},  // disabled|selected has nothing of its own
        {false, false, false, "关注", Color::white(), normal},
    };
    for (const auto& c : cases) {
        b->setEnabled(c.enabled);
        b->setSelected(c.selected);
        b->setHighlighted(c.highlighted);
        EXPECT_EQ(b->currentTitle(), c.title);
        EXPECT_EQ(b->titleLabel()->text(), c.title) << "the label follows the state";
        EXPECT_EQ(b->currentTitleColor(), c.color);
        EXPECT_EQ(b->currentImage(), c.image);
        EXPECT_EQ(b->imageView()->image(), c.image);
    }

    // Removing a state's own value brings back the fallback.
    b->setEnabled(true);
    b->setHighlighted(false);
    b->setSelected(true);
    // With the selected title removed, the selected state falls back to the normal title.
    b->setTitle(std::nullopt, ControlState::Selected);
    EXPECT_EQ(b->currentTitle(), "关注");
    EXPECT_EQ(b->titleForState(ControlState::Disabled), "关注");
    // With no normal title either, the current title is empty and the label is hidden.
    b->setTitle(std::nullopt);
    EXPECT_EQ(b->titleForState(ControlState::Normal), std::nullopt);
    EXPECT_EQ(b->currentTitle(), "");
    EXPECT_TRUE(b->titleLabel()->isHidden());
}

TEST_F(ButtonTest, TapSendsTouchUpInsideToLiveTargetsOnly) {
    auto window = std::make_shared<Window>(Rect{0, 0, 320, 480});
    window->makeKeyAndVisible();
    auto b = std::make_shared<Button>(Rect{10, 10, 100, 40});
    window->addSubview(b);

    std::vector<std::string> calls;
    auto screen = std::make_shared<int>(0);
    auto gone = std::make_shared<int>(0);
    // The lambda's owner is the target; once the owner expires, its action no longer runs.
    b->addTarget(
        screen, [&](Control&) { calls.push_back("screen"); }, ControlEvents::TouchUpInside);
    b->addTarget(
        gone, [&](Control&) { calls.push_back("gone"); }, ControlEvents::TouchUpInside);
    b->addAction([&](Control& sender) { calls.push_back(sender.isHighlighted() ? "down" : "up"); },
                 ControlEvents::TouchDown | ControlEvents::TouchUpInside);
    gone.reset();

    EXPECT_EQ(window->tap({50, 30}), b);
    // TouchDown runs while highlighted, then TouchUpInside runs the live target and the action in
    // the order they were added, with the highlight already off.
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "screen", "up"}));
    EXPECT_FALSE(b->isHighlighted());

    // Lifting the finger outside is not a tap.
    calls.clear();
    window->touchDown({50, 30});
    // Moving outside drops the highlight, and lifting there sends no TouchUpInside.
    window->touchMove({200, 200});
    EXPECT_FALSE(b->isHighlighted());
    window->touchUp({200, 200});
    EXPECT_EQ(calls, (std::vector<std::string>{"down"}));

    // A disabled button takes the touch and does nothing.
    calls.clear();
    b->setEnabled(false);
    EXPECT_EQ(window->tap({50, 30}), b);
    EXPECT_TRUE(calls.empty());

    // Removing the target stops only its actions.
    b->setEnabled(true);
    // Only screen's action goes; the actions added without a target stay.
    b->removeTarget(screen, ControlEvents::AllEvents);
    window->tap({50, 30});
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "up"}));
}

TEST_F(ButtonTest, ActionsMayRemoveTargetsWhileSending) {
    auto b = std::make_shared<Button>();
    int first = 0, second = 0;
    auto owner = std::make_shared<int>(0);
    b->addTarget(
        owner,
        [&](Control& c) {
            ++first;
            // An empty target removes every target's actions, yet the second action still runs in
            // this send; the next send runs neither, hence both counts are 1.
            c.removeTarget({}, ControlEvents::AllEvents);
        },
        ControlEvents::ValueChanged);
    b->addTarget(
        owner, [&](Control&) { ++second; }, ControlEvents::ValueChanged);
    b->sendActionsForControlEvents(ControlEvents::ValueChanged);
    b->sendActionsForControlEvents(ControlEvents::ValueChanged);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(ButtonTest, SizeToFitAndLayoutPlaceImageBesideTitle) {
    Image::registerNamed("icon_phone.png", {16, 16});
    auto b = std::make_shared<Button>();
    b->setImage(Image::named("icon_phone.png"));
    b->setTitle("电话");
    b->setContentEdgeInsets({2, 4, 2, 4});
    b->sizeToFit();
    double titleWidth = b->titleLabel()->sizeThatFits({}).width;
    EXPECT_GT(titleWidth, 0);
    // Image 16 plus title width plus left and right content insets 4 + 4.
    EXPECT_EQ(b->frame().size.width, 16 + titleWidth + 8);

    b->setFrame({0, 0, 200, 44});
    b->layoutIfNeeded();
    Rect image = b->imageView()->frame();
    Rect title = b->titleLabel()->frame();
    EXPECT_EQ(image.maxX(), title.minX());
    // Image and title sit side by side and are centred as a pair in the 200-point width.
    EXPECT_DOUBLE_EQ(image.minX() + (16 + titleWidth) / 2, 100);
    // Centred vertically in the 44-point height: midY 22.
    EXPECT_EQ(image.midY(), 22);

    b->setTitleEdgeInsets({0, 10, 0, 0});
    b->layoutIfNeeded();
    // With the content centred, a left title inset of 10 moves the title only 5.
    EXPECT_EQ(b->titleLabel()->frame().minX(), title.minX() + 5);
}
