#include "salon/NewSelfserviceViewController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "checkout/PayMoney.h"
#include "checkout/ReserveChooseTypeViewController.h"
#include "deals/DealListRoutes.h"
#include "model/LoginInfo.h"
#include "model/PartnerInfo.h"
#include "model/ReserveHairManCommentInfo.h"
#include "model/ReserveHairManListInfo.h"
#include "model/ReserveHairManPostionInfo.h"
#include "model/ReserveHairManPriceInfo.h"
#include "model/ReserveHairManProductInfo.h"
#include "model/ReserveProductInfo.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/kits/RefreshHeaderView.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextMeasure.h"
#include "platform/ui/Font.h"
#include "platform/ui/LayoutResource.h"
#include "platform/foundation/Utf16.h"
#include "platform/ui/CollectionViewFlowLayout.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "account/AccountLayout.h"
#include "salon/HairManViewCommentCell.h"
#include "salon/ReserveBookingGrid.h"
#include "salon/ProductIndexQuery.h"
#include "salon/ReserveDateTab.h"
#include "salon/SelfservicePartnerMenus.h"
#include "salon/UIButtonNoHight.h"
#include "model/ProvinceInfo.h"
#include "service/APIClient.h"
#include "service/Area.h"
#include "service/DeviceParameters.h"
#include "service/LocalCalendar.h"
#include "service/LoginSession.h"
#include "shell/AppDelegate.h"
#include "shell/EmptyListCell.h"
#include "shell/LoginPrompt.h"
#include "shell/ScreenRequest.h"
#include "shell/StatusBar.h"

using namespace platform;

namespace quorvi {

// ---- The time step: the order and its payment

void NewSelfserviceViewController::createOrder() {
    auto login = LoginSession::loginInfo();
    if (orderInFlight_ || !login || !selectedProduct || !selectedPartner) return;
    const std::optional<std::string> time = grid->contractTime();
    if (!time) return;
    const auto& stylist = selectedReserverHairManListInfo;
    selectedHairManID = stylist ? std::to_string(stylist->productId) : "0";
    selectedHairManName = stylist ? stylist->hairManName.value_or("") : "";
    if (selectedHairManID.empty()) selectedHairManID = "0";
    const std::string product = std::to_string(selectedProduct->productId);
    Json parameters = Json::object();
    parameters["partnercustomerid"] = selectedHairManID;
    parameters["partnercustomername"] = selectedHairManName;
    parameters["contracttime"] = *time;
    parameters["contractpartnerid"] = selectedPartner->partnerId.value_or("");
    parameters["contractpartnername"] = selectedPartner->partnerName.value_or("");
    parameters["hairid"] = product;
    parameters["hairname"] = selectedProduct->productName.value_or("");
    parameters["contractpartneraddress"] = selectedPartner->address.value_or("");
    parameters["contractpartnertel"] = selectedPartner->phoneNumber.value_or("");
    parameters["customerid"] = std::to_string(login->customerId);
    parameters["productid"] = product;
    parameters["count"] = "1";
    parameters["isonline"] = "true";
    parameters["msisdn"] = login->loginName.value_or("");
    auto self = sharedAs<NewSelfserviceViewController>();
    // Another request's answer may take the overlay away: a press while the order is out sends
    // nothing more.
    orderInFlight_ = true;
    ScreenRequest::send(
        *this, kOrderAction, parameters,
        ScreenRequest::Style{.overlayText = "正在提交...",
                             .rule = AnswerRule::ResultIsOne,
                             .refusal = ScreenRequest::RefusalNotice::None,
                             .failure = ScreenRequest::FailureNotice::None},
        [self](const Json& answer) {
            self->orderInFlight_ = false;
            self->orderId = readInt(answer, "orderid");
            self->compliteCreateOrderTo();
        },
        [self](const Json& answer) {
            self->orderInFlight_ = false;
            if (answer.is_object()) self->orderId = readInt(answer, "orderid");
            self->showToast("订单提交失败,请重试!");
        },
        [self] {
            self->orderInFlight_ = false;
            self->showToast("提交订单出错,请重新提交订单!");
        });
}

void NewSelfserviceViewController::compliteCreateOrderTo() {
    auto payment = ReserveChooseTypeViewController::create();
    payment->nameLabel->setText(selectedPartner ? selectedPartner->partnerName.value_or("") : "");
    payment->timeLabel->setText(grid->contractTime().value_or(""));
    payment->hairdresserLabel->setText(selectedHairManName);
    payment->orderId = orderId;
    payment->setProductsArray({ReserveChooseTypeViewController::Item(selectedProduct)});
    // The booking is paid whole: the service's price, in fen.
    payment->setTotalFen(PayMoney::fenOf(selectedProduct->priceNow));
    auto delegate = AppDelegate::shared();
    if (delegate && delegate->navigationController()) delegate->navigationController()->pushViewController(payment, true);
}

}  // namespace quorvi
