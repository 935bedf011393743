/*
 * Sends the booking order from the time step and then opens payment. createOrder gathers the
 * stylist, the grid's chosen time, the chosen salon and product, and the login into one order
 * request. On success it stores orderId, and compliteCreateOrderTo pushes the payment route for
 * the product's full price in fen. orderInFlight_ keeps a second order from going out while the
 * first is unanswered.
 */
#include "salon/NewSelfserviceViewController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/LoginInfo.h"
#include "model/PartnerInfo.h"
#include "model/PayMoney.h"
#include "model/ReserveHairManListInfo.h"
#include "model/ReserveProductInfo.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "salon/ReserveBookingGrid.h"
#include "service/LoginSession.h"
#include "shell/AppDelegate.h"
#include "shell/ScreenRequest.h"
#include "shell/routes/ReserveChooseTypeRoute.h"

using namespace platform;

namespace quorvi {

// ---- The time step: the order and its payment

void NewSelfserviceViewController::createOrder() {
    auto login = LoginSession::loginInfo();
    // Without a login, product or salon, or while an order is out, nothing happens and nothing is
    // shown.
    if (orderInFlight_ || !login || !selectedProduct || !selectedPartner) return;
    const std::optional<std::string> time = grid->contractTime();
    // No time chosen on the grid: nothing is sent.
    if (!time) return;
    const auto& stylist = selectedReserverHairManListInfo;
    // Without a stylist, the order carries id "0" and an empty name. With one, the id is that
    // record's productId.
    selectedHairManID = stylist ? std::to_string(stylist->productId) : "0";
    selectedHairManName = stylist ? stylist->hairManName.value_or("") : "";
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
    parameters["customerid"] = LoginSession::customerIdText();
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
            // The payment screen needs this id.
            self->orderId = readInt(answer, "orderid");
            self->compliteCreateOrderTo();
        },
        [self](const Json& answer) {
            self->orderInFlight_ = false;
            // A refused answer may still carry an order id, which is kept, but the user is told to
            // retry.
            if (answer.is_object()) self->orderId = readInt(answer, "orderid");
            self->showToast("订单提交失败,请重试!");
        },
        [self] {
            self->orderInFlight_ = false;
            self->showToast("提交订单出错,请重新提交订单!");
        });
}

void NewSelfserviceViewController::compliteCreateOrderTo() {
    // The booking is paid whole: the service's price, in fen.
    auto payment = Route<ReserveChooseTypeRoute>::make(
        {.name = selectedPartner ? selectedPartner->partnerName.value_or("") : "",
         .time = grid->contractTime().value_or(""),
         .hairdresser = selectedHairManName,
         .orderId = orderId,
         .items = {ReserveChooseTypeRoute::Item(selectedProduct)},
         // The success screen names what was booked.
         .productName = selectedProduct->productName,
         .totalFen = PayMoney::fenOf(selectedProduct->priceNow)});
    // If the route cannot be made, no screen is pushed.
    if (!payment) return;
    auto delegate = AppDelegate::shared();
    // The payment screen is pushed, animated, only when the app has a navigation controller.
    if (delegate && delegate->navigationController()) delegate->navigationController()->pushViewController(payment, true);
}

}  // namespace quorvi
