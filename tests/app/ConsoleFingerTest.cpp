/*
 * Drives the console with scripted finger actions against ConsoleFingerScreen, pushed over the
 * tabs once start-up is over. The screen lays out a deliberately awkward mix: a label over a
 * button, three views showing the same text, a field named by a nearby label, a search field, a
 * scroll view whose button starts off screen, and a 20-row table. Its counters and chosen rows
 * record what each command reached. Each ran() call runs console lines and sets status. The tests
 * compare the printed output and the counters, which add up across the lines of one test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ConsoleTest.h"
#include "account/AddAddressViewController.h"
#include "merchants/ShakeMeViewController.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextFieldDelegate.h"
#include "platform/ui/ViewController.h"

using namespace platform;

namespace {

// A screen of what a finger meets: a label over the button that takes its taps, two buttons and
// a label showing one text, a field named by the label beside it, a search field, a button whose
// title ends in a number, a scroll view with a button far below, and a list longer than it shows.
class ConsoleFingerScreen : public ViewController,
                            public TextFieldDelegate,
                            public TableViewDataSource,
                            public TableViewDelegate {
    PLATFORM_CLASS(ConsoleFingerScreen)

  public:
    // Frames are in the root view's coordinates, except the button inside the scroll view, which
    // uses the scroll content's.
    void viewDidLoad() override {
        setTitle("手指");
        auto root = view();
        auto add = [&](const std::shared_ptr<View>& v) {
            root->addSubview(v);
            return v;
        };
        // The action increments a counter of the screen through a raw pointer, so the counter must
        // outlive the button; here both belong to the screen.
        auto counting = [](const std::string& title, const Rect& frame, int* taps) {
            auto button = std::make_shared<Button>(frame);
            button->setTitle(title);
            button->addAction([taps](Control&) { ++*taps; }, ControlEvents::TouchUpInside);
            return button;
        };
        // An untitled button under the label: the label's frame (10,20,150,20) lies inside it, so
        // a tap aimed at the label lands on this button.
        add(counting("", Rect{0, 10, 320, 40}, &otherShopTaps));
        auto over = std::make_shared<Label>(Rect{10, 20, 150, 20});
        over->setText("附近其他分店");
        add(over);
        add(counting("付款", Rect{10, 60, 90, 30}, &payTaps[0]));
        add(counting("付款", Rect{110, 60, 90, 30}, &payTaps[1]));
        // The third "付款" is a label with no control under it, so tapping it reaches nothing.
        auto payLabel = std::make_shared<Label>(Rect{210, 60, 90, 30});
        payLabel->setText("付款");
        add(payLabel);
        // The label sits left of the phone field on the same row, so "type 手机" finds the field
        // through it.
        auto phoneLabel = std::make_shared<Label>(Rect{10, 100, 60, 30});
        phoneLabel->setText("手机");
        add(phoneLabel);
        phoneField = std::make_shared<TextField>(Rect{80, 100, 220, 30});
        add(phoneField);
        // Named only by its placeholder. The Search return key and the delegate let the return
        // command be counted.
        keywordField = std::make_shared<TextField>(Rect{10, 140, 290, 30});
        keywordField->setPlaceholder("关键字");
        keywordField->setReturnKeyType(ReturnKeyType::Search);
        keywordField->setDelegate(sharedAs<TextFieldDelegate>());
        add(keywordField);
        // Two buttons: "tap 商户 2" must prefer the one whose title includes the number over the
        // second "商户".
        add(counting("商户 2", Rect{10, 180, 90, 30}, &numberedTaps));
        add(counting("商户", Rect{110, 180, 90, 30}, &plainTaps));

        // A 100-point-high frame over 600 points of content. The button at y 540 stays off screen
        // until scrolled to.
        auto scroll = std::make_shared<ScrollView>(Rect{0, 220, 320, 100});
        scroll->setContentSize(Size{320, 600});
        scroll->addSubview(counting("底部按钮", Rect{10, 540, 120, 30}, &bottomTaps));
        add(scroll);

        // 110 points high for 20 rows, so most rows are never built until the list scrolls.
        auto table = std::make_shared<TableView>(Rect{0, 330, 320, 110});
        table->setDataSource(sharedAs<TableViewDataSource>());
        table->setDelegate(sharedAs<TableViewDelegate>());
        add(table);
    }

    bool textFieldShouldReturn(TextField&) override {
        ++returns;
        return true;
    }
    int numberOfRowsInSection(TableView&, int) override { return 20; }
    // The label counts from 1, so "第18行" is row 17.
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& table, const IndexPath& indexPath) override {
        auto cell = table.dequeueReusableCellWithIdentifier("row");
        if (!cell) cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, "row");
        cell->textLabel()->setText("第" + std::to_string(indexPath.row + 1) + "行");
        return cell;
    }
    // Records the zero-based row of each selection, in order.
    void didSelectRowAtIndexPath(TableView&, const IndexPath& indexPath) override { chosen.push_back(indexPath.row); }

    std::shared_ptr<TextField> phoneField;
    std::shared_ptr<TextField> keywordField;
    int otherShopTaps = 0;
    int payTaps[2] = {0, 0};
    int numberedTaps = 0;
    int plainTaps = 0;
    int bottomTaps = 0;
    int returns = 0;
    std::vector<int> chosen;
};

class ConsoleFingerTest : public ConsoleTest {
  protected:
    // The screen pushed over the tabs once start-up is over.
    std::shared_ptr<ConsoleFingerScreen> open() { return pushedOverTabs<ConsoleFingerScreen>(); }
};

TEST_F(ConsoleFingerTest, ATapOnALabelGoesToTheControlUnderIt) {
    auto screen = open();
    // Both lines must succeed. Tapping the bare label reaches nothing, yet status stays 0.
    const std::string output = ran("tap 附近其他分店\ntap 付款 3\n");
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(screen->otherShopTaps, 1) << output;
    EXPECT_EQ(screen->payTaps[0] + screen->payTaps[1], 0) << "nothing lies under the third 付款";
}

TEST_F(ConsoleFingerTest, SeveralMatchesAreListedInTheConsolesOwnWordsAndANumberPicksOne) {
    auto screen = open();
    const std::string listed = ran("tap 付款\n");
    // Three matches with no number fail with status 1 and list a numbered line for each match.
    EXPECT_EQ(status, 1);
    EXPECT_NE(listed.find("! tap 付款: 3 match; say which:\n"
                          "  tap 付款 1    button \"付款\" enabled\n"
                          "  tap 付款 2    button \"付款\" enabled\n"
                          "  tap 付款 3    label \"付款\"\n"),
              std::string::npos)
        << listed;
    EXPECT_EQ(listed.find("at()"), std::string::npos) << listed;

    struct Case {
        const char* line;
        int first, second, numbered, plain;
    } cases[] = {
        {"tap 付款 2", 0, 1, 0, 0},
        {"tap 付款 [0]", 1, 1, 0, 0},  // from 0, as older scripts count
        {"tap 商户 2", 1, 1, 1, 0},    // a view showing the number itself comes first
        {"tap 商户", 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string output = ran(std::string(c.line) + "\n");
        EXPECT_EQ(output.find("\n!"), std::string::npos) << output;
        EXPECT_EQ(screen->payTaps[0], c.first);
        EXPECT_EQ(screen->payTaps[1], c.second);
        EXPECT_EQ(screen->numberedTaps, c.numbered);
        EXPECT_EQ(screen->plainTaps, c.plain);
    }
    // A number past the match count lists the choices again, with the word "only".
    const std::string tooFar = ran("tap 付款 4\n");
    EXPECT_NE(tooFar.find("! tap 付款: only 3 match; say which:\n  tap 付款 1"), std::string::npos) << tooFar;
}

TEST_F(ConsoleFingerTest, ANameNotFoundSaysWhatCoversTheScreenOrWhichWayTheListHoldsIt) {
    auto screen = open();
    const struct {
        const char* line;
        const char* said;
    } cases[] = {
        // The lists go on below, but neither holds it: no scrolling helps.
        {"tap 不存在", "! tap 不存在: nothing on screen shows \"不存在\" or is named so\n"},
        // A row the list has not built yet.
        {"tap 第18行", "! tap 第18行: nothing on screen shows \"第18行\" or is named so; it lies in a list below: "
                      "scroll down\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Output is compared before and after, to show the search did not scroll anything.
        const std::string before = ran("screen\n");
        const std::string said = ran(std::string(c.line) + "\n");
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        // Looking down the lists left them where they were.
        EXPECT_EQ(ran("screen\n"), before);
    }
    // The row command does scroll: row 17 is reached and selected.
    const std::string scrolled = ran("row 第18行\n");
    EXPECT_EQ(scrolled.find("\n!"), std::string::npos) << scrolled;
    EXPECT_EQ(screen->chosen, std::vector<int>{17});

    auto alert = std::make_shared<AlertView>(std::string("支付失败"), std::string("余额不足"),
                                             std::weak_ptr<AlertViewDelegate>(), std::string("确定"),
                                             std::vector<std::string>{"重试"});
    alert->show();
    const std::string covered = ran("tap 查看订单\n");
    EXPECT_NE(covered.find("! tap 查看订单: nothing on screen shows \"查看订单\" or is named so; the alert \"支付失败\" "
                           "(\"余额不足\") covers the screen: answer 确定 or answer 重试\n"),
              std::string::npos)
        << covered;
    // Checked from the error onward: under an alert, no scroll hint appears.
    const std::string error = covered.substr(covered.find("! tap"));
    EXPECT_EQ(error.find("scroll"), std::string::npos) << error;
    // A row the alert lies over is named so too.
    const std::string row = ran("row 第40行\n");
    EXPECT_NE(row.find("no row on screen shows it"), std::string::npos) << row;
    EXPECT_NE(row.find("; the alert \"支付失败\" (\"余额不足\") covers the screen: answer 确定 or answer 重试\n"),
              std::string::npos)
        << row;
}

TEST_F(ConsoleFingerTest, ATargetSomethingCoversNamesTheWayOutWhereThereIsOne) {
    auto screen = open();
    // A bar over 商户 that says how it goes, then one that does not.
    auto bar = std::make_shared<View>(Rect{0, 175, 320, 40});
    bar->setBackgroundColor(Color::rgb255(240, 240, 240));
    auto publish = std::make_shared<Button>(Rect{150, 5, 120, 30});
    publish->setTitle("发表");
    bar->addSubview(publish);
    screen->view()->addSubview(bar);
    // The hint from the covering view is added to the error after a semicolon. Emptying it drops
    // that part.
    bar->setAccessibilityHint("tap 收起 puts the bar away");
    const std::string hinted = ran("tap 商户\n");
    EXPECT_NE(hinted.find("! tap 商户: it is covered by Button \"发表\"; tap 收起 puts the bar away\n"),
              std::string::npos)
        << hinted;
    bar->setAccessibilityHint("");
    const std::string bare = ran("tap 商户\n");
    EXPECT_NE(bare.find("! tap 商户: it is covered by Button \"发表\"\n"), std::string::npos) << bare;
    EXPECT_EQ(screen->plainTaps, 0);
    bar->removeFromSuperview();

    // Under an alert a tap or a field names the answers that close it, not the class under it.
    auto alert = std::make_shared<AlertView>(std::string("支付失败"), std::string("余额不足"),
                                             std::weak_ptr<AlertViewDelegate>(), std::string("确定"),
                                             std::vector<std::string>{"重试"});
    alert->show();
    // Both a tap and a type name the alert's answers, and neither reaches the screen.
    const std::string covered = ran("tap 商户\ntype 手机 138\n");
    const std::string byAlert = "it is covered by the alert \"支付失败\" (\"余额不足\"): answer 确定 or answer 重试\n";
    EXPECT_NE(covered.find("! tap 商户: " + byAlert), std::string::npos) << covered;
    EXPECT_NE(covered.find("! type 手机: " + byAlert), std::string::npos) << covered;
    EXPECT_EQ(screen->plainTaps, 0);
    EXPECT_EQ(screen->phoneField->text(), "");
    // After the alert is answered, the same tap goes through.
    const std::string answered = ran("answer 确定\ntap 商户\n");
    EXPECT_EQ(answered.find("\n!"), std::string::npos) << answered;
    EXPECT_EQ(screen->plainTaps, 1);
}

TEST_F(ConsoleFingerTest, TypingGoesToTheFieldALabelNamesOrItsPlaceholderAndReturnPressesItsSearchKey) {
    auto screen = open();
    // With no field being edited, return has nothing to press.
    const std::string down = ran("return\n");
    EXPECT_NE(down.find("! press return: no field is being edited (the keyboard is down)"), std::string::npos)
        << down;
    // "field 1" picks the first field by kind and place, so the phone field's 13800138000 is
    // replaced by 0371.
    const std::string output = ran("type 手机 13800138000\ntype field 1 0371\ntype 关键字 火锅\nreturn\n");
    EXPECT_EQ(output.find("\n!"), std::string::npos) << output;
    // By kind and place as the screen prints it: the first field, filled anew.
    EXPECT_EQ(screen->phoneField->text(), "0371");
    EXPECT_EQ(screen->keywordField->text(), "火锅");
    // The answer to typing into the search field reports its return key, and the following return
    // reaches the delegate once.
    EXPECT_NE(answerTo(output, "> type 关键字 火锅").find("keyboard: return key search\n"), std::string::npos)
        << output;
    EXPECT_EQ(screen->returns, 1);

    // The bare button over that label reads as it, and is no field.
    const std::string refused = ran("type 附近其他分店 1 x\n");
    EXPECT_NE(refused.find("! type 附近其他分店: it is button \"附近其他分店\" enabled, not a field"), std::string::npos)
        << refused;
}

TEST_F(ConsoleFingerTest, WhatLiesBelowTheVisiblePartIsScrolledToAndTheListSaysItGoesOn) {
    auto screen = open();
    // Both the scroll view and the table report more content below, and the off-screen button is
    // not printed.
    const std::string shown = ran("screen\n");
    EXPECT_NE(shown.find("\u2026 more below: scroll down\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("\u2026 more rows below: scroll down\n"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("底部按钮"), std::string::npos) << "not printed while off screen";

    // Tapping an off-screen target scrolls it into view first, then taps it.
    const std::string tapped = ran("tap 底部按钮\n");
    EXPECT_EQ(status, 0) << tapped;
    EXPECT_EQ(screen->bottomTaps, 1);
    EXPECT_NE(tapped.find("button \"底部按钮\" enabled"), std::string::npos) << tapped;

    // A page of the list at a time, until its end.
    const std::string paged = ran("scroll 第1行 down\nscroll down\ntap 第6行\n");
    EXPECT_EQ(status, 0) << paged;
    EXPECT_NE(answerTo(paged, "> scroll 第1行 down").find("\u2026 more rows above: scroll up\n"), std::string::npos)
        << paged;
    EXPECT_NE(answerTo(paged, "> scroll down").find("row [0, 5] \"第6行\""), std::string::npos) << paged;
    EXPECT_EQ(screen->chosen, std::vector<int>{5}) << paged;

    // A row by its place, past what shows: the list scrolls to it.
    const std::string far = ran("row 0 15\nrow 0 20\n");
    EXPECT_EQ(screen->chosen, (std::vector<int>{5, 15})) << far;
    EXPECT_NE(answerTo(far, "> row 0 15").find("row [0, 15] \"第16行\""), std::string::npos) << far;
    EXPECT_NE(far.find("! choose row [0, 20]: row [0, 20] is not on screen"), std::string::npos) << far;
}

TEST_F(ConsoleFingerTest, HomesSearchBarHintOpensTheSearchAndItsSearchKeySendsTheKeyword) {
    server.answerJson("GetProductIndexList",
                      platform::Json{{"result", "1"}, {"hasmore", false}, {"info", platform::Json::array()}});
    // Waits past start-up so the home screen is showing.
    ran("wait 3.5\n");
    // The search opens from its hint text, the keyword goes into the field named by its
    // placeholder, and return sends it.
    const std::string output = ran("tap 搜索商户、团购\ntype 输入商户名、地点 火锅\nreturn\n");
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(answerTo(output, "> tap 搜索商户、团购").find("HomeSearchViewController"), std::string::npos) << output;
    ASSERT_TRUE(server.lastRequest("GetProductIndexList")) << output;
    EXPECT_EQ((*server.lastRequest("GetProductIndexList")->reqJson)["keyword"], "火锅") << output;
}

TEST_F(ConsoleFingerTest, TheAddressFormsRegionFieldGoesToTheButtonLaidOverIt) {
    ran("wait 3.5\n");
    // Pushed after start-up onto the outer container, then given half a second to appear.
    quorvi::AppDelegate::outerContainer()->pushViewController(std::make_shared<quorvi::AddAddressViewController>(),
                                                              false);
    // The region field's placeholder resolves to the button laid over it, and that button opens
    // AreaViewController.
    const std::string output = ran("wait 0.5\ntap 请选择省、市、区\n");
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(answerTo(output, "> tap 请选择省、市、区").find("AreaViewController"), std::string::npos) << output;
}

TEST_F(ConsoleFingerTest, AShakeReachesTheShakeScreenOnly) {
    open();
    // With only ConsoleFingerScreen showing, the shake reaches no screen.
    EXPECT_NE(ran("shake\n").find("nothing on screen feels the shake"), std::string::npos);

    server.answerJson(quorvi::ShakeMeViewController::kAction, platform::Json{{"result", 1}, {"info", platform::Json::array()}});
    quorvi::AppDelegate::outerContainer()->pushViewController(std::make_shared<quorvi::ShakeMeViewController>(), false);
    ran("wait 0.5\n");
    // Taken after the screen has loaded, so the check below counts only the shake's own request.
    const size_t before = server.requests(quorvi::ShakeMeViewController::kAction).size();
    const std::string output = ran("shake\n");
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(server.requests(quorvi::ShakeMeViewController::kAction).size(), before + 1) << output;
}

}  // namespace
