/*
 * Shows the outcome of a purchase as one table section with four fixed text lines, a
 * congratulation header and a footer holding the view-order button. When no deal detail was passed
 * in, viewDidLoad requests it with the current coordinates and reloads the table on the answer, so
 * the product name and service phone can fill in late. The back button and the view-order button
 * both consult the app's outer container to decide whether to dismiss a whole container or pop
 * within the current one.
 */
#include "checkout/BuySuccessViewController.h"

#include <cstdio>

#include "checkout/BuySuccessTableViewCell.h"
#include "checkout/ChooseTypeViewController.h"
#include "checkout/OnlineBuyViewController.h"
#include "checkout/ReserveChooseTypeViewController.h"
#include "model/GroupPurchaseDetailInfo.h"
#include "model/RecordReader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "service/TTLocationService.h"
#include "shell/AppDelegate.h"
#include "shell/ScreenLayout.h"
#include "shell/ScreenRequest.h"
#include "shell/routes/MyShopingVoucherRoute.h"
#include "shell/routes/NewOnlineOrderDetailRoute.h"

using namespace platform;

namespace quorvi {

namespace {

// The row count; rowText has one case for each of rows 0 to 3.
constexpr int kRows = 4;

// "%lf" prints six decimals, so 121.5 is sent as "121.500000".
std::string coordinateText(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%lf", value);
    return text;
}

}  // namespace

void BuySuccessViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    b.outlet("navBgView", &BuySuccessViewController::navBgView)
        .outlet("tableView", &BuySuccessViewController::tableView)
        .action<View>("backButtonAction:", &BuySuccessViewController::backButtonAction);
}

void BuySuccessViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), tableView.get(), true);
    BaseViewController::viewDidLoad();
    // These are set after the base class has loaded, and need the controller to be shared-owned
    // for sharedAs.
    tableView->setDataSource(sharedAs<BuySuccessViewController>());
    tableView->setDelegate(sharedAs<BuySuccessViewController>());
    if (!detailInfo) loadProductDetail();
}

void BuySuccessViewController::loadProductDetail() {
    // Without a location service, the default-constructed Location's coordinates are sent.
    const Location here = TTLocationService::sharedService() ? TTLocationService::sharedService()->location()
                                                               : Location{};
    Json parameters = Json::object();
    parameters["productid"] = std::to_string(productId);
    parameters["longitude"] = coordinateText(here.longitude);
    parameters["latitude"] = coordinateText(here.latitude);
    auto self = sharedAs<BuySuccessViewController>();
    ScreenRequest::Style style;
    style.overlayText = std::string("加载中...");
    style.failure = ScreenRequest::FailureNotice::None;
    // The callback holds the controller strongly until the answer arrives. With the failure notice
    // off, a failed request shows nothing and leaves the lines that do not depend on the detail.
    ScreenRequest::send(*this, "GetProductDetail", parameters, style, [self](const Json& body) {
        self->detailInfo = GroupPurchaseDetailInfo::groupPurchaseDetailInfoWithDic(body);
        self->tableView->reloadData();
    });
}

void BuySuccessViewController::viewOrderButtonAction() {
    auto outer = AppDelegate::outerContainer();
    if (!outer) return;
    std::shared_ptr<ViewController> next;
    // Film orders and single items open the order detail. Several non-film items open the voucher
    // list instead, so a count of 3 without the "film" flag goes to vouchers.
    if ((flag && *flag == "film") || count < 2) {
        next = Route<NewOnlineOrderDetailRoute>::make({.iconUrl = detailInfo ? detailInfo->imageUrl : std::nullopt,
                                                       .orderId = orderNumber,
                                                       .productId = productId,
                                                       .isOnlinePay = isOnline,
                                                       .detailInfo = detailInfo});
    } else {
        next = Route<MyShopingVoucherRoute>::make({});
    }
    // Pushes onto the outer container first, then dismisses whatever it presents, without
    // animation.
    outer->pushViewController(next, true);
    outer->dismissViewControllerAnimated(false);
}

std::shared_ptr<ViewController> BuySuccessViewController::backDestination() const {
    auto own = navigationController();
    auto outer = AppDelegate::outerContainer();
    if (!own) return nullptr;
    // Bought through an order form in a container of its own: back to the deal under it, never
    // onto the filled form where one tap buys again.
    if (outer && own != outer) return outer->topViewController();
    // Paid on the outer container: back to the screen the payment was opened from.
    const auto stack = own->viewControllers();
    // Starts at 1 so stack[i - 1] always exists. The first payment screen found sends back to the
    // screen under it, so [Home, Deal, ChooseType, Success] gives Deal.
    for (size_t i = 1; i < stack.size(); ++i) {
        if (std::dynamic_pointer_cast<ChooseTypeViewController>(stack[i]) ||
            std::dynamic_pointer_cast<ReserveChooseTypeViewController>(stack[i]) ||
            std::dynamic_pointer_cast<OnlineBuyViewController>(stack[i]))
            return stack[i - 1];
    }
    // With no payment screen in the stack, the target is the screen just under the top: [Home,
    // Success] gives Home, and a single screen gives null.
    return stack.size() > 1 ? stack[stack.size() - 2] : nullptr;
}

