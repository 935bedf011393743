/*
 * Unit tests for single checkout rows and views loaded from layout resources, with no screen
 * pushed. They confirm that every checkout layout exists and reports no check problems. They then
 * cover the count stepper's bounds and delegate calls, the phone row and footer configuration, the
 * payment-mode toggle, and the text-field alert's geometry.
 */
#include <gtest/gtest.h>

#include "checkout/BindPhoneNumberCell.h"
#include "checkout/BuyCountCell.h"
#include "checkout/BuyCountCellDelegate.h"
#include "checkout/PaymentModeSelectCell.h"
#include "checkout/SubmitOrderFooterView.h"
#include "checkout/TextFieldAlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TextField.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;

namespace {

class RowsTest : public QuorviTest {};

// Records each count the cell reports to its delegate, in order.
class CountListener : public BuyCountCellDelegate {
  public:
    void didBuyCountChange(BuyCountCell&, int count) override { counts.push_back(count); }
    std::vector<int> counts;
};

TEST_F(RowsTest, TheLayoutsOfCheckoutBind) {
    for (const char* name : {"OrderInfoCell", "BuyCountCell", "BindPhoneNumberCell", "SubmitOrderFooterView",
                             "PaymentModeSelectCell", "OrderAddressDetailCell", "OrderAddressCell",
                             "BuySuccessTableViewCell", "HairProductTableViewCell", "ChooseTypeViewController",
                             "FilmTypeViewController", "MallChooseTypeViewController", "OnlineBuyViewController",
                             "ReserveChooseTypeViewController", "SubmitOrderViewController",
                             "ScoreSubmitOrderViewController", "BuySuccessViewController"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(LayoutResource::exists(name));
        // check returns a list of problems, and an empty list means the layout's outlets bind.
        EXPECT_TRUE(LayoutResource::check(name).empty());
    }
}

// From 1, a decrease changes nothing and reports nothing. 120 increases reach 121 with no upper
// cap, and one decrease then reports 120.
TEST_F(RowsTest, TheStepperCountsUpWithoutLimitAndNotBelowOne) {
    auto cell = LayoutResource::loadFirst<BuyCountCell>("BuyCountCell");
    auto listener = std::make_shared<CountListener>();
    cell->delegate = listener;
    cell->configCell(1);
    cell->decreaseButton->sendActionsForControlEvents(ControlEvents::TouchUpInside);
    EXPECT_TRUE(listener->counts.empty());
    EXPECT_EQ(cell->countLabel->text(), "1");
    for (int i = 0; i < 120; ++i) cell->increaseButton->sendActionsForControlEvents(ControlEvents::TouchUpInside);
    EXPECT_EQ(cell->countLabel->text(), "121");
    cell->decreaseButton->sendActionsForControlEvents(ControlEvents::TouchUpInside);
    EXPECT_EQ(listener->counts.back(), 120);
}

TEST_F(RowsTest, APhoneRowKeepsItsNumberWhenGivenNoneAndAFooterCarriesOneButtonPerCall) {
    auto phone = LayoutResource::loadFirst<BindPhoneNumberCell>("BindPhoneNumberCell");
    phone->configCell(std::string("13812345678"));
    // nullopt leaves the number set before in place.
    phone->configCell(std::nullopt);
    EXPECT_EQ(phone->phoneNumberLabel->text(), "13812345678");

    auto footer = LayoutResource::loadLast<SubmitOrderFooterView>("SubmitOrderFooterView");
    footer->configView(true, false);
    // Each configView call adds its own submit button, so two calls give two buttons.
    footer->configView(true, false);
    int buttons = 0;
    for (const auto& view : footer->subviews())
        if (auto button = std::dynamic_pointer_cast<Button>(view); button && button->currentTitle() == "提交订单") ++buttons;
    EXPECT_EQ(buttons, 2);
}

// With offline support on and the row set to online, each offline action flips isOnline. Turning
// support off hides the offline view.
TEST_F(RowsTest, ThePaymentModeRowFlipsAtTheShopOption) {
    auto cell = LayoutResource::loadFirst<PaymentModeSelectCell>("PaymentModeSelectCell");
    cell->setSupportOfflinePay(true);
    cell->configCell(true);
    Button offline;
    cell->offlineButtonAction(offline);
    EXPECT_FALSE(cell->isOnline);
    cell->offlineButtonAction(offline);
    EXPECT_TRUE(cell->isOnline);
    cell->setSupportOfflinePay(false);
    EXPECT_TRUE(cell->offlineView->isHidden());
}

TEST_F(RowsTest, AFieldAlertGrowsPerFieldAndSetsItsButtonsAboveItsBottom) {
    auto plain = std::make_shared<TextFieldAlertView>(std::string("提示"), std::string("请输入手机号"),
                                                      std::weak_ptr<AlertViewDelegate>(), "取消",
                                                      std::vector<std::string>{"确定", "多余"});
    // Only the first of the other titles becomes a button, beside cancel, giving two.
    EXPECT_EQ(plain->numberOfButtons(), 2) << "only the first other title";
    auto withField = std::make_shared<TextFieldAlertView>(std::string("提示"), std::string("请输入手机号"),
                                                          std::weak_ptr<AlertViewDelegate>(), "取消",
                                                          std::vector<std::string>{"确定"});
    // A null field is ignored and not counted.
    withField->addTextField(nullptr, "none");
    EXPECT_EQ(withField->fieldCount(), 0);
    withField->addTextField(std::make_shared<TextField>(), "手机号");
    const double plainHeight = plain->sizeThatFits({AlertView::kWidth, 0}).height;
    // One field adds 40 to the height: the field is 30 tall and sits 10 below the message.
    EXPECT_EQ(withField->sizeThatFits({AlertView::kWidth, 0}).height, plainHeight + 40);
    withField->setFrame(Rect{0, 0, AlertView::kWidth, plainHeight + 40});
    withField->layoutSubviews();
    // Laid out twice to show that a second pass moves nothing.
    withField->layoutSubviews();
    const Rect field = withField->textField->frame();
    EXPECT_EQ(field.minY(), withField->messageLabel()->frame().maxY() + 10);
    EXPECT_EQ(field.height(), 30);
    EXPECT_EQ(field.minX(), 10);
    EXPECT_EQ(field.width(), AlertView::kWidth - 20);
    // Buttons start 65 above the bottom of the grown alert.
    EXPECT_EQ(withField->buttonAtIndex(0)->frame().minY(), plainHeight + 40 - 65);
}

}  // namespace
