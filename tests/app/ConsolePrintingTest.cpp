/*
 * Checks how the console prints a screen for a person, and how tap and row commands find controls
 * by what that print shows. ConsolePrintingScreen builds one view holding a two-row settings
 * table, a switch beside a label, a photo slot, and labels under clear views and buttons. It
 * counts the switch and button actions the tests check. Each test pushes it over the tabs with
 * open(), prints it with `screen`, issues commands through ran(), and checks both the printed
 * lines and the screen's own state.
 */
#include <gtest/gtest.h>

#include "ConsoleTest.h"
#include "account/AddAddressViewController.h"
#include "more/FeedBackViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/ViewController.h"
#include "shell/AppDelegate.h"

using namespace platform;

namespace {

// What a screen prints for a person: switches in a settings list and beside a label, a row with
// a button, a photo slot, and labels under views that draw nothing and under a real button.
class ConsolePrintingScreen : public ViewController, public TableViewDataSource, public TableViewDelegate {
    PLATFORM_CLASS(ConsolePrintingScreen)

  public:
    // Every switch, button and label is placed by frame, so that what lies beside or under it
    // decides how it prints.
    void viewDidLoad() override {
        setTitle("打印");
        auto root = view();
        // 88 points tall holds exactly the two 44-point rows.
        auto table = std::make_shared<TableView>(Rect{0, 70, 320, 88});
        table->setDataSource(sharedAs<TableViewDataSource>());
        table->setDelegate(sharedAs<TableViewDelegate>());
        root->addSubview(table);

        auto remember = std::make_shared<Label>(Rect{10, 170, 100, 31});
        remember->setText("记住密码");
        root->addSubview(remember);
        // Same y and height as the label 记住密码 to its left; the tests expect the switch to print
        // and be tapped by that name.
        rememberSwitch = std::make_shared<Switch>(Rect{250, 170, 51, 31});
        root->addSubview(rememberSwitch);

        photoSlot = std::make_shared<Button>(Rect{10, 210, 60, 60});
        // The slot has no title, only an accessibility label, which the tests expect it to print
        // and be tapped by.
        photoSlot->setAccessibilityLabel("添加图片1");
        photoSlot->setBackgroundImage(Image::named("btn_increase"));
        // An empty action, so the slot takes a tap without changing anything.
        photoSlot->addAction([](Control&) {}, ControlEvents::TouchUpInside);
        root->addSubview(photoSlot);

        // A score under a clear view and a clear button that does nothing: both draw nothing.
        auto score = std::make_shared<Label>(Rect{10, 280, 100, 20});
        score->setText("4.5分");
        root->addSubview(score);
        // A clear view spanning x 0–200 and y 275–305, over the score label at y 280–300; it draws
        // nothing.
        root->addSubview(std::make_shared<View>(Rect{0, 275, 200, 30}));
        auto price = std::make_shared<Label>(Rect{10, 310, 100, 20});
        price->setText("人均38元");
        root->addSubview(price);
        // A clear button with no title and no action over the price label at y 310–330. The tests
        // expect it not to print, not even under the label's name.
        root->addSubview(std::make_shared<Button>(Rect{0, 305, 200, 30}));
        // A real button laid over the middle of a label does cover it.
        auto under = std::make_shared<Label>(Rect{10, 340, 100, 20});
        under->setText("被挡住");
        root->addSubview(under);
        // Spans x 50–250 and y 335–365, over the middle of the label at x 10–110 and y 340–360, so
        // the label prints as covered.
        auto cover = std::make_shared<Button>(Rect{50, 335, 200, 30});
        cover->setTitle("领取");
        cover->addAction([](Control&) {}, ControlEvents::TouchUpInside);
        root->addSubview(cover);
        // The shade behind an open menu: a tap on it closes the menu, but no button shows.
        auto shade = std::make_shared<Button>(Rect{0, 370, 320, 100});
        shade->setBackgroundColor(Color::black());
        shade->setAlpha(0.4);
        shade->addAction([](Control&) {}, ControlEvents::TouchUpInside);
        root->addSubview(shade);
    }

