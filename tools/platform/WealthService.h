#pragma once

#include "platform/foundation/Json.h"

namespace quorvi {

class ActionTable;
class ServiceCall;
class ServiceDatabase;

// The stand-in's actions of the customer's wealth-coin and points histories and liked stylists.
// Every change of a customer's coins is one row of the coin ledger and every points payment one
// row of the points ledger, written beside the change by the service that makes it.
class WealthService {
  public:
    static void addActions(ActionTable& table);

    // One page of the coin ledger, newest first: "type" "1" what was earned, "2" what was spent,
    // anything else all. The client reads the flag as "hasMore".
    static platform::Json getCustomerWealthDetail(const ServiceCall& call);
    // One page of the products taken for points, newest first.
    static platform::Json getIntegralDetail(const ServiceCall& call);
    // One page of the stylists the customer likes, newest first.
    static platform::Json getLikePartnerCustomer(const ServiceCall& call);

    // Records a change of the customer's coins by amountFen (above 0 earned, below 0 spent) for
    // an order, after the balance itself has changed. Call it inside the change's transaction.
    static void recordCoins(ServiceDatabase& database, long long customerId, long long amountFen,
                            long long orderId);

    // Records the points an order took, once it has been paid with them.
    static void recordPoints(ServiceDatabase& database, long long orderId);

    static constexpr const char* kUnknownCustomerNotice = "用户不存在";
    static constexpr const char* kSpentPrefix = "购买";
    static constexpr const char* kRefundPrefix = "取消订单退回";
    static constexpr long long kEarned = 1;
    static constexpr long long kSpent = 2;
};

}  // namespace quorvi
