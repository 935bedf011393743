/*
 * Tests the letter conversation screen and the detail screen's button that opens it. It covers the
 * screen's fixed table of twenty rows and the cell layout that alternates sides through a static
 * side counter. It also covers the input bar that grows with its text and rides on the keyboard.
 * The fixture's open() resets the side counter before showing a screen, because a cell's side
 * depends on how many cells were filled before it, across screens and tests.
 */
#include <memory>
#include <set>
#include <string>

#include "model/Message.h"
#include "more/DetailViewController.h"
#include "more/LetterDetailCell.h"
#include "more/LetterDetailViewController.h"
#include "more/MoreTest.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/LastAnimation.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextView.h"

using namespace platform;
using namespace quorvi;

namespace {

class LetterDetailViewControllerTest : public MoreTest {
  protected:
    std::shared_ptr<LetterDetailViewController> open() {
        // Without this reset, cells filled earlier would change which side the first row takes.
        LetterDetailCell::resetSide();
        auto screen = std::make_shared<LetterDetailViewController>();
        show(screen);
        return screen;
    }
};

TEST_F(LetterDetailViewControllerTest, TwentyEqualRowsAlternateSidesInTheOrderTheyAreFilled) {
    auto screen = open();
    auto& table = *screen->sourceTableView;
    ASSERT_EQ(table.numberOfRowsInSection(0), 20);
    std::set<double> heights;
    // A std::set keeps only distinct heights, so a size of one means all twenty rows share one
    // height.
    for (int row = 0; row < 20; ++row) heights.insert(table.rectForRowAtIndexPath({0, row}).size.height);
    EXPECT_EQ(heights.size(), 1u);

    LetterDetailCell::resetSide();
    auto cell = LayoutResource::loadLast<LetterDetailCell>("LetterDetailCell");
    Message message;
    message.content = "真正的内容";
    // Filling the cell replaces the message's content with the sample text, as the next check
    // shows, and flips the shared side on each fill.
    cell->setLetters(message);
    EXPECT_EQ(message.content, std::optional<std::string>(LetterDetailCell::kSampleText));
    EXPECT_EQ(LetterDetailCell::side(), 1) << "the first filled is the customer's own";
    EXPECT_EQ(cell->avatarButton->frame().origin.x, 265);
    EXPECT_EQ(cell->timeLabel->text(), "2012-12-12 12:12");
    const Rect mine = cell->contentLabel->frame();
    // On the customer's own side the label's right edge stops at 245, left of the avatar placed at
    // x 265.
    EXPECT_DOUBLE_EQ(mine.origin.x + mine.size.width, 245);
    cell->setLetters(message);
    EXPECT_EQ(LetterDetailCell::side(), 0);
    EXPECT_EQ(cell->avatarButton->frame().origin.x, 10);
    EXPECT_EQ(cell->contentLabel->frame().origin.x, 75);
    EXPECT_EQ(cell->bgImageView->frame().origin.x, 61);
}

TEST_F(LetterDetailViewControllerTest, TheInputBarGrowsWithItsTextUpToALimitAndEnablesSending) {
    auto screen = open();
    EXPECT_FALSE(screen->sendButton->isEnabled());
    driver->type(By::outlet("inputTextView"), "好");
    advance(0.5);
    EXPECT_TRUE(screen->sendButton->isEnabled());
    // The bar is the text height plus 14, so one line of 33 gives 47.
    EXPECT_EQ(screen->inputView->frame().height(), 47) << "one line: 33 + 14";
    EXPECT_FALSE(screen->inputTextView->isScrollEnabled()) << "one line grows the box, it does not scroll";
    const double bottom = screen->inputView->frame().origin.y + screen->inputView->frame().height();

    // Seven hundred letters and more are far taller than the 80-point cap, so the bar stops at 94
    // and the text view scrolls instead.
    driver->type(By::outlet("inputTextView"), std::string(400, 'a') + " 很长很长的一段话 " + std::string(300, 'b'));
    EXPECT_EQ(screen->inputView->frame().height(), 94) << "stops at 80 + 14";
    EXPECT_TRUE(screen->inputTextView->isScrollEnabled()) << "past 80 points the text scrolls in the box";
    // The bar grows upward: its bottom edge stays where it was with one line.
    EXPECT_EQ(screen->inputView->frame().origin.y + screen->inputView->frame().height(), bottom);
    screen->inputTextView->setText("");
    // The change handler is called directly after the text is set; with empty text it disables
    // sending and turns scrolling off again.
    screen->textViewDidChange(*screen->inputTextView);
    EXPECT_FALSE(screen->sendButton->isEnabled());
    EXPECT_FALSE(screen->inputTextView->isScrollEnabled());
}

TEST_F(LetterDetailViewControllerTest, TheBarRidesOnTheKeyboardAndTheTableEndsAtTheBar) {
    auto screen = open();
    driver->tap(By::outlet("inputTextView"));
    advance(0.5);
    const double barHeight = screen->inputView->frame().height();
    // The expected top is 568 minus 20 minus the keyboard and bar heights, so the bar's bottom
    // meets the keyboard's top.
    EXPECT_EQ(screen->inputView->frame().origin.y, 568 - 20 - Keyboard::height - barHeight);
    // The animation options carry the keyboard's curve shifted left by 16 bits.
    EXPECT_EQ(lastAnimationOptions(), static_cast<unsigned>(Keyboard::animationCurve) << 16)
        << "the keyboard's own curve";
    const Rect table = screen->sourceTableView->frame();
    EXPECT_EQ(table.origin.y + table.size.height, screen->inputView->frame().origin.y);

    // An empty animation overwrites the recorded options, so the next check sees only what hiding
    // the keyboard set.
    View::animate(0, [] {});
    screen->inputTextView->resignFirstResponder();
    EXPECT_EQ(lastAnimationOptions(), static_cast<unsigned>(Keyboard::animationCurve) << 16);
    advance(0.5);
    // With the keyboard gone, the bar drops back to 568 minus 20 minus its own height.
    EXPECT_EQ(screen->inputView->frame().origin.y, 568 - 20 - barHeight);
}

TEST_F(LetterDetailViewControllerTest, TheLetterDetailOpensTheConversation) {
    auto detail = std::make_shared<DetailViewController>();
    detail->letter = Message::initWithDic(Json{{"msgid", 1}, {"nickname", "小秘书"}, {"content", "你好"}});
    show(detail);
    driver->tap(By::text("对话"));
    advance(0.5);
    EXPECT_TRUE(driver->topScreen<LetterDetailViewController>());
}

}  // namespace
