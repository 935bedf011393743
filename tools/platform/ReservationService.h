#pragma once

#include "platform/foundation/Json.h"

namespace quorvi {

class ActionTable;
class ServiceCall;

// The customers' salon bookings (table reservation, seed/70-vouchers.sql): each booking with its
// orders and their state, and the detail of one booking. A booking's state is its first order's:
// 1 awaiting payment, 8 paid, 64 completed, 256 cancelled, 1024 expired.
class ReservationService {
  public:
    static void addActions(ActionTable& table);

    // One page of the bookings of "customerid" in state "status" ("0": every state), newest
    // first, each with its orders under "orderlist".
    static platform::Json getSubscribeOrderlist(const ServiceCall& call);
    // The detail of the booking "ordergroupid" (its first order), or of the order "orderid", of
    // "customerid": the order's detail with the salon ("contractpartnerid"), the appointment and
    // the first voucher's code and state ("tdcode", "quanstatus").
    static platform::Json getYudingOrderDetail(const ServiceCall& call);

    // A booking order waiting for payment shows as state 1.
    static constexpr long long kAwaitingState = 1;
};

}  // namespace quorvi
