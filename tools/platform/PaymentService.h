#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/foundation/Json.h"

namespace quorvi {

class ActionTable;
class ServiceCall;
class ServiceDatabase;

// Paying orders: the wealth-coin balance (customer.wealth), the points (customer.integral) and
// trades started on a payment page, the card plug-in or the phone bill (payment_trade). A paid
// order is settled with its vouchers; a balance goes down by what was spent; an unknown order, an
// order of another customer or one already paid is refused.
class PaymentService {
  public:
    static void addActions(ActionTable& table);

    // Which ways of paying the customer is offered.
    static platform::Json getPayWay(const ServiceCall& call);
    // "orderid" for "orderprice" (what the order still needs) on "paychannelid": 225 the balance
    // ("useblance") and/or a web page, 249 the card plug-in ("tradeno"), 247 the phone bill and 245
    // the mobile page ("forminfo"). With "useblance" the wealth coins pay first. The answer tells
    // what the coins paid ("paidfen") and what remains ("remainfen", "remainfee"; with a
    // "tradeno" when a trade pays it) and the order's "orderstatus" after. An order has at most
    // one open trade; a newer payment closes the older one.
    static platform::Json payOrder(const ServiceCall& call);
    // A points order ("ordereid") paid with the customer's points.
    static platform::Json payOrderByIntegral(const ServiceCall& call);

    // The fields of a submitted payment page, by name.
    using PageFields = std::map<std::string, std::string>;

    // The payment pages of a trade ("tradeno"): GET kPagePath + "web" | "mobile" | "phonebill"
    // shows the page's form. A page that is no open trade of the amount the order still needs is
    // refused (404, 409) and nothing changes. Status and HTML.
    static std::pair<int, std::string> page(ServiceDatabase& database, const std::string& kind,
                                            const std::string& tradeNo);
    // GET kPagePath + "card": the card network tells of a paid card trade, which settles it. Only
    // a notice signed with the card network's key (CardNetworkProof) is taken; any other is
    // refused (403) and settles nothing.
    static std::pair<int, std::string> cardNotice(ServiceDatabase& database, const std::string& cardKey,
                                                  const std::string& tradeNo, const std::string& signature);
    // The POST of a page's form: with the fields the page asks for filled in as they must be, its
    // trade settles the order; wrong fields give the form again (400) with what was wrong.
    static std::pair<int, std::string> submit(ServiceDatabase& database, const std::string& kind,
                                              const PageFields& fields);

    static constexpr const char* kPagePath = "/pay/";
    // payment_trade.state: open, settled, closed (by a cancellation or a newer payment).
    static constexpr long long kOpenTrade = 0;
    static constexpr long long kSettledTrade = 1;
    static constexpr long long kClosedTrade = 2;
    static constexpr long long kPageChannel = 225;
    static constexpr long long kCardChannel = 249;
    static constexpr long long kPhoneBillChannel = 247;
    static constexpr long long kMobileChannel = 245;
    static constexpr long long kPhoneBillLimitFen = 20000;

  private:
    static std::pair<int, std::string> settle(ServiceDatabase& database, const std::string& kind,
                                              const std::string& tradeNo, const PageFields& fields);
};

}  // namespace quorvi
