/*
 * Runs the order form for a points deal. On load it asks in parallel for the customer's address
 * list and the points held; each reply stores its value and redraws only its own row. The table
 * has a deal section (total, quantity stepper, points held), a phone section and an address
 * section. Submitting needs an address and sends a points order whose quantity, points total and
 * address fields come from the current state; once the order succeeds, the payment screen is
 * pushed.
 */
#include "checkout/ScoreSubmitOrderViewController.h"

#include "checkout/ChooseTypeViewController.h"
#include "checkout/OrderAddressDetailCell.h"
#include "checkout/OrderFormViews.h"
#include "checkout/OrderInfoCell.h"
#include "checkout/PaymentCore.h"
#include "model/AddressInfo.h"
#include "model/GroupPurchaseDetailInfo.h"
#include "model/RecordReader.h"
#include "model/ResponseState.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "service/LoginSession.h"
#include "service/PriceFormatter.h"
#include "shell/AppDelegate.h"
#include "shell/PointsHeldLoad.h"
#include "shell/ScreenLayout.h"
#include "shell/ScreenRequest.h"
#include "shell/routes/AddressListRoute.h"

using namespace platform;

namespace quorvi {

namespace {


// The value as the address answer gave it (a number stays a number); an address made on the
// phone has only its texts.
Json addressValue(const AddressInfo& address, const char* key, const std::optional<std::string>& text) {
    // Uses the address answer's own value when the key is present and not null, so a number sent
    // by the server goes back as a number. Otherwise it falls back to the parsed text field, or to
    // an empty string when that field is unset.
    if (address.raw.is_object()) {
        auto found = address.raw.find(key);
        if (found != address.raw.end() && !found->is_null()) return *found;
    }
    return text ? Json(*text) : Json("");
}

}  // namespace

// No bindings of its own; the base form's outlets cover the table.
void ScoreSubmitOrderViewController::bindings(LayoutBindings& b) {
    OrderFormViewController::bindings(b);
}

// Both requests start before the base class builds the table. A reply that arrives while
// sumbitOrderTable is still null only stores its value, because reloadRow returns early in that
// case.
void ScoreSubmitOrderViewController::viewDidLoad() {
    loadAddress();
    loadScore();
    OrderFormViewController::viewDidLoad();
}

// The comparison is against the formatter's exact output. Points that format as "0" drop the
// points part, leaving only the money text with 元.
std::string ScoreSubmitOrderViewController::priceText(Fen money, float points) {
    const std::string pointsText = PriceFormatter::priceFormatter(points);
    if (pointsText == "0") return PayMoney::text(money) + "元";
    return PayMoney::text(money) + "元+" + pointsText + "积分";
}

// Points for one unit; this is 0 until detailInfo is set.
float ScoreSubmitOrderViewController::pointsPart() const {
    return detailInfo ? floatValue(&detailInfo->scoreValue) : 0;
}

// Multiplies one unit by buyCount for both the money and the points. For example, a 500-fen unit
// with 20 points and buyCount 3 gives 1500 fen and 60 points.
std::string ScoreSubmitOrderViewController::totalText() const {
    const Fen unit = detailInfo ? PayMoney::priceFen(detailInfo->onlinePriceFen, detailInfo->onlinePrice) : 0;
    return priceText(unit * buyCount, static_cast<float>(buyCount) * pointsPart());
}

// Asks for page 1 of up to 10 addresses with status "2". The built-in failure notice is switched
// off: the second handler shows a toast instead, and the third only logs.
void ScoreSubmitOrderViewController::loadAddress() {
    Json parameters = Json::object();
    parameters["customerid"] = LoginSession::customerIdText();
    parameters["status"] = "2";
    parameters["pagesize"] = "10";
    parameters["pageindex"] = "1";
    // The strong capture keeps the controller alive until the reply arrives.
    auto self = sharedAs<ScoreSubmitOrderViewController>();
    ScreenRequest::Style style;
    style.failure = ScreenRequest::FailureNotice::None;
    ScreenRequest::send(
        *this, "getcustomeraddresslist", parameters, style,
        [self](const Json& body) {
            // An address the customer picked meanwhile stays.
            if (self->addressInfo) return;
            auto addresses = AddressInfo::addressInfoArray(body);
            // The first address in the list becomes the default. An empty list leaves it null, so
            // createOrder stops with a toast.
            self->addressInfo = addresses.empty() ? nullptr : addresses.front();
            self->reloadRow(kAddressSection);
        },
        [self](const Json&) { self->showToast("暂无地址"); }, [] { QLOG("address list failed"); });
}

void ScoreSubmitOrderViewController::loadScore() {
    auto self = sharedAs<ScoreSubmitOrderViewController>();
    PointsHeldLoad::load(AppDelegate::currentLogin(), [self](const Json& body) {
        // Stored as raw Json, because the held-points cell reads it either as text or as a number.
        self->totalScoreValue = readPlain(body, "integralvalue");
        self->reloadRow(kDealSection);
    });
}

void ScoreSubmitOrderViewController::reloadRow(int section) {
    if (!sumbitOrderTable) return;
    // The points-held line is row 2 of the deal section; every other section redraws its single
    // row 0.
    const IndexPath row = section == kDealSection ? IndexPath{kDealSection, 2} : IndexPath{section, 0};
    sumbitOrderTable->reloadRowsAtIndexPaths({row}, TableViewRowAnimation::Automatic);
}

void ScoreSubmitOrderViewController::newAddressAction() {
    // The picked address comes back through setAddressInfo. The selection callback below only
    // redraws the address row.
    push(Route<AddressListRoute>::make({.chooser = true, .delegate = sharedAs<ScoreSubmitOrderViewController>()}));
}

void ScoreSubmitOrderViewController::addressListViewDidSelectRowAtIndexPath() {
    reloadRow(kAddressSection);
}

void ScoreSubmitOrderViewController::createOrder() {
    // Without an address, no request is sent.
    if (!addressInfo) {
        showToast(kNoAddress);
        return;
    }
    const AddressInfo& address = *addressInfo;
    Json parameters = Json::object();
    parameters["msisdn"] = PaymentCore::phoneNumber();
    parameters["isonline"] = true;
    parameters["customerid"] = LoginSession::customerId();
    parameters["productid"] = std::to_string(productId);
    // Uses the same formatter and product as totalText, so the points sent match the total shown
    // on the form.
    parameters["integralcount"] = PriceFormatter::priceFormatter(static_cast<float>(buyCount) * pointsPart());
    parameters["count"] = std::to_string(buyCount);
    parameters["addressid"] = addressValue(address, "addressid", address.addressid);
    parameters["buyname"] = addressValue(address, "buyname", address.consigneeName);
    parameters["buytel"] = addressValue(address, "buytel", address.telNum);
    parameters["provincecode"] = addressValue(address, "provincecode", address.provincecode);
    parameters["citycode"] = addressValue(address, "citycode", address.cityCode);
    parameters["districtcode"] = addressValue(address, "districtcode", address.districtcode);
    parameters["sendaddr"] = addressValue(address, "sendaddr", address.addressDetail);
    parameters["zipcode"] = addressValue(address, "zipcode", address.zipcode);
    sendOrder("CreateOrderUseIntegral", parameters, "integralorderid");
}

void ScoreSubmitOrderViewController::doAfterSubmitOrderSuccess() {
    // Reached only after the order request has succeeded.
    push(paymentScreen());
}

// Matches cellForRowAtIndexPath: rows 0–2 of the deal section are the total, the stepper and the
// points held.
int ScoreSubmitOrderViewController::numberOfRowsInSection(TableView&, int section) {
    switch (section) {
        case kDealSection:
            return 3;
        case kPhoneSection:
        case kAddressSection:
            return 1;
        default:
            return 0;
    }
}

std::shared_ptr<TableViewCell> ScoreSubmitOrderViewController::cellForRowAtIndexPath(TableView& table,
                                                                                     const IndexPath& indexPath) {
    if (indexPath.section == kDealSection) {
        if (indexPath.row == 0) return totalCell(table);
        if (indexPath.row == 1) return countCell(table);
        auto cell = std::dynamic_pointer_cast<OrderInfoCell>(table.dequeueReusableCellWithIdentifier(OrderInfoCell::kIdentifier));
        if (!cell) {
            cell = LayoutResource::loadFirst<OrderInfoCell>(OrderInfoCell::kIdentifier);
            cell->setSelectionStyle(TableViewCellSelectionStyle::None);
        }
        // The points answer may carry the value as a string or as a number; both are read as a
        // float.
        const float held = totalScoreValue.is_string() ? floatValueOfText(totalScoreValue.get<std::string>())
                                                       : floatValue(&totalScoreValue);
        cell->configCell("您的积分：", PriceFormatter::priceFormatter(held));
        return cell;
    }
    if (indexPath.section == kPhoneSection) return phoneCell(table);
    auto cell = std::dynamic_pointer_cast<OrderAddressDetailCell>(
        table.dequeueReusableCellWithIdentifier(OrderAddressDetailCell::kIdentifier));
    // A fresh row each time the address changes: a reused one would keep the old lines.
    if (!cell || addressInfo != cell->info) {
        cell = LayoutResource::loadFirst<OrderAddressDetailCell>(OrderAddressDetailCell::kIdentifier);
        cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    }
    cell->info = addressInfo;
    // With no address, the fresh cell is returned with no address lines filled in.
    if (addressInfo) cell->configCellWith(*addressInfo);
    return cell;
}

std::optional<double> ScoreSubmitOrderViewController::heightForRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    // The address row is 71 points tall so it can hold several lines; every other row is 34.
    return indexPath.section == kAddressSection ? 71 : 34;
}

