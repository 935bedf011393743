/*
 * Tests how an action sheet numbers its buttons, how it reports clicks and dismissal to its
 * delegate, and how it stacks with alerts in the popup registry. A recording delegate turns each
 * callback into one line of text, so a test can compare the order of callbacks with an expected
 * list. The fixture holds the delegate in a shared pointer, while the sheets take delegates as
 * weak pointers. A test can therefore drop the delegate and still tap the sheet. Tests call
 * advance to let the dismiss animation finish before they check the did-dismiss callback.
 */
#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/PopupRegistry.h"
#include "platform/ui/Window.h"
#include "support/QuorviTest.h"

using namespace platform;
using Lines = std::vector<std::string>;

namespace {

// Records every callback it receives, so a test can check both which callbacks came and their
// order.
class JournalSheetDelegate : public ActionSheetDelegate {
  public:
    void clickedButtonAtIndex(ActionSheet& sheet, int index) override { note("clicked", sheet, index); }
    void willDismissWithButtonIndex(ActionSheet& sheet, int index) override {
        note("will dismiss", sheet, index);
    }
    void didDismissWithButtonIndex(ActionSheet& sheet, int index) override {
        note("did dismiss", sheet, index);
    }

    Lines lines;

  private:
    // With index 0 on a sheet tagged 1, this records "clicked 0 tag 1".
    void note(const std::string& what, ActionSheet& sheet, int index) {
        lines.push_back(what + " " + std::to_string(index) + " tag " + std::to_string(sheet.tag()));
    }
};

class ActionSheetTest : public QuorviTest {
  protected:
    std::shared_ptr<JournalSheetDelegate> delegate = std::make_shared<JournalSheetDelegate>();
};

TEST_F(ActionSheetTest, NumbersTheDestructiveButtonFirstAndTheCancelButtonAfterTheOthers) {
    // Each case holds the constructor inputs and the expected titles and indices; -1 means that
    // kind of button is absent.
    struct Case {
        std::optional<std::string> cancel;
        std::optional<std::string> destructive;
        std::vector<std::string> others;
        Lines titles;
        int cancelIndex;
        int destructiveIndex;
        int firstOther;
    };
    // In the first case the destructive title takes index 0, the single other title takes 1, and
    // cancel comes last at 2.
    const Case cases[] = {
        {"取消", "从相册选择", {"拍照"}, {"从相册选择", "拍照", "取消"}, 2, 0, 1},
        {"取消",
         std::nullopt,
         {"新浪微博", "腾讯微博", "微信好友", "微信朋友圈"},
         {"新浪微博", "腾讯微博", "微信好友", "微信朋友圈", "取消"},
         4,
         -1,
         0},
        {"取消", "拨打电话", {}, {"拨打电话", "取消"}, 1, 0, -1},
        {std::nullopt, std::nullopt, {"相册", "拍照"}, {"相册", "拍照"}, -1, -1, 0},
    };
    for (const auto& c : cases) {
        // The empty braces pass no delegate.
        ActionSheet sheet(std::string("提示"), {}, c.cancel, c.destructive, c.others);
        Lines titles;
        for (int i = 0; i < sheet.numberOfButtons(); ++i) titles.push_back(sheet.buttonTitleAtIndex(i));
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(sheet.cancelButtonIndex(), c.cancelIndex);
        EXPECT_EQ(sheet.destructiveButtonIndex(), c.destructiveIndex);
        EXPECT_EQ(sheet.firstOtherButtonIndex(), c.firstOther);
        // A button added afterwards comes after the cancel button, which keeps its index.
        EXPECT_EQ(sheet.addButtonWithTitle("更多"), static_cast<int>(c.titles.size()));
        EXPECT_EQ(sheet.cancelButtonIndex(), c.cancelIndex);
    }
}

TEST_F(ActionSheetTest, AFingerOnAButtonTellsTheDelegateAndTheSheetGoes) {
    auto screen = std::make_shared<View>(Rect{0, 0, 320, 568});
    auto sheet = std::make_shared<ActionSheet>(std::string("电话：123"), delegate, std::string("取消"),
                                               std::string("拨打电话"));
    sheet->setTag(1);
    sheet->showInView(screen);
    EXPECT_EQ(sheet->shownInView(), screen);
    // The sheet's bottom edge meets the screen's height of 568.
    EXPECT_EQ(sheet->frame().maxY(), 568);  // rises from the bottom of the screen
    ASSERT_EQ(PopupRegistry::actionSheets(), (std::vector<std::shared_ptr<ActionSheet>>{sheet}));

    auto call = sheet->buttonAtIndex(0);
    // Taps are given in window coordinates, so the button's centre is converted with a null target
    // view.
    sheet->window()->tap(call->convertPointTo(call->bounds().center(), nullptr));
    // The clicked and will-dismiss callbacks come at once, and the registry drops the sheet before
    // the animation ends.
    EXPECT_EQ(delegate->lines, (Lines{"clicked 0 tag 1", "will dismiss 0 tag 1"}));
    EXPECT_TRUE(PopupRegistry::shown().empty());
    advance(ActionSheet::kDismissDuration);
    EXPECT_EQ(delegate->lines.back(), "did dismiss 0 tag 1");

    delegate->lines.clear();
    sheet->showInView(screen);
    // Dismissing from code sends no clicked callback, only the will-dismiss and did-dismiss pair.
    sheet->dismissWithClickedButtonIndex(1, true);
    advance(ActionSheet::kDismissDuration);
    EXPECT_EQ(delegate->lines, (Lines{"will dismiss 1 tag 1", "did dismiss 1 tag 1"}));
}

TEST_F(ActionSheetTest, AGoneDelegateIsNotCalled) {
    auto sheet = std::make_shared<ActionSheet>(std::string("分享到"), delegate, std::string("取消"),
                                               std::nullopt, std::vector<std::string>{"新浪微博"});
    sheet->showInView(std::make_shared<View>());
    // Drops the fixture's shared pointer, which is the only one shown to own the delegate.
    delegate.reset();
    EXPECT_TRUE(sheet->tapButtonTitled("新浪微博"));
    advance(1);
    EXPECT_FALSE(sheet->isVisible());
    // Once the sheet is hidden, tapping reports false.
    EXPECT_FALSE(sheet->tapButtonTitled("取消"));  // no longer shown
}

TEST_F(ActionSheetTest, AlertsAndSheetsShareOneOrderAndASheetCarriesViewsOfItsOwn) {
    auto alert = std::make_shared<AlertView>(std::string("提示"), std::nullopt,
                                             std::weak_ptr<AlertViewDelegate>(), std::string("确定"));
    // A title of blank lines makes room for views laid over the sheet.
    auto sheet = std::make_shared<ActionSheet>(std::string("\n\n\n\n\n\n\n\n\n\n\n\n"),
                                               std::weak_ptr<ActionSheetDelegate>(), std::string("取消"),
                                               std::nullopt);
    auto strip = std::make_shared<View>(Rect{0, 10, 320, 210});
    sheet->addSubview(strip);
    alert->show();
    sheet->showInView(std::make_shared<View>());
    // The registry keeps popups in the order they were shown, and top returns the last one.
    EXPECT_EQ(PopupRegistry::shown(), (std::vector<std::shared_ptr<View>>{alert, sheet}));
    EXPECT_EQ(PopupRegistry::top(), sheet);
    EXPECT_EQ(strip->frame(), (Rect{0, 10, 320, 210}));  // left where it was put
    // The buttons are laid out below the added strip, so the two do not overlap.
    EXPECT_GE(sheet->buttonAtIndex(0)->frame().minY(), strip->frame().maxY());

    double tall = sheet->frame().height();
    // A shorter title shrinks the sheet, and its bottom stays at 568.
    sheet->setTitle(std::string("\n\n\n\n\n\n"));  // a shown sheet fits its new title
    EXPECT_LT(sheet->frame().height(), tall);
    EXPECT_EQ(sheet->frame().maxY(), 568);
}

}  // namespace
