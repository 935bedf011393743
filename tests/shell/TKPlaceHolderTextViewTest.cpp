/*
 * Tests the text view that shows a grey hint label while it is empty. The label is made at the
 * first drawing, and only when the placeholder string is not empty. After that, typed text and
 * text set from code fade it to alpha 0 and back to 1 over 0.25 seconds. The fixture's showField
 * puts a field into a key window and pumps once, so that first drawing has already happened.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/testing/UiDriver.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"
#include "platform/ui/Window.h"
#include "shell/TKPlaceHolderTextView.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;

namespace {

class TKPlaceHolderTextViewTest : public QuorviTest {
  protected:
    void SetUp() override {
        QuorviTest::SetUp();
        window = std::make_shared<Window>(Rect{0, 0, 320, 568});
        window->makeKeyAndVisible();
    }

    // A form's text view with a hint, on screen and drawn once.
    std::shared_ptr<TKPlaceHolderTextView> showField(const std::string& hint, double width = 300) {
        auto field = std::make_shared<TKPlaceHolderTextView>(Rect{10, 80, width, 120});
        field->placeholder = hint;
        window->addSubview(field);
        // This pump is the first drawing, and that drawing is what creates placeHolderLabel.
        pump();
        return field;
    }

    std::shared_ptr<Window> window;
};

TEST_F(TKPlaceHolderTextViewTest, FirstDrawingMakesTheHintBehindTheTextAndShowsIt) {
    auto field = showField("说点什么吧");
    auto hint = field->placeHolderLabel;
    ASSERT_TRUE(hint);
    EXPECT_EQ(field->viewWithTag(999), hint);
    // As the first subview, the hint lies behind the text drawn over it.
    EXPECT_EQ(field->subviews().front(), hint);
    EXPECT_EQ(hint->text(), "说点什么吧");
    EXPECT_EQ(hint->frame().origin, (Point{8, 8}));
    // The width is at most the view width less 16, so 300 - 16 = 284, which fits an 8-point inset
    // on each side.
    EXPECT_LE(hint->frame().size.width, 284);
    EXPECT_GT(hint->frame().size.height, 0);
    EXPECT_EQ(hint->alpha(), 1);
    EXPECT_EQ(hint->textColor(), Color::lightGray());
    EXPECT_EQ(hint->font(), field->font());

    EXPECT_TRUE(field->backgroundColor().isClear());
    ASSERT_TRUE(field->backgroundImage);
    EXPECT_EQ(field->backgroundImage->name(), "comment_textViewBackground.png");
    // The background image stretches with 10-point caps, and the view's own colour is clear so the
    // image shows through.
    EXPECT_EQ(field->backgroundImage->leftCapWidth(), 10);
    EXPECT_EQ(field->backgroundImage->topCapHeight(), 10);
}

TEST_F(TKPlaceHolderTextViewTest, WithoutAHintNoLabelIsEverMade) {
    auto field = showField("");
    ASSERT_TRUE(field->becomeFirstResponder());
    field->typeText("a");
    field->deleteBackward();
    field->setNeedsDisplay();
    pump();
    EXPECT_FALSE(field->placeHolderLabel);
    EXPECT_FALSE(field->viewWithTag(999));
    // Nothing animates either, because typing and deleting had no label to fade.
    EXPECT_EQ(View::runningAnimationCount(), 0);
}

TEST_F(TKPlaceHolderTextViewTest, TypingFadesTheHintOutAndDeletingFadesItBackOverAQuarterSecond) {
    auto field = showField("写下您的评价");
    auto hint = field->placeHolderLabel;
    UiDriver driver;
    driver.type(By::className("TKPlaceHolderTextView"), "好");
    // Alpha reads its end value at once, while the fade is still running.
    EXPECT_EQ(hint->alpha(), 0);
    EXPECT_EQ(View::runningAnimationCount(), 1);
    // The fade lasts 0.25 s, so it is still running at 0.24 and gone at 0.25.
    advance(0.24);
    EXPECT_EQ(View::runningAnimationCount(), 1);
    advance(0.01);
    EXPECT_EQ(View::runningAnimationCount(), 0);

    driver.type(By::className("TKPlaceHolderTextView"), "吃");  // already hidden: no new fade
    EXPECT_EQ(View::runningAnimationCount(), 0);

    // The text is now two characters long, so one delete still leaves text and the hint stays
    // hidden; the second delete empties it and starts a fade back in.
    field->deleteBackward();
    EXPECT_EQ(hint->alpha(), 0);
    field->deleteBackward();
    EXPECT_EQ(hint->alpha(), 1);
    EXPECT_EQ(View::runningAnimationCount(), 1);
}

TEST_F(TKPlaceHolderTextViewTest, TextSetFromCodeHidesAndShowsTheHint) {
    auto field = showField("写下您的评价");
    field->setText("很好");
    EXPECT_EQ(field->placeHolderLabel->alpha(), 0);
    field->setText("");
    EXPECT_EQ(field->placeHolderLabel->alpha(), 1);

    // Before the first drawing there is no hint to change.
    auto fresh = std::make_shared<TKPlaceHolderTextView>(Rect{0, 0, 200, 80});
    fresh->placeholder = "hint";
    fresh->setText("x");
    // Calling setText before the first drawing does not create the label early.
    EXPECT_FALSE(fresh->placeHolderLabel);
}

TEST_F(TKPlaceHolderTextViewTest, TypingInAnotherFieldLeavesThisHintAlone) {
    auto field = showField("写下您的评价");
    {
        // A placeholder view that has gone must not hear later changes.
        auto gone = std::make_shared<TKPlaceHolderTextView>(Rect{0, 0, 100, 50});
        gone->placeholder = "gone";
    }
    auto other = std::make_shared<TextView>(Rect{10, 300, 300, 40});
    window->addSubview(other);
    UiDriver driver;
    driver.type(By::className("TextView"), "abc");
    // Changes in a plain TextView do not reach this field's hint, and nothing animates.
    EXPECT_EQ(field->placeHolderLabel->alpha(), 1);
    EXPECT_EQ(View::runningAnimationCount(), 0);
}

TEST_F(TKPlaceHolderTextViewTest, LongHintWrapsWithinTheViewLessSixteenPoints) {
    // A width of 160 caps the hint at 160 - 16 = 144 points, so this long text has to wrap.
    auto field = showField("请详细描述您遇到的问题，我们会尽快处理并给您回复，感谢您的支持与理解", 160);
    auto hint = field->placeHolderLabel;
    EXPECT_LE(hint->frame().size.width, 144);
    EXPECT_GT(hint->displayedLineCount(), 1);
    auto oneLine = std::make_shared<Label>();
    oneLine->setFont(hint->font());
    oneLine->setText("请");
    oneLine->sizeToFit();
    // A one-character label in the same font gives the height of a single line, to compare the
    // wrapped height against.
    EXPECT_GT(hint->frame().size.height, oneLine->frame().size.height);
}

}  // namespace
