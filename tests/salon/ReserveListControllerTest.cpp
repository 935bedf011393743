#include <gtest/gtest.h>

#include "merchants/MerchantTest.h"
#include "model/PartnerInfo.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "salon/ReserveChoseViewController.h"
#include "salon/ReserveListController.h"
#include "shell/TTPickerView.h"

using namespace platform;
using namespace quorvi;

namespace {

class ReserveListControllerTest : public MerchantTest {
  protected:
    static constexpr const char* kAction = PartnerBaseTableViewController::kAction;
    std::shared_ptr<ReserveListController> salons;
};

TEST_F(ReserveListControllerTest, EveryRequestAsksForHairSalonsAndARowOpensItsBooking) {
    Json info = Json::array({partner(1019, "名剪造型", 140), partner(1020, "丝艺美发", 140)});
    server.answerJson(kAction, {{"result", "1"}, {"hasmore", false}, {"info", info}});
    salons = std::make_shared<ReserveListController>();
    show(salons);
    ASSERT_TRUE(pumpUntil([&] { return requestCount(kAction) >= 1; }));
    ASSERT_TRUE(pumpUntil([&] { return !salons->hud() || !salons->hud()->superview(); }));
    advance(0.5);
    EXPECT_EQ(salons->titleLabel->text(), "自助美发");
    EXPECT_EQ(lastParameters(kAction).value("category", ""), "3");
    EXPECT_EQ(lastParameters(kAction).value("subcategory", ""), "140");

    driver->chooseRow("丝艺美发");
    advance(0.5);
    auto booking = std::dynamic_pointer_cast<ReserveChoseViewController>(navigation->topViewController());
    ASSERT_TRUE(booking);
    EXPECT_EQ(booking->partnerId, "1020");
    EXPECT_EQ(booking->naviTitle, "丝艺美发");
}

}  // namespace
