// The screens of this folder that other subsystems open, registered for their routes.

#include "coupons/NewCouponDetailViewController.h"
#include "coupons/OtherStoresViewController.h"
#include "shell/routes/NewCouponDetailRoute.h"
#include "shell/routes/OtherStoresRoute.h"

namespace quorvi {

namespace {

// Registers the factory for NewCouponDetailRoute together with isScreen for the detail controller
// type. The factory builds a fresh detail screen for each route value and sets it to the route's
// couponId before returning it.
const Route<NewCouponDetailRoute>::Registration newCouponDetailRoute{
    [](const NewCouponDetailRoute& d) -> Route<NewCouponDetailRoute>::Screen {
        auto s = std::make_shared<NewCouponDetailViewController>();
        s->setCouponId(d.couponId);
        return s;
    },
    isScreen<NewCouponDetailViewController>};

// The factory for OtherStoresRoute copies all four route fields (source, groupId, partnerId,
// targetId) onto the new screen's public fields before handing it back.
const Route<OtherStoresRoute>::Registration otherStoresRoute{
    [](const OtherStoresRoute& d) -> Route<OtherStoresRoute>::Screen {
        auto s = std::make_shared<OtherStoresViewController>();
        s->source = d.source;
        s->groupId = d.groupId;
        s->partnerId = d.partnerId;
        s->targetId = d.targetId;
        return s;
    },
    isScreen<OtherStoresViewController>};

}  // namespace

}  // namespace quorvi
