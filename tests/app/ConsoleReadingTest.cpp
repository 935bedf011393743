/*
 * Checks how the console reads what a person types, in four areas. Names match whatever their
 * white space. A row's list is chosen when several lists print alike. Typing fills a field that is
 * already filled. The route back to the tabs is named when screens are pushed or presented over
 * them. ConsoleReadingScreen records every tap, text change and row choice so tests can compare
 * them with what the console said, and ConsoleClosingScreen is a presented container's first
 * screen, closed by its own 返回. presentContainer() and leadToTheTabs() are steps the tests share.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ConsoleTest.h"
#include "checkout/BuySuccessViewController.h"
#include "model/GroupPurchaseDetailInfo.h"
#include "platform/foundation/TextRange.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextFieldDelegate.h"
#include "platform/ui/ViewController.h"
#include "shell/AppDelegate.h"

using namespace platform;

namespace {

// What a person reads on a screen: names with runs of spaces and one typed without them, a
// button that does nothing, a field already filled, and three drop-down lists side by side whose
// rows print alike.
class ConsoleReadingScreen : public ViewController,
                             public TextFieldDelegate,
                             public TableViewDataSource,
                             public TableViewDelegate {
    PLATFORM_CLASS(ConsoleReadingScreen)

  public:
    void viewDidLoad() override {
        setTitle("读");
        // Adds a titled button; with a null `taps` it gets no action, so 静止 takes a tap and
        // changes nothing.
        auto add = [&](const std::string& title, const Rect& frame, int* taps) {
            auto button = std::make_shared<Button>(frame);
            button->setTitle(title);
            if (taps) button->addAction([taps](Control&) { ++*taps; }, ControlEvents::TouchUpInside);
            view()->addSubview(button);
        };
        // Two spaces between 客服 and 热线; the tests reach it with one space and with none.
        add("客服  热线", Rect{10, 10, 140, 30}, &hotlineTaps);
        add("首页", Rect{160, 10, 70, 30}, &plainTaps);
        // 首页 and 首 页 differ only by a space, and each command reaches the one shown exactly as
        // typed.
        add("首 页", Rect{240, 10, 70, 30}, &spacedTaps);
        add("静止", Rect{10, 50, 90, 30}, nullptr);

        phoneField = std::make_shared<TextField>(Rect{110, 50, 200, 30});
        phoneField->setPlaceholder("请输入手机号");
        // 13838371234 is 11 characters, all of which the type test expects the first change to
        // replace.
        phoneField->setText("13838371234");
        phoneField->setDelegate(sharedAs<TextFieldDelegate>());
        view()->addSubview(phoneField);

        // Three lists, each 95 wide, at x 10, 110 and 210 side by side with 5-point gaps, each
        // showing three rows.
        for (size_t i = 0; i < lists.size(); ++i) {
            lists[i] = std::make_shared<TableView>(Rect{10 + 100.0 * static_cast<double>(i), 100, 95, 150});
            lists[i]->setDataSource(sharedAs<TableViewDataSource>());
            lists[i]->setDelegate(sharedAs<TableViewDelegate>());
            view()->addSubview(lists[i]);
        }
    }

    // Records each change with its range and allows it, so the type test can see how the console
    // entered the text.
    bool shouldChangeCharactersInRange(TextField&, TextRange range, const std::string& text) override {
        changes.emplace_back(range, text);
        return true;
    }

    // Index of the table in `lists`, or lists.size() when it is none of them.
    size_t listOf(const TableView& table) const {
        for (size_t i = 0; i < lists.size(); ++i)
            if (lists[i].get() == &table) return i;
        return lists.size();
    }
    int numberOfRowsInSection(TableView&, int) override { return 3; }
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& table,
                                                         const IndexPath& indexPath) override {
        // Reuses a "menu" cell when the table has one, otherwise makes one.
        auto cell = table.dequeueReusableCellWithIdentifier("menu");
        if (!cell) cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, "menu");
        static const char* const kNames[] = {"甲", "乙", "丙"};
        const size_t list = listOf(table);
        // Row 2 of the first list reads 客服  400-660-0371, with two spaces. Every other row is the
        // list's name plus its 1-based row; for example, the second list's row 0 is 乙1.
        cell->textLabel()->setText(list == 0 && indexPath.row == 2
                                       ? std::string("客服  400-660-0371")
                                       : kNames[list] + std::to_string(indexPath.row + 1));
        return cell;
    }
    void didSelectRowAtIndexPath(TableView& table, const IndexPath& indexPath) override {
        // Records the list's 0-based index and the row, in the order they are chosen.
        chosen.emplace_back(listOf(table), indexPath.row);
    }

    std::shared_ptr<TextField> phoneField;
    std::array<std::shared_ptr<TableView>, 3> lists;
    std::vector<std::pair<TextRange, std::string>> changes;
    std::vector<std::pair<size_t, int>> chosen;
    int hotlineTaps = 0;
    int plainTaps = 0;
    int spacedTaps = 0;
};

// The first screen of a presented container, which its own 返回 closes.
class ConsoleClosingScreen : public ViewController {
    PLATFORM_CLASS(ConsoleClosingScreen)

  public:
    void viewDidLoad() override {
        auto back = std::make_shared<Button>(Rect{10, 30, 60, 30});
        back->setTitle("返回");
        // Held weakly so the button's action does not keep the screen alive; a tap asks the screen
        // to dismiss only while it still exists.
        std::weak_ptr<ViewController> self = weak_from_this();
        back->addAction(
            [self](Control&) {
                if (auto screen = self.lock()) screen->dismissViewControllerAnimated(true);
            },
            ControlEvents::TouchUpInside);
        view()->addSubview(back);
    }
};

class ConsoleReadingTest : public ConsoleTest {
  protected:
    std::shared_ptr<ConsoleReadingScreen> open() { return pushedOverTabs<ConsoleReadingScreen>(); }
    // A navigation container presented over the screen on top, its first screen shown.
    std::shared_ptr<NavigationController> presentContainer() {
        // The container's first screen is a ConsoleClosingScreen; `back` does not leave it, so the
        // console must name its 返回.
        auto presented = std::make_shared<NavigationController>(std::make_shared<ConsoleClosingScreen>());
        // Presented by the top screen of the outer container without animation, then given half a
        // second.
        quorvi::AppDelegate::outerContainer()->topViewController()->presentViewController(presented, false);
        ran("wait 0.5\n");
        return presented;
    }
    // The commands, typed as said, bring back the tabs.
    void leadToTheTabs(const std::string& commands) {
        // `tab 2` is added after the commands. No line may start with "!", and the answer to `tab
        // 2` must show LoginViewController.
        const std::string output = ran(commands + "tab 2\n");
        EXPECT_EQ(output.find("\n!"), std::string::npos) << output;
        EXPECT_NE(answerTo(output, "> tab 2").find("LoginViewController"), std::string::npos) << output;
    }
};

TEST_F(ConsoleReadingTest, NamesAreFoundWhateverTheirWhiteSpaceAndOneShownAsTypedComesFirst) {
    auto screen = open();
    // The hotline button twice, 首页 and 首 页 once each, and the list row by its two-space text
    // written with one space.
    const std::string output =
        ran("tap 客服 热线\ntap 客服热线\ntap 首页\ntap 首 页\nrow 客服 400-660-0371\n");
    EXPECT_EQ(output.find("\n!"), std::string::npos) << output;
    EXPECT_EQ(screen->hotlineTaps, 2);
    EXPECT_EQ(screen->plainTaps, 1);
    EXPECT_EQ(screen->spacedTaps, 1);
    // Only one row was chosen: list 0, row 2.
    EXPECT_EQ(screen->chosen, (std::vector<std::pair<size_t, int>>{{0, 2}}));

    // The tabs too: "我的" is the tab "我 的", once the screens over the tabs are gone.
    const std::string tab = ran("back\ntab 我的\n");
    EXPECT_EQ(status, 0) << tab;
    // "我的" reaches the tab shown as "我 的", and its answer names LoginViewController.
    EXPECT_NE(answerTo(tab, "> tab 我的").find("LoginViewController"), std::string::npos) << tab;
}

// Refusing `tab` under pushed or presented screens names the commands back to the tabs, counting
// every screen in every stack.
TEST_F(ConsoleReadingTest, ATabUnderScreensNamesWhatToTypeCountedOverEveryStack) {
    open();
    const std::string one = ran("tab 我 的\n");
    EXPECT_NE(one.find("! tab \"我 的\": no tab bar is on screen: ConsoleReadingScreen is pushed over the tabs; "
                       "to return to them: back\n"),
              std::string::npos)
        << one;
    auto outer = quorvi::AppDelegate::outerContainer();
    // A second screen pushed onto the outer container makes two screens over the tabs, and two
    // backs.
    outer->pushViewController(std::make_shared<ConsoleReadingScreen>(), false);
    const std::string two = ran("wait 0.5\ntab 2\n");
    EXPECT_NE(two.find("! tab 2: no tab bar is on screen: 2 screens are pushed over the tabs (ConsoleReadingScreen "
                       "on top); to return to them: back, back\n"),
              std::string::npos)
        << two;
    // A container presented over them: `back` leaves its pushed screen, its first screen goes by
    // its own 返回.
    presentContainer()->pushViewController(std::make_shared<ConsoleReadingScreen>(), false);
    // Four screens: two pushed on the outer container, plus the presented container's first screen
    // and one pushed on it. The route backs out of the pushed one, taps 返回, then backs twice.
    const std::string four = ran("wait 0.5\ntab 2\n");
    EXPECT_NE(four.find("! tab 2: no tab bar is on screen: 4 screens are over the tabs (ConsoleReadingScreen on "
                        "top); to return to them: back, tap 返回, back, back\n"),
              std::string::npos)
        << four;
    // Runs exactly that route and checks that it ends at the tabs.
    leadToTheTabs("back\ntap 返回\nback\nback\n");
}

TEST_F(ConsoleReadingTest, APurchasesSuccessScreenIsLeftByItsOwnBackPastThePaymentAndTheForm) {
    open();
    // The order form's container, presented: the form, the payment screen, the success screen.
    auto form = presentContainer();
    // The outer screen from open(), the container's first screen, this form and the success screen
    // make four over the tabs.
    form->pushViewController(std::make_shared<ConsoleReadingScreen>(), false);
    auto success = std::make_shared<quorvi::BuySuccessViewController>();
    // The success screen is given an empty detail record before it is pushed.
    success->detailInfo = std::make_shared<quorvi::GroupPurchaseDetailInfo>();
    form->pushViewController(success, false);
    // The route starts with tap 返回 on the success screen itself, not back, then needs a single
    // back.
    const std::string said = ran("wait 0.5\ntab 2\n");
    EXPECT_NE(said.find("! tab 2: no tab bar is on screen: 4 screens are over the tabs (BuySuccessViewController on "
                        "top); to return to them: tap 返回, back\n"),
              std::string::npos)
        << said;
    leadToTheTabs("tap 返回\nback\n");
}

// A tap that leaves the screen as it was gets a line saying so, in place of a print.
TEST_F(ConsoleReadingTest, ATapThatChangesNothingSaysSo) {
    auto screen = open();
    const std::string still = ran("tap 静止\n");
    EXPECT_EQ(status, 0) << still;
    EXPECT_EQ(answerTo(still, "> tap 静止"),
              "tap 静止: button \"静止\" enabled took the tap and nothing changed\n")
        << still;
    // A tap that changes the screen prints it, and no such line.
    const std::string field = ran("tap 请输入手机号\n");
    // Tapping the field starts editing, which changes the screen, so no such line appears.
    EXPECT_NE(field.find("editing"), std::string::npos) << field;
    EXPECT_EQ(field.find("nothing changed"), std::string::npos) << field;
}

TEST_F(ConsoleReadingTest, TypeFillsAFieldInPlaceOfWhatItHeldThroughItsDelegate) {
    auto screen = open();
    // Types 11 digits into the field, which already holds 11.
    const std::string output = ran("type 请输入手机号 13912345678\n");
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(screen->phoneField->text(), "13912345678");
    ASSERT_FALSE(screen->changes.empty());
    // The first key replaced all it held, as when a person selects it and types; the rest followed.
    EXPECT_EQ(screen->changes.front().first, (TextRange{0, 11}));
    // The first change replaces range 0–11 with "1", as selecting all and typing would. Ten more
    // changes follow, 11 in all, one per digit.
    EXPECT_EQ(screen->changes.front().second, "1");
    EXPECT_EQ(screen->changes.size(), 11u);
}

TEST_F(ConsoleReadingTest, ARowByItsPlaceAmongSeveralListsIsPickedByTheListsNumber) {
    auto screen = open();
    // Section 0 row 1 exists in all three lists, so the console refuses and lists each choice with
    // a third number, counted from 1 as the lists print.
    const std::string unsaid = ran("row 0 1\n");
    EXPECT_NE(unsaid.find("! row [0, 1]: 3 lists are on screen; say which, counted as they print:\n"
                          "  row 0 1 1    row [0, 0] \"甲1\" … row [0, 2] \"客服  400-660-0371\"\n"
                          "  row 0 1 2    row [0, 0] \"乙1\" … row [0, 2] \"乙3\"\n"
                          "  row 0 1 3    row [0, 0] \"丙1\" … row [0, 2] \"丙3\"\n"),
              std::string::npos)
        << unsaid;
    EXPECT_TRUE(screen->chosen.empty());
    // `row 0 1 3` picks the third list's row 1, and `row [0, 0] 2` picks the second list's row 0;
    // they are recorded 0-based as {2, 1} and {1, 0}.
    const std::string picked = ran("row 0 1 3\nrow [0, 0] 2\n");
    EXPECT_EQ(picked.find("\n!"), std::string::npos) << picked;
    EXPECT_EQ(screen->chosen, (std::vector<std::pair<size_t, int>>{{2, 1}, {1, 0}}));
    // There is no fourth list, so 4 is refused, with the count of lists shown.
    EXPECT_NE(ran("row 0 1 4\n").find("! row [0, 1] 4: the screen shows 3 list(s)"), std::string::npos);
}

}  // namespace