void BuySuccessViewController::backButtonAction(View&) {
    auto own = navigationController();
    auto outer = AppDelegate::outerContainer();
    if (!own) return;
    // A container other than the outer one is dismissed as a whole from the outer container
    // instead of being popped.
    if (outer && own != outer) {
        outer->dismissViewControllerAnimated(true);
        return;
    }
    if (auto to = backDestination()) own->popToViewController(to, true);
}

std::string BuySuccessViewController::rowText(int row) const {
    switch (row) {
        case 0: {
            // The name passed in wins over the name in the loaded deal detail.
            const std::string name = productName ? *productName
                                                 : (detailInfo ? detailInfo->productName.value_or("") : "");
            return "商品名称：" + name;
        }
        case 1:
            // At-store orders say so whatever the pay type. Online orders with pay type
            // kPointsPayType read as points payment, and all others as paid.
            if (!isOnline) return "订单状态：到店支付";
            return payType == kPointsPayType ? "订单状态：积分支付" : "订单状态：已支付";
        case 2:
            return "订单号码：" + orderNumber.value_or("");
        case 3:
            return "客服电话：" + (detailInfo ? detailInfo->phone.value_or("") : std::string());
        default:
            return "";
    }
}

int BuySuccessViewController::numberOfRowsInSection(TableView&, int) {
    return kRows;
}

std::shared_ptr<TableViewCell> BuySuccessViewController::cellForRowAtIndexPath(TableView& table,
                                                                               const IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<BuySuccessTableViewCell>(
        table.dequeueReusableCellWithIdentifier(BuySuccessTableViewCell::kIdentifier));
    if (!cell) {
        cell = LayoutResource::loadFirst<BuySuccessTableViewCell>(BuySuccessTableViewCell::kIdentifier);
        // The selection style is set only on freshly loaded cells; reused cells already carry it.
        cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    }
    cell->configCell(rowText(indexPath.row));
    return cell;
}

std::optional<double> BuySuccessViewController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return 40;
}

std::optional<double> BuySuccessViewController::heightForHeaderInSection(TableView&, int) {
    return 38;
}

std::optional<double> BuySuccessViewController::heightForFooterInSection(TableView&, int) {
    return 100;
}

std::shared_ptr<View> BuySuccessViewController::viewForHeaderInSection(TableView&, int) {
    auto header = std::make_shared<View>(Rect{0, 0, 320, 38});
    auto label = std::make_shared<Label>(Rect{0, 12, 320, 16});
    label->setTextAlignment(TextAlignment::Center);
    label->setFont(Font::systemFont(15));
    label->setTextColor(Color::black());
    label->setBackgroundColor(Color::clear());
    // The header text follows the same points test as row 1.
    label->setText(payType == kPointsPayType ? "恭喜，您已成功办理积分兑换!" : "恭喜，购买成功!");
    header->addSubview(label);
    return header;
}

std::shared_ptr<View> BuySuccessViewController::viewForFooterInSection(TableView&, int) {
    auto footer = std::make_shared<View>(Rect{0, 0, 320, 100});
    footer->setBackgroundColor(Color::clear());
    auto note = std::make_shared<Label>(Rect{70, 17, 180, 13});
    note->setFont(Font::systemFont(12));
    note->setTextColor(Color::rgb255(86, 87, 92));
    note->setText("注：向商家直接出示订单即可消费");
    auto button = std::make_shared<Button>(Rect{20, 40, 280, 40});
    button->setBackgroundImage(Image::named("btn_pink.png"));
    button->setTitle("查看订单");
    button->setTitleColor(Color::white());
    button->titleLabel()->setFont(Font::systemFont(14));
    // The button holds the controller only weakly, so the footer does not keep the screen alive.
    std::weak_ptr<BuySuccessViewController> weakSelf = sharedAs<BuySuccessViewController>();
    button->addTarget(
        weakSelf, [weakSelf](Control&) { if (auto self = weakSelf.lock()) self->viewOrderButtonAction(); },
        ControlEvents::TouchUpInside);
    footer->addSubview(note);
    footer->addSubview(button);
    return footer;
}

// The bar, then the table of the four lines.
PLATFORM_LAYOUT(BuySuccessViewController, "BuySuccessViewController", b) {
    ScreenLayout::list(b, "购买成功", "backButtonAction:", "tableView");
}

}  // namespace quorvi
