// The screens of this folder that other subsystems open, registered for their routes.

#include "checkout/ChooseTypeViewController.h"
#include "checkout/ReserveChooseTypeViewController.h"
#include "checkout/ScoreSubmitOrderViewController.h"
#include "checkout/SubmitOrderViewController.h"
#include "platform/ui/Label.h"
#include "shell/routes/ChooseTypeRoute.h"
#include "shell/routes/ReserveChooseTypeRoute.h"
#include "shell/routes/ScoreSubmitOrderRoute.h"
#include "shell/routes/SubmitOrderRoute.h"

namespace quorvi {

namespace {

// An empty layout name uses the default constructor; any other name builds the screen from that
// layout. The route's fields are then copied one by one, with the total applied last through
// setTotalFen.
const Route<ChooseTypeRoute>::Registration chooseTypeRoute{
    [](const ChooseTypeRoute& d) -> Route<ChooseTypeRoute>::Screen {
        auto s = d.layout.empty() ? std::make_shared<ChooseTypeViewController>() : std::make_shared<ChooseTypeViewController>(d.layout);
        s->orderId = d.orderId;
        s->productId = d.productId;
        s->couponId = d.couponId;
        s->count = d.count;
        s->prise = d.prise;
        s->phonenum = d.phonenum;
        s->detailInfo = d.detailInfo;
        s->productName = d.productName;
        s->isCostPay = d.isCostPay;
        s->costPayValue = d.costPayValue;
        s->payType = d.payType;
        s->scoreValue = d.scoreValue;
        s->scoreSumValue = d.scoreSumValue;
        s->flag = d.flag;
        s->setTotalFen(d.totalFen);
        return s;
    },
    isScreen<ChooseTypeViewController>};

// create() must have made the labels already, because the texts are set straight onto them.
// Booking orders, product name and total are applied only when the route carries them, so absent
// ones leave the screen's own values.
const Route<ReserveChooseTypeRoute>::Registration reserveChooseTypeRoute{
    [](const ReserveChooseTypeRoute& d) -> Route<ReserveChooseTypeRoute>::Screen {
        auto s = ReserveChooseTypeViewController::create();
        if (d.fromOrderList) s->fromWhere = ReserveChooseTypeViewController::kFromOrderList;
        s->nameLabel->setText(d.name);
        s->timeLabel->setText(d.time);
        s->hairdresserLabel->setText(d.hairdresser);
        s->orderId = d.orderId;
        s->setProductsArray(d.items);
        if (!d.bookingOrders.empty()) s->setBookingOrders(d.bookingOrders);
        if (d.productName) s->productName = d.productName;
        if (d.totalFen) s->setTotalFen(*d.totalFen);
        return s;
    },
    isScreen<ReserveChooseTypeViewController>};

// The points order screen takes only the deal, the product id and the pay type from the route.
const Route<ScoreSubmitOrderRoute>::Registration scoreSubmitOrderRoute{
    [](const ScoreSubmitOrderRoute& d) -> Route<ScoreSubmitOrderRoute>::Screen {
        auto s = std::make_shared<ScoreSubmitOrderViewController>();
        s->detailInfo = d.detailInfo;
        s->productId = d.productId;
        s->payType = d.payType;
        return s;
    },
    isScreen<ScoreSubmitOrderViewController>};

// The same three fields as the points form, plus whether the order is paid online.
const Route<SubmitOrderRoute>::Registration submitOrderRoute{
    [](const SubmitOrderRoute& d) -> Route<SubmitOrderRoute>::Screen {
        auto s = std::make_shared<SubmitOrderViewController>();
        s->detailInfo = d.detailInfo;
        s->productId = d.productId;
        s->payType = d.payType;
        s->isOnline = d.isOnline;
        return s;
    },
    isScreen<SubmitOrderViewController>};

}  // namespace

}  // namespace quorvi