    int numberOfRowsInSection(TableView&, int) override { return 2; }
    // Builds a new cell on each call. Row 0 holds the 推送通知 switch and row 1 the 老王火锅 button, each
    // at the same y as its name label.
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView&, const IndexPath& indexPath) override {
        auto cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, "row");
        cell->setFrame(Rect{0, 0, 320, 44});
        auto name = std::make_shared<Label>(Rect{10, 7, 150, 30});
        cell->contentView()->addSubview(name);
        if (indexPath.row == 0) {
            name->setText("推送通知");
            pushSwitch = std::make_shared<Switch>(Rect{250, 7, 51, 31});
            // Starts on, so the first tap turns it off.
            pushSwitch->setOn(true);
            // Counts each value change; the row test expects a second change when `row 推送通知`
            // reaches the switch.
            pushSwitch->addAction([this](Control&) { ++pushChanges; }, ControlEvents::ValueChanged);
            cell->contentView()->addSubview(pushSwitch);
            // Row 0 shows no selection; the row test checks that the console says the row takes no
            // tap.
            cell->setSelectionStyle(TableViewCellSelectionStyle::None);
        } else {
            name->setText("老王火锅");
            auto enter = std::make_shared<Button>(Rect{250, 7, 60, 30});
            enter->setTitle("进店");
            enter->addAction([this](Control&) { ++enterTaps; }, ControlEvents::TouchUpInside);
            cell->contentView()->addSubview(enter);
        }
        return cell;
    }
    void didSelectRowAtIndexPath(TableView& table, const IndexPath& indexPath) override {
        // Clears the selection as soon as it is made.
        table.deselectRowAtIndexPath(indexPath, false);
    }

    std::shared_ptr<Switch> pushSwitch;
    std::shared_ptr<Switch> rememberSwitch;
    std::shared_ptr<Button> photoSlot;
    int pushChanges = 0;
    int enterTaps = 0;
};

class ConsolePrintingTest : public ConsoleTest {
  protected:
    // Pushes a fresh screen over the tabs through the shared pushedOverTabs helper.
    std::shared_ptr<ConsolePrintingScreen> open() { return pushedOverTabs<ConsolePrintingScreen>(); }
};

TEST_F(ConsolePrintingTest, ASwitchPrintsByTheLabelBesideItWithItsStateAndThatNameFlipsIt) {
    auto screen = open();
    const std::string shown = ran("screen\n");
    // The switch takes the row's label as its name, and the row prints that label, then its switch
    // after "|".
    EXPECT_NE(shown.find("row [0, 0] \"推送通知\" | switch \"推送通知\" on\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("switch \"记住密码\" off\n"), std::string::npos) << shown;

    // Each name flips its switch; 记住密码 flips even though no action is attached to it.
    const std::string flipped = ran("tap 推送通知\ntap 记住密码\n");
    EXPECT_EQ(status, 0) << flipped;
    EXPECT_FALSE(screen->pushSwitch->isOn());
    EXPECT_EQ(screen->pushChanges, 1);
    EXPECT_TRUE(screen->rememberSwitch->isOn());
    EXPECT_NE(flipped.find("row [0, 0] \"推送通知\" | switch \"推送通知\" off\n"), std::string::npos) << flipped;
    EXPECT_NE(flipped.find("switch \"记住密码\" on\n"), std::string::npos) << flipped;

    // The row itself takes no tap: its switch does, and the console says so.
    const std::string row = ran("row 推送通知\n");
    EXPECT_EQ(status, 0) << row;
    EXPECT_TRUE(screen->pushSwitch->isOn());
    EXPECT_EQ(screen->pushChanges, 2);
    EXPECT_NE(row.find("row 推送通知: the row takes no tap; its switch took it, now switch \"推送通知\" on in row [0, 0]"),
              std::string::npos)
        << row;
    EXPECT_EQ(row.find("nothing changed"), std::string::npos) << row;
    // help suggests tap 推送通知 among its commands.
    EXPECT_NE(ran("help\n").find("tap 推送通知"), std::string::npos);
}

