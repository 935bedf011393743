/*
 * Tests of the My screen and its cells, built on the logged-in fixture. `openMine` pushes a new
 * screen and waits for the customer-wealth and customer-info requests it sends on appearing.
 * `menu` and `height` call the screen's table data-source methods directly with an IndexPath, so
 * rows can be inspected without scrolling. Answers are set with `answerJson` or `answer` before a
 * screen opens, or held and released later to test late answers. The cell tests load cells from
 * the layout resources alone, with no screen around them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "account/LoggedInAccountTest.h"
#include "account/DetailCell.h"
#include "account/EditProfileViewController.h"
#include "account/MenuCell.h"
#include "account/MineViewController.h"
#include "account/ProfileCell.h"
#include "account/VipCell.h"
#include "model/ConsumerInfo.h"
#include "model/WealthInfo.h"
#include "orders/MyShopingVoucherViewController.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/PopupRegistry.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextMeasure.h"
#include "platform/ui/View.h"
#include "reviews/MyCommentViewController.h"
#include "service/CacheUtil.h"
#include "support/MotionReading.h"
#include "wealth/FavouriteViewController.h"
#include "wealth/MyCouponViewController.h"
#include "wealth/MyWealthViewController.h"

using namespace platform;
using namespace quorvi;

namespace {

class MineViewControllerTest : public LoggedInAccountTest {
  protected:
    // The customer-info answer is the login answer with the screen's extra fields added. `unpaid`
    // feeds the pocket row's count and `comments` feeds the reviews badge.
    static Json customer(int unpaid = 3, int comments = 0) {
        Json answer = loginAnswer();
        answer["customerid"] = 5021;  // the screen stores it as text
        answer["nickname"] = "老王";
        answer["sex"] = "1";
        answer["unpayordernum"] = unpaid;
        answer["commentnum"] = comments;
        answer["iconurl"] = "http://img.quorvi.test/pictures/avatar/5021.png";
        return answer;
    }
    // These amounts appear on the wealth row as 1, 2 and 3 of the three coins, in that order.
    static Json wealth() { return {{"result", "1"}, {"amountgold", 1}, {"amountsilver", 2}, {"amountcopper", 3}}; }

    std::shared_ptr<MineViewController> openMine() {
        auto screen = open(std::make_shared<MineViewController>());
        // Both waits matter because rows depend on both answers, and `waitForRequests` settles
        // after each so the answers are applied before the caller looks.
        waitForRequests("GetCustomerWealth", 1);
        waitForRequests("GetCustomerInfo", 1);
        return screen;
    }

    std::shared_ptr<MenuCell> menu(MineViewController& screen, int section, int row) {
        // This asks the data source for a fresh cell, not the one on screen. Rows that are not
        // menu cells come back as null from the cast.
        return std::dynamic_pointer_cast<MenuCell>(
            screen.cellForRowAtIndexPath(*screen.mTableView, IndexPath{section, row}));
    }
    double height(MineViewController& screen, int section, int row) {
        // A row with no height from the data source reads -1, which keeps it apart from a
        // collapsed row's 0.
        return screen.heightForRowAtIndexPath(*screen.mTableView, IndexPath{section, row}).value_or(-1);
    }
};

TEST_F(MineViewControllerTest, LayoutsBind) {
    // `checkAll` reports problems as strings; an empty list is the pass.
    EXPECT_EQ(LayoutResource::checkAll(), std::vector<std::string>{});
    MineViewController screen;
    EXPECT_EQ(screen.iconImageName(), "tab_icon_mine.png");
    EXPECT_EQ(screen.tabTitle(), "我 的");
}

TEST_F(MineViewControllerTest, AppearingReloadsTheCustomerWhoBecomesTheApplicationsLogin) {
    launchLoggedIn();
    // The phone number and password are put on the current login before the screen opens, to show
    // they survive the login being replaced.
    app->loginInfo()->phonenum = "13838371234";
    app->loginInfo()->passWord = "secret";
    server.answerJson("GetCustomerInfo", customer());
    server.answerJson("GetCustomerWealth", wealth());
    auto screen = openMine();

    // Both requests send the customer id as text along with the version.
    EXPECT_EQ(lastSent("GetCustomerInfo"), (Json{{"customerid", "5021"}, {"version", "1.0.0"}}));
    EXPECT_EQ(lastSent("GetCustomerWealth"), (Json{{"customerid", "5021"}, {"version", "1.0.0"}}));
    auto cached = CacheUtil::readCacheOfType("cache_login_info.plist");
    ASSERT_TRUE(cached);
    EXPECT_EQ((*cached)["customerid"], "5021");
    EXPECT_EQ((*cached)["unpayordernum"], 3);

    // The application's login is replaced by a customer record, and it is the same object the
    // screen holds.
    auto consumer = std::dynamic_pointer_cast<ConsumerInfo>(app->loginInfo());
    ASSERT_TRUE(consumer);
    EXPECT_EQ(consumer, screen->consumerInfo);
    EXPECT_EQ(consumer->phonenum, "13838371234") << "kept from the login it replaces";
    EXPECT_EQ(consumer->passWord, "secret");

    auto header = std::dynamic_pointer_cast<ProfileCell>(
        screen->cellForRowAtIndexPath(*screen->mTableView, IndexPath{0, 0}));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->nameLabel->text(), "老王");
    // The honour, level and city come from the login answer's data, which `customer()` leaves
    // untouched.
    EXPECT_EQ(header->hornorLabel->text(), "荣誉值：10");
    EXPECT_EQ(header->levelLabel->text(), "等级：Level2");
    EXPECT_EQ(header->cityLabel->text(), "河南省 郑州市");
    EXPECT_EQ(header->avatarImageView->imageURL(), "http://img.quorvi.test/pictures/avatar/5021.png");
    EXPECT_EQ(header->selectionStyle(), TableViewCellSelectionStyle::None);
    // The header row cannot be highlighted, while the membership row below it can.
    EXPECT_FALSE(screen->shouldHighlightRowAtIndexPath(*screen->mTableView, {0, 0}));
    EXPECT_TRUE(screen->shouldHighlightRowAtIndexPath(*screen->mTableView, {1, 0}));
    EXPECT_TRUE(std::dynamic_pointer_cast<VipCell>(screen->cellForRowAtIndexPath(*screen->mTableView, {1, 0})));

    EXPECT_EQ(menu(*screen, 2, 3)->detailLabel->text(), "1金币2银币3铜币");
    EXPECT_FALSE(menu(*screen, 2, 3)->detailLabel->isHidden());
}

TEST_F(MineViewControllerTest, NothingIsAskedWithoutALoginAndRefusalsChangeNothing) {
    // The application is launched without `launchLoggedIn`, so no one is logged in.
    launch();
    advance(3.5);
    settle();
    auto screen = open(std::make_shared<MineViewController>());
    advance(0.5);
    settle();
    // Without a login, the screen asks for nothing even after time has passed.
    EXPECT_TRUE(server.requests("GetCustomerInfo").empty());
    EXPECT_TRUE(server.requests("GetCustomerWealth").empty());
    // The first screen is popped so `openMine` can push a new one once a login exists.
    shell()->popViewControllerAnimated(false);

    app->setLoginInfo(LoginInfo::loginInfoWithdic(loginAnswer()));
    server.answerJson("GetCustomerInfo", refusal("忙"));
    server.answerJson("GetCustomerWealth", refusal("忙"));
    screen = openMine();
    // Refusals leave the screen's records empty, keep the plain login, raise no alert and keep the
    // wealth text hidden.
    EXPECT_FALSE(screen->consumerInfo);
    EXPECT_FALSE(screen->wealthInfo);
    EXPECT_FALSE(std::dynamic_pointer_cast<ConsumerInfo>(app->loginInfo()));
    EXPECT_TRUE(PopupRegistry::alerts().empty());
    EXPECT_TRUE(menu(*screen, 2, 3)->detailLabel->isHidden()) << "no wealth text before an answer";
}

TEST_F(MineViewControllerTest, AnAnswerArrivingAfterTheLogoutLogsNobodyBackIn) {
    launchLoggedIn();
    // Both requests are held so their answers can be released only after the logout.
    server.hold("GetCustomerInfo");
    server.hold("GetCustomerWealth");
    auto screen = open(std::make_shared<MineViewController>());
    ASSERT_TRUE(pumpUntil([&] { return server.requests("GetCustomerInfo").size() == 1 &&
                                       server.requests("GetCustomerWealth").size() == 1; }));
    // `showLogin` logs the customer out while both requests are still waiting.
    app->showLogin();
    // Answers arriving after the logout must not set the login, the cache or the screen's records.
    server.respondJson(server.lastRequest("GetCustomerInfo")->index, customer());
    server.respondJson(server.lastRequest("GetCustomerWealth")->index, wealth());
    settle();
    EXPECT_FALSE(app->loginInfo());
    EXPECT_FALSE(CacheUtil::readCacheOfType("cache_login_info.plist"));
    EXPECT_FALSE(screen->consumerInfo);
    EXPECT_FALSE(screen->wealthInfo);
}

// Only a lost wealth request is shown here: a single alert with a title, while the info answer
// succeeds.
TEST_F(MineViewControllerTest, AWealthRequestLostOnTheNetworkSaysSo) {
    server.answerJson("GetCustomerInfo", customer());
    server.answer("GetCustomerWealth", networkFailure());
    openMine();
    auto alerts = PopupRegistry::alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->title(), "提示");
    EXPECT_EQ(alerts[0]->message(), "网络不给力！");
}

TEST_F(MineViewControllerTest, ThePocketRowExpandsToTheCouponAndVoucherRows) {
    server.answerJson("GetCustomerInfo", customer(3));
    server.answerJson("GetCustomerWealth", wealth());
    auto screen = openMine();
    auto pocket = menu(*screen, 2, 0);
    EXPECT_EQ(pocket->itemNameLabel->text(), "我的口袋");
    // With 3 unpaid orders, the pocket row shows the count while collapsed, and its arrow is
    // unturned.
    EXPECT_EQ(pocket->detailLabel->text(), "待支付(3)");
    EXPECT_FALSE(pocket->detailLabel->isHidden());
    EXPECT_TRUE(pocket->arrawImageView->transform().isIdentity());
    // The coupon and voucher rows sit under the pocket row with height 0 until it is expanded.
    EXPECT_EQ(height(*screen, 2, 1), 0);
    EXPECT_EQ(height(*screen, 2, 2), 0);

    // Selecting the pocket row toggles `detailShowing`, which gives the two rows below it 34
    // points each.
    screen->didSelectRowAtIndexPath(*screen->mTableView, {2, 0});
    EXPECT_TRUE(screen->detailShowing);
    EXPECT_EQ(height(*screen, 2, 1), 34);
    EXPECT_EQ(height(*screen, 2, 2), 34);
    pocket = menu(*screen, 2, 0);
    EXPECT_TRUE(pocket->detailLabel->isHidden()) << "no unpaid count while expanded";
    // The expanded sub-rows use the `NewProfileCell` reuse identifier.
    EXPECT_EQ(screen->cellForRowAtIndexPath(*screen->mTableView, {2, 1})->reuseIdentifier(), "NewProfileCell");
    // The arrow on screen stands a quarter turn round as soon as the row shows expanded: turned,
    // not squashed, and not on its way.
    screen->mTableView->layoutIfNeeded();
    auto shown = std::dynamic_pointer_cast<MenuCell>(screen->mTableView->cellForRowAtIndexPath({2, 0}));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->arrawImageView->presentationTransform(), Transform::rotate(M_PI_2));
    EXPECT_FALSE(shown->arrawImageView->presentationAnimation());

    // A second selection collapses the rows again.
    screen->didSelectRowAtIndexPath(*screen->mTableView, {2, 0});
    EXPECT_EQ(height(*screen, 2, 1), 0);
    EXPECT_EQ(height(*screen, 2, 2), 0);
    screen->mTableView->layoutIfNeeded();
    shown = std::dynamic_pointer_cast<MenuCell>(screen->mTableView->cellForRowAtIndexPath({2, 0}));
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->arrawImageView->presentationTransform().isIdentity()) << "a reused row keeps no turn";

    // Without unpaid orders the row never shows a count.
    server.answerJson("GetCustomerInfo", customer(0));
    // With no unpaid orders in the new answer, the reloaded row keeps its count hidden; the wait
    // is for the second info request.
    screen->loadConsumerInfo();
    waitForRequests("GetCustomerInfo", 2);
    EXPECT_TRUE(menu(*screen, 2, 0)->detailLabel->isHidden());
}

TEST_F(MineViewControllerTest, RowsOpenTheirScreensAndComingBackReloadsOnlyAfterASavedProfile) {
    server.answerJson("GetCustomerInfo", customer(0, 100));
    server.answerJson("GetCustomerWealth", wealth());
    auto screen = openMine();
    // 100 comments exceed the badge's limit, so the badge reads 99+.
    EXPECT_EQ(menu(*screen, 3, 0)->detailButton->currentTitle(), "99+");
    EXPECT_EQ(menu(*screen, 3, 0)->itemNameLabel->text(), "我的点评");
    EXPECT_EQ(screen->numberOfRowsInSection(*screen->mTableView, 3), 1);

    struct Case {
        IndexPath row;
        std::function<bool(const std::shared_ptr<ViewController>&)> opened;
    };
    // Each row in the pocket and reviews sections pushes its own screen, checked by its type.
    const Case cases[] = {
        {{2, 1}, [](auto s) { return !!std::dynamic_pointer_cast<MyCouponViewController>(s); }},
        {{2, 2}, [](auto s) { return !!std::dynamic_pointer_cast<MyShopingVoucherViewController>(s); }},
        {{2, 3}, [](auto s) { return !!std::dynamic_pointer_cast<MyWealthViewController>(s); }},
        {{2, 4}, [](auto s) { return !!std::dynamic_pointer_cast<FavouriteViewController>(s); }},
        {{3, 0}, [](auto s) { return !!std::dynamic_pointer_cast<MyCommentViewController>(s); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row.section) + "/" + std::to_string(c.row.row));
        screen->didSelectRowAtIndexPath(*screen->mTableView, c.row);
        advance(0.35);
        EXPECT_TRUE(c.opened(shell()->topViewController()));
        // The animated pop and the wait with `settle` let the My screen finish reappearing before
        // the next row is tried.
        shell()->popViewControllerAnimated(true);
        advance(0.35);
        settle();
    }
    // The second and third are the coupon list's and the coupon voucher list's own, for their
    // saved-money texts.
    EXPECT_EQ(server.requests("GetCustomerInfo").size(), 3u) << "coming back reloads nothing";

    // The header's edit button opens the form; back without saving reloads nothing, after a saved
    // profile the figures come again.
    auto header = std::dynamic_pointer_cast<ProfileCell>(screen->mTableView->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(header);
    // The edit button is reached through the on-screen header cell, found by the table itself.
    driver().tap(header->editButton);
    advance(0.35);
    auto form = driver().topScreen<EditProfileViewController>();
    // The form edits the screen's own customer record, and its delegate is the screen.
    EXPECT_EQ(form->consumerInfo, screen->consumerInfo);
    EXPECT_EQ(form->mDelegate.lock(), screen);
    shell()->popViewControllerAnimated(true);
    advance(0.35);
    settle();
    EXPECT_EQ(server.requests("GetCustomerInfo").size(), 3u);

    driver().tap(header->editButton);
    advance(0.35);
    // `profileEdited` is called directly, as the delegate call made after a save. Only after it
    // does coming back reload both the info (4th request) and the wealth (2nd request).
    screen->profileEdited();
    shell()->popViewControllerAnimated(true);
    advance(0.35);
    waitForRequests("GetCustomerInfo", 4);
    waitForRequests("GetCustomerWealth", 2);
}

TEST_F(MineViewControllerTest, MenuBadgesCountUpToNinetyNineAndAreNeverNarrowerThanHigh) {
    auto cell = LayoutResource::loadFirst<MenuCell>(MenuCell::kIdentifier);
    ASSERT_TRUE(cell);
    const struct {
        int count;
        const char* title;
        bool shown;
    } cases[] = {{100, "99+", true}, {250, "99+", true}, {99, "99", true}, {1, "1", true}, {0, "0", false}, {-4, "0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        cell->setNewCount(c.count);
        EXPECT_EQ(cell->detailButton->currentTitle(), c.title);
        EXPECT_EQ(cell->detailButton->isHidden(), !c.shown);
        const double titleWidth = TextMeasure::lineWidth(c.title, cell->detailButton->titleLabel()->font());
        // The badge is 4 points wider than its title but never under 20. For example, a title 30
        // points wide gives 34, and one 10 points wide gives 20.
        EXPECT_EQ(cell->detailButton->frame().width(), std::max(titleWidth + 4, 20.0));
    }

    cell->setItemName("我的财富币");
    const double after = cell->itemNameLabel->frame().origin.x +
                         TextMeasure::lineWidth("我的财富币", cell->itemNameLabel->font()) + 5;
    // The detail text and the badge both start 5 points after the measured end of the item name.
    EXPECT_EQ(cell->detailLabel->frame().origin.x, after);
    EXPECT_EQ(cell->detailButton->frame().origin.x, after);
}

TEST_F(MineViewControllerTest, TheRowBackgroundShowsRoundCornersOnlyAtTheEndsOfItsGroup) {
    auto cell = LayoutResource::loadFirst<MenuCell>(MenuCell::kIdentifier);
    ASSERT_TRUE(cell);
    const double width = cell->contentView()->frame().width();
    const struct {
        int position;
        Rect frame;
    } cases[] = {{0, {0, 0, width, 31}}, {1, {0, 0, width, 54}}, {2, {0, -10, width, 54}}, {3, {0, -21, width, 54}},
                 {7, {0, -21, width, 54}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        // The selection style is set to Blue first, so the check below proves `setPosition` resets
        // it to None.
        cell->setSelectionStyle(TableViewCellSelectionStyle::Blue);
        cell->setPosition(c.position);
        EXPECT_EQ(cell->bgImageView->frame(), c.frame) << "other positions leave it";
        EXPECT_EQ(cell->selectionStyle(), TableViewCellSelectionStyle::None);
    }
}

// The highlight background fades in and out over 0.2 s when asked to animate, and shows or hides
// at once otherwise; the unused counter row does the same.
TEST_F(MineViewControllerTest, RowHighlightsFadeInAFifthOfASecondWhenAnimated) {
    auto menu = LayoutResource::loadFirst<MenuCell>(MenuCell::kIdentifier);
    auto counter = LayoutResource::loadFirst<DetailCell>(DetailCell::kIdentifier);
    ASSERT_TRUE(menu && counter);
    // Each motion starts an animated highlight change and reads the background's alpha from 0 to
    // 1, or 1 to 0, over 0.2 s.
    auto fade = [](std::string what, std::shared_ptr<TableViewCell> cell, std::shared_ptr<View> background,
                   bool highlighted) {
        return NamedMotion{.what = std::move(what),
                           .start = [cell, highlighted] { cell->setHighlighted(highlighted, true); },
                           .view = [background]() -> const View& { return *background; },
                           .read = Seen::alpha,
                           .from = highlighted ? 0.0 : 1.0,
                           .to = highlighted ? 1.0 : 0.0,
                           .duration = 0.2};
    };
    for (const NamedMotion& row : {fade("a menu row lights up", menu, menu->bgImageView, true),
                                   fade("a menu row goes out", menu, menu->bgImageView, false),
                                   fade("a counter row lights up", counter, counter->bgImageView, true),
                                   fade("a counter row goes out", counter, counter->bgImageView, false)})
        expectMotion(row);

    // Unanimated changes set the presented alpha at once, with no fade to wait for.
    menu->setHighlighted(true, false);
    EXPECT_EQ(menu->bgImageView->presentationAlpha(), 1) << "at once when not animated";
    menu->setHighlighted(false, false);
    EXPECT_EQ(menu->bgImageView->presentationAlpha(), 0);
}

TEST_F(MineViewControllerTest, TheHeaderShowsTheCustomersGenderRegionAndAvatar) {
    auto cell = LayoutResource::loadFirst<ProfileCell>(ProfileCell::kIdentifier);
    ASSERT_TRUE(cell);
    auto login = LoginInfo::loginInfoWithdic(loginAnswer());
    // Only gender 1 gets the male icon; 0, 2 and 7 all get the female one.
    for (int gender : {1, 0, 2, 7}) {
        login->gender = gender;
        cell->setLoginInfo(login);
        EXPECT_EQ(cell->genderImageView->image()->name(), gender == 1 ? "icon_male.png" : "icon_female.png")
            << gender;
    }

    // A customer record keeps the old picture until the new one arrives; a plain login clears it.
    auto customer = ConsumerInfo::initWithDic(MineViewControllerTest::customer());
    cell->avatarImageView->setImage(Image::named("old_avatar.png"));
    cell->setLoginInfo(customer);
    EXPECT_EQ(cell->avatarImageView->image()->name(), "old_avatar.png");
    cell->setLoginInfo(login);
    EXPECT_FALSE(cell->avatarImageView->image());

    // Without a city code, or with one the database does not know, the line stays.
    cell->cityLabel->setText("原来的");
    // An empty city code and an unknown one both leave the earlier text in place.
    for (const char* city : {"", "99999999"}) {
        login->cityCode = city;
        cell->setLoginInfo(login);
        EXPECT_EQ(cell->cityLabel->text(), "原来的") << city;
    }

    // A name wider than its label puts the icon at the label's end.
    cell->setUserName(std::string(40, 'W'));
    EXPECT_EQ(cell->genderImageView->frame().origin.x, cell->nameLabel->frame().maxX());
    cell->setUserName("王");
    // A short name places the icon right after the measured text.
    EXPECT_EQ(cell->genderImageView->frame().origin.x,
              cell->nameLabel->frame().origin.x + TextMeasure::lineWidth("王", cell->nameLabel->font()));
}

}  // namespace
