/*
 * Tests the my-coupons screen, whose tabs load unused, used and expired coupons through two list
 * requests, and the coupon cell it shows. coupon() builds one record whose ids derive from its
 * number, and a changes object can override or add any field. coupons() wraps a run of such
 * records in a list answer. Tests queue answers, open the screen, then tap tabs or rows and check
 * parameters, rows and the detail screen's fields. The last test drives a CommonCouponCell loaded
 * on its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/MyPreferInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "wealth/CommonCouponCell.h"
#include "wealth/MyCouponDetailViewController.h"
#include "wealth/MyCouponViewController.h"
#include "wealth/WealthTest.h"

using namespace platform;
using namespace quorvi;

namespace {

// The unused and expired tabs share the coupon-list request and differ only in couponstatus; the
// used tab has its own request.
constexpr const char* kMyCouponList = "GetCouponList";
constexpr const char* kMyConsumeList = "GetConsumeCouponList";

class MyCouponViewControllerTest : public WealthTest {
  protected:
    // Ids are offset by the record number, so coupon 2 has order 5002, coupon 7002 and product
    // 3002, as the tap test expects.
    static Json coupon(int id, const Json& changes = Json::object()) {
        Json record = {{"orderid", 5000 + id},      {"productid", 3000 + id},
                       {"productname", "【店" + std::to_string(id) + "】券" + std::to_string(id)},
                       {"producttype", 1},          {"couponid", 7000 + id},
                       {"enddate", "2027-03-07 00:00:00"}, {"latestusetime", "2026-12-01 12:30:00"},
                       {"commentstatus", 0},        {"allowdes", "周末通用"},
                       {"payprice", 0}};
        // Each key in changes replaces or adds a field, for example an iconurl.
        for (const auto& [key, value] : changes.items()) record[key] = value;
        return record;
    }
    static Json coupons(int first, int count, bool hasMore) {
        Json info = Json::array();
        for (int i = 0; i < count; ++i) info.push_back(coupon(first + i));
        return {{"result", "1"}, {"hasmore", hasMore}, {"info", info}};
    }
};

TEST_F(MyCouponViewControllerTest, EachTabAsksItsCouponsAndTheUsedHeaderCountsThemWithTheSavings) {
    // The customer info answer supplies the saving printed in the used tab's header.
    server.answerJson("GetCustomerInfo", Json{{"result", "1"}, {"couponsavemoney", 12.5}});
    server.answerJson(kMyCouponList, coupons(1, 2, false));
    auto screen = openScreen<MyCouponViewController>(kMyCouponList);
    EXPECT_EQ(lastParameters(kMyCouponList), (Json{{"customerid", "10001"}, {"producttype", "1"},
                                                  {"couponstatus", "0"}, {"pagesize", "50"}, {"pageindex", "1"}}));
    ASSERT_EQ(screen->unuseCouponArray().size(), 2u);
    auto first = std::dynamic_pointer_cast<CommonCouponCell>(rowCell(*screen->tableViewOne, 0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->shopLabel->text(), "【店1】券1");
    EXPECT_EQ(first->dateLabel->text(), "有效期至：2027年03月07日");
    EXPECT_EQ(first->shopLabel->frame().width(), CommonCouponCell::kCouponNameWidth);

    server.answerJson(kMyConsumeList, coupons(11, 3, false));
    driver->tap(screen->itemTwo);
    waitFor(kMyConsumeList, 1);
    EXPECT_EQ(lastParameters(kMyConsumeList)["couponstatus"], "0");
    // The header counts the three used coupons and prints the 12.5 saving with two decimals.
    EXPECT_TRUE(driver->exists(By::text("已使用3张优惠券，节省12.50元"))) << driver->screenText();

    server.answerJson(kMyCouponList, coupons(21, 1, false));
    driver->tap(screen->itemFour);
    waitFor(kMyCouponList, 2);
    // The expired tab asks the shared list with status "2", and its cells use the greyed
    // background image.
    EXPECT_EQ(lastParameters(kMyCouponList)["couponstatus"], "2");
    auto expired = std::dynamic_pointer_cast<CommonCouponCell>(rowCell(*screen->tableViewFour, 0));
    ASSERT_TRUE(expired);
    ASSERT_TRUE(expired->bgImageView->image());
    EXPECT_EQ(expired->bgImageView->image()->name(), "coupon_mine_bg_d.png") << "the greyed look";

    // Coming back reloads the used and the unused coupons, not the expired ones.
    const size_t unused = requestCount(kMyCouponList);
    const size_t used = requestCount(kMyConsumeList);
    // viewWillAppear is called directly to stand in for coming back. The final couponstatus "0"
    // shows the unused list was asked, even though the expired tab was the last one selected.
    screen->viewWillAppear(false);
    waitFor(kMyConsumeList, used + 1);
    waitFor(kMyCouponList, unused + 1);
    EXPECT_EQ(lastParameters(kMyCouponList)["couponstatus"], "0");
}

TEST_F(MyCouponViewControllerTest, ATappedCouponOpensItsDetailWithItsOrderAndCoupon) {
    server.answerJson(kMyCouponList, coupons(1, 2, false));
    server.answerJson("GetCustomerInfo", refusal("no"));
    auto screen = openScreen<MyCouponViewController>(kMyCouponList);
    // Refusals are queued so the detail screen's two requests get an answer.
    server.answerJson("GetProductDetail", refusal("no"));
    server.answerJson("GetOrderDetail", refusal("no"));
    // Row 1 holds coupon 2, so the detail gets 5002, 7002 and 3002, plus the list name as its
    // fallback.
    EXPECT_TRUE(tapRow(*screen->tableViewOne, 1));
    advance(0.5);
    auto detail = driver->topScreen<MyCouponDetailViewController>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->orderId, 5002);
    EXPECT_EQ(detail->couponId, 7002);
    EXPECT_EQ(detail->productId, 3002);
    ASSERT_TRUE(detail->preferInfo);
    EXPECT_EQ(detail->preferInfo->productName, std::optional<std::string>("【店2】券2"));
}

TEST_F(MyCouponViewControllerTest, AnEmptyTabShowsOneRowThatOpensNothing) {
    server.answerJson(kMyCouponList, coupons(1, 0, false));
    server.answerJson("GetCustomerInfo", refusal("no"));
    auto screen = openScreen<MyCouponViewController>(kMyCouponList);
    // Zero coupons still give one row holding the placeholder text, and tapping it pushes no
    // screen.
    EXPECT_EQ(rowCount(*screen->tableViewOne), 1);
    EXPECT_TRUE(driver->exists(By::text("没有相关信息")));
    tapRow(*screen->tableViewOne, 0);
    advance(0.5);
    EXPECT_EQ(driver->topScreen(), screen);
}

TEST_F(MyCouponViewControllerTest, AReusedRowShowsNoPictureForACouponWithoutOne) {
    // Serves a 4 by 4 red PNG so the cell has a real picture to load.
    server.answer("", 200, "image/png",
                  [] {
                      const auto bytes = pngData(*Image::filled({4, 4}, Color::red()));
                      return std::string(bytes.begin(), bytes.end());
                  }());
    auto cell = LayoutResource::loadFirst<CommonCouponCell>(CommonCouponCell::kIdentifier);
    ASSERT_TRUE(cell);
    cell->setPartnerInfo(MyPreferInfo::initWithDic(coupon(1, {{"iconurl", "http://img.test/coupon1.png"}})));
    // Waits until the first picture arrives, so it sits in the loader's memory for the cases
    // below.
    ASSERT_TRUE(pumpUntil([&] { return cell->picImageView->image() != nullptr; }));

    struct Case {
        const char* name;
        Json changes;
    };
    // A coupon without any iconurl and one with an empty iconurl must each clear the picture the
    // reused cell held.
    const Case cases[] = {{"no address", Json::object()}, {"an empty address", {{"iconurl", ""}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cell->setPartnerInfo(MyPreferInfo::initWithDic(coupon(1, {{"iconurl", "http://img.test/coupon1.png"}})));
        ASSERT_TRUE(cell->picImageView->image()) << "from the loader's memory";
        cell->setPartnerInfo(MyPreferInfo::initWithDic(coupon(2, c.changes)));
        // settle lets any late image delivery land before the picture is checked, so a stale load
        // that set it again would be caught.
        settle();
        EXPECT_FALSE(cell->picImageView->image());
        EXPECT_EQ(cell->shopLabel->text(), "【店2】券2");
    }
}

}  // namespace