TEST_F(ConsolePrintingTest, AButtonInARowIsMarkedAsOneApartFromTheRowsTexts) {
    auto screen = open();
    const std::string shown = ran("screen\ntap 进店\n");
    // The row prints its label, then the button after "|", which tap 进店 reaches.
    EXPECT_NE(shown.find("row [0, 1] \"老王火锅\" | button \"进店\"\n"), std::string::npos) << shown;
    EXPECT_EQ(screen->enterTaps, 1) << shown;
}

TEST_F(ConsolePrintingTest, AButtonShowingAPhotoPrintsThatItHoldsOneAndItsSize) {
    auto screen = open();
    // A background picture from the bundle prints no picture; the slot prints as a plain enabled
    // button.
    EXPECT_NE(ran("screen\n").find("button \"添加图片1\" enabled\n"), std::string::npos) << "a bundle picture is its look";
    // A filled 640-by-480-pixel image replaces it; the print gives the frame's 60x60 and the
    // image's pixel size.
    screen->photoSlot->setBackgroundImage(Image::filled({640, 480}, Color::rgb255(90, 140, 200)));
    const std::string shown = ran("screen\n");
    EXPECT_NE(shown.find("button \"添加图片1\" picture 60x60 (640x480 pixels) enabled\n"), std::string::npos) << shown;
    EXPECT_EQ(ran("tap 添加图片1\n").find("! "), std::string::npos);
}

TEST_F(ConsolePrintingTest, WhatDrawsNothingAndTakesNoTouchCoversNothingButAButtonDoes) {
    open();
    const std::string shown = ran("screen\n");
    EXPECT_NE(shown.find("label \"4.5分\"\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("label \"人均38元\"\n"), std::string::npos) << shown;
    // Only the real button 领取, over the middle of 被挡住, marks a label covered; 4.5分 and 人均38元 print
    // plain.
    EXPECT_NE(shown.find("label \"被挡住\" covered\n"), std::string::npos) << shown;
    // The clear button that does nothing prints not, not even by the label under it, nor does
    // the shade; `tap button` lists the buttons a person sees.
    EXPECT_EQ(shown.find("button \"人均38元\""), std::string::npos) << shown;
    EXPECT_EQ(shown.find("button \"\""), std::string::npos) << shown;
    // `tap button` lists each visible button; neither the clear button nor the shade appears.
    const std::string listed = ran("tap button\n");
    EXPECT_NE(listed.find("    button \"领取\" enabled\n"), std::string::npos) << listed;
    EXPECT_EQ(listed.find("    button \"\""), std::string::npos) << listed;
    EXPECT_EQ(listed.find("人均38元"), std::string::npos) << listed;
}

// Title-less buttons on two app screens take a name from what lies under them or from what a tap
// does, and neither prints as button "".
TEST_F(ConsolePrintingTest, ButtonsWithNoTitleGoByWhatLiesUnderThemOrWhatTheyDo) {
    open();
    struct Case {
        std::shared_ptr<ViewController> screen;
        const char* named;
    } cases[] = {
        // The choice of area lies over its field: it goes by the field's placeholder.
        {std::make_shared<quorvi::AddAddressViewController>(), "button \"请选择省、市、区\" enabled\n"},
        // Nothing shows on the feedback's background: it goes by what a tap on it does.
        {std::make_shared<quorvi::FeedBackViewController>(), "button \"收起键盘\" enabled\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        // Each screen is pushed onto the outer container without animation, then given half a
        // second before the print.
        quorvi::AppDelegate::outerContainer()->pushViewController(c.screen, false);
        const std::string shown = ran("wait 0.5\nscreen\n");
        EXPECT_NE(shown.find(c.named), std::string::npos) << shown;
        EXPECT_EQ(shown.find("button \"\""), std::string::npos) << shown;
    }
}

}  // namespace