std::optional<double> ScoreSubmitOrderViewController::heightForHeaderInSection(TableView&, int section) {
    // Sections up to the address section get a 40-point header; any section after it gets none.
    return section <= kAddressSection ? 40 : 0;
}

std::optional<double> ScoreSubmitOrderViewController::heightForFooterInSection(TableView&, int section) {
    return section == kAddressSection ? 100 : 0;
}

std::shared_ptr<View> ScoreSubmitOrderViewController::viewForHeaderInSection(TableView&, int section) {
    if (section == kDealSection) {
        // The header shows one unit's price. The quantity-dependent total is on row 0 instead.
        const Fen unit = detailInfo ? PayMoney::priceFen(detailInfo->onlinePriceFen, detailInfo->onlinePrice) : 0;
        return OrderFormViews::productHeader(detailInfo ? detailInfo->productName.value_or("") : "",
                                             priceText(unit, detailInfo ? detailInfo->point : 0));
    }
    if (section == kPhoneSection)
        return OrderFormViews::captionHeader("tel_icon.png", Rect{18, 10, 17, 16}, 38, "您绑定的电话号码");
    if (section != kAddressSection) return nullptr;
    auto band = OrderFormViews::captionHeader("mine_address.png", Rect{18, 10, 20, 20}, 43, "收货地址");
    auto other = std::make_shared<Label>(Rect{217, 5, 80, 30});
    other->setFont(Font::systemFont(13));
    other->setText("使用新地址");
    other->setUserInteractionEnabled(true);
    // The tap handler is owned by the header view. It holds the controller weakly so the header
    // does not keep the controller alive, and a tap after the controller is gone does nothing.
    std::weak_ptr<ScoreSubmitOrderViewController> weakSelf = sharedAs<ScoreSubmitOrderViewController>();
    other->addGestureRecognizer(std::make_shared<TapGestureRecognizer>(weakSelf, [weakSelf](GestureRecognizer&) {
        if (auto self = weakSelf.lock()) self->newAddressAction();
    }));
    band->addSubview(other);
    return band;
}

std::shared_ptr<View> ScoreSubmitOrderViewController::viewForFooterInSection(TableView&, int section) {
    // Only the address section has a footer, and it takes the base form's footer view.
    return section == kAddressSection ? footerView() : nullptr;
}

// The bar over the form's table.
PLATFORM_LAYOUT(ScoreSubmitOrderViewController, "ScoreSubmitOrderViewController", b) {
    // Sets the title to "积分兑换", the back action to backButtonAction:, and the table outlet to
    // sumbitOrderTable.
    ScreenLayout::list(b, "积分兑换", "backButtonAction:", "sumbitOrderTable");
}

}  // namespace quorvi
