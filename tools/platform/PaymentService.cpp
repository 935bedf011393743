/*
 * Handles the money side of orders: checking a payment request, spending the customer's
 * wealth-coin balance or points, and settling an order either at once or through a row in
 * payment_trade. payOrder runs every check and change in one transaction. When coins cover the
 * whole amount it settles the order. Otherwise it opens, or reuses, the single open trade of the
 * order and returns that trade's number, plus a form page for the channels that have one. page,
 * submit and cardNotice later find that trade by its number. They go through paymentPageRefusal,
 * which checks again that the trade is open, the order still awaits payment and the trade's amount
 * still equals what is due. Only after that does settle mark the trade settled and settle the
 * order. Trade states move from open to settled or closed, and an open trade can be settled only
 * while its amount matches the order's remaining due.
 */
#include "PaymentService.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "AccountService.h"
#include "ActionTable.h"
#include "CinemaService.h"
#include "OrderService.h"
#include "SalonService.h"
#include "ServiceAnswer.h"
#include "ServiceCall.h"
#include "ServiceDatabase.h"
#include "WealthService.h"
#include "service/CardNetworkProof.h"
#include "service/Deployment.h"
#include "service/OsRandom.h"

namespace quorvi {

using platform::Json;

namespace {

// Trade numbers are this many random digits, drawn again until no payment_trade row already uses
// one.
constexpr size_t kTradeNumberDigits = 20;

// Gives none when no customer row has that id. Callers treat that as "not logged in". The columns
// are the ones the payment checks read: the balance, the points, the phone number and the carrier
// flag.
std::optional<Json> customerOf(ServiceDatabase& database, long long customerId) {
    return database.queryRow(
        "SELECT customerid, msisdn, wealth, integral, carriermobile FROM customer WHERE customerid = ?",
                             {customerId});
}

// The wealth column holds yuan as a double. Rounding to the nearest fen matters: 0.29 * 100 is
// 28.999999999999996 as a double, which llround turns into 29 where truncation would give 28.
long long balanceFen(const Json& customer) {
    return std::llround(customer["wealth"].get<double>() * 100);
}

// Missing or null values, arrays, objects and strings other than "1" and "true" all count as
// false. So a client that omits the flag never spends its balance.
bool truthy(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0;
    if (value.is_string()) return value == "1" || value == "true";
    return false;
}

// Only the three named channels get their own kind. Every other channel, kPageChannel among them,
// gets "web". The "card" kind has no page: page and submit refuse it and only cardNotice uses it.
std::string pageKind(long long channel) {
    if (channel == PaymentService::kMobileChannel) return "mobile";
    if (channel == PaymentService::kPhoneBillChannel) return "phonebill";
    if (channel == PaymentService::kCardChannel) return "card";
    return "web";
}

// For a non-negative fen amount the fen part is padded to two digits: 1205 gives "12" + "." + "0"
// + "5" = "12.05", and 1230 gives "12.30".
std::string yuanText(long long fen) {
    return std::to_string(fen / 100) + "." + (fen % 100 < 10 ? "0" : "") + std::to_string(fen % 100);
}

// The open trade of the order on that channel for that amount, or none; any other open trade
// of the order is closed, so an order has at most one open trade. Run in a transaction.
std::optional<std::string> keepOpenTrade(ServiceDatabase& database, long long orderId, long long channel,
                                         long long amount) {
    std::optional<std::string> kept;
    for (const Json& trade : database.query(
             "SELECT tradeno, channel, amountfen FROM payment_trade WHERE orderid = ? AND state = 0", {orderId})) {
        // Only the first open trade that matches both channel and amount is kept. Any further
        // match, even an identical one, falls to the UPDATE below and is closed.
        if (!kept && trade["channel"].get<long long>() == channel && trade["amountfen"].get<long long>() == amount)
            kept = columnText(trade["tradeno"]);
    }
    // This closes every open trade of the order except the kept one. When nothing was kept, no
    // trade number is excepted, so all open trades of the order are closed.
    database.execute("UPDATE payment_trade SET state = ? WHERE orderid = ? AND state = 0 AND tradeno <> ?",
                     {PaymentService::kClosedTrade, orderId, kept.value_or("")});
    return kept;
}

// A repeated payOrder on the same channel for the same remaining amount gives back the same trade
// number. That means an unchanged client retry doesn't pile up trades.
std::string openTrade(ServiceDatabase& database, long long orderId, long long channel, long long amount) {
    if (auto kept = keepOpenTrade(database, orderId, channel, amount)) return *kept;
    // A trade's number opens its page, which shows the customer's phone number: random, so it names no order.
    std::string tradeNo;
    // The loop runs again whenever the drawn number is already in payment_trade, so a trade number
    // never names two trades.
    do tradeNo = OsRandom::number(kTradeNumberDigits);
    while (database.queryRow("SELECT orderid FROM payment_trade WHERE tradeno = ?", {tradeNo}));
    database.execute("INSERT INTO payment_trade (tradeno, orderid, channel, amountfen) VALUES (?, ?, ?, ?)",
                     {tradeNo, orderId, channel, amount});
    return tradeNo;
}

// Attribute values on these pages are always double-quoted. Escaping the double quote and the
// ampersand keeps a value inside its attribute, and escaping the angle brackets keeps text from
// opening a tag.
std::string paymentPageEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

// Only value is escaped, because it is the one part that comes from data (a stored phone number).
// name, label and type are fixed texts at each call.
std::string paymentPageInput(const std::string& name, const std::string& label, const std::string& type,
                             const std::string& value) {
    return "<p><label for=\"" + name + "\">" + label + "</label><input id=\"" + name + "\" name=\"" + name +
           "\" type=\"" + type + "\" value=\"" + paymentPageEscaped(value) + "\"></p>";
}

// Any kind other than "mobile" or "phonebill" gets the web title.
const char* paymentPageTitle(const std::string& kind) {
    if (kind == "mobile") return "手机支付";
    if (kind == "phonebill") return "话费支付";
    return "网页支付";
}

// The payment page of a trade: the amount and a form, as such services ask: a card number and
// a payment password on the web, the phone number and a payment password for the mobile
// payment, the phone number and the SMS code for the phone bill. `notice` says what was wrong
// with the last submission.
std::string formPage(const std::string& kind, const std::string& tradeNo, long long amount, const std::string& mobile,
                     const std::string& notice = "") {
    // The form posts back to the mobile site's payment path with the kind appended. With kPagePath
    // "/pay/", the kind "mobile" posts to the site's "/pay/mobile", where submit receives the
    // fields.
    const std::string action = std::string(deployment::kMobileSiteUrl) + PaymentService::kPagePath + kind;
    std::string html = std::string("<html><head><title>") + paymentPageTitle(kind) + "</title></head><body><p>应付金额：" +
                       yuanText(amount) + "元</p>";
    // The notice is escaped because it can include the customer's phone number from the database.
    if (!notice.empty()) html += "<p class=\"notice\">" + paymentPageEscaped(notice) + "</p>";
    html += "<form action=\"" + action + "\" method=\"post\"><input type=\"hidden\" name=\"tradeno\" value=\"" +
            paymentPageEscaped(tradeNo) + "\">";
    // The "web" branch asks for a card and a password. The "mobile" branch asks for the phone and
    // a password. Every other kind reaches the last branch, which asks for the phone and an SMS
    // code.
    if (kind == "web") {
        html += paymentPageInput("cardno", "银行卡号", "text", "") + paymentPageInput("password", "支付密码", "password", "");
        html += "<button type=\"submit\" name=\"step\" value=\"pay\">确认支付</button>";
    } else if (kind == "mobile") {
        html += paymentPageInput("mobile", "手机号码", "tel", mobile) + paymentPageInput("password", "支付密码", "password", "");
        html += "<button type=\"submit\" name=\"step\" value=\"pay\">确认支付</button>";
    } else {
        html += paymentPageInput("mobile", "手机号码", "tel", mobile) + paymentPageInput("smscode", "短信验证码", "text", "");
        // Both buttons are named "step", so a submission carries the value of whichever one was
        // pressed. paymentPageMistake and settle read it to tell a code request from a payment.
        html += "<button type=\"submit\" name=\"step\" value=\"code\">获取验证码</button>"
                "<button type=\"submit\" name=\"step\" value=\"pay\">确认支付</button>";
    }
    return html + "</form></body></html>";
}

std::pair<int, std::string> paymentPageDone(int status, const std::string& text, const std::string& detail = "") {
    return std::make_pair(status, "<html><head><title>" + text + "</title></head><body><p>" + text + "</p>" +
                                      (detail.empty() ? "" : "<p>" + detail + "</p>") + "</body></html>");
}

// Both length bounds are inclusive, so (16, 19) accepts card numbers of 16 to 19 characters, all
// of which must be ASCII digits.
bool paymentPageDigits(const std::string& text, size_t least, size_t most) {
    if (text.size() < least || text.size() > most) return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What is wrong with a page's submission, as the page says it; none when it pays.
std::optional<std::string> paymentPageMistake(const std::string& kind, const PaymentService::PageFields& fields,
                                              const std::string& customerMobile) {
    // A missing field reads as an empty text. That fails every digit-length check below, so an
    // absent field is reported the same way as a malformed one.
    auto field = [&fields](const std::string& name) {
        auto it = fields.find(name);
        return it == fields.end() ? std::string() : it->second;
    };
    // The web page needs a 16-to-19-digit card number and a 6-digit password. Nothing else is
    // checked against stored data.
    if (kind == "web") {
        if (!paymentPageDigits(field("cardno"), 16, 19)) return "请输入正确的银行卡号";
        if (!paymentPageDigits(field("password"), 6, 6)) return "请输入6位数字支付密码";
        return std::nullopt;
    }
    // The mobile and phone-bill pages share this check. Either way the phone must be 11 digits
    // before the kind-specific rules run.
    if (!paymentPageDigits(field("mobile"), 11, 11)) return "请输入正确的手机号码";
    if (kind == "mobile") {
        if (!paymentPageDigits(field("password"), 6, 6)) return "请输入6位数字支付密码";
        return std::nullopt;
    }
    // The phone bill charges the customer's own number, confirmed by the code sent to it.
    if (field("mobile") != customerMobile) return "话费支付只能使用本机号码";
    // A code request always yields a notice, even when every field is valid. A submission with
    // step "code" therefore never pays, and settle answers it with 200 rather than 400.
    if (field("step") == "code") return "验证码已发送至" + customerMobile;
    // The entered code must equal AccountService::kSmsCode. Nothing here depends on a code
    // actually having been sent.
    if (field("smscode") != AccountService::kSmsCode) return "短信验证码错误";
    return std::nullopt;
}

// Why an order cannot be paid now: a ticket whose seats are no longer held, a booking whose time
// has passed; none for the rest. Run in the payment's transaction.
std::optional<std::string> unpayable(ServiceDatabase& database, long long orderId) {
    // The cinema check runs first, so a ticket order reports its seat problem. Every other order
    // falls through to the salon check, and none means payable.
    if (auto lapsed = CinemaService::unpayableTicket(database, orderId)) return lapsed;
    return SalonService::unpayableBooking(database, orderId);
}

// The trade of a payment page and its order, or why it pays nothing. Run in a transaction.
std::optional<std::pair<int, std::string>> paymentPageRefusal(ServiceDatabase& database, const std::string& kind,
                                                              const std::string& tradeNo, Json* found) {
    // Trade, order and customer are joined in one query, so a trade whose order or customer row is
    // missing is reported the same way as an unknown trade number.
    const std::optional<Json> trade = database.queryRow(
        "SELECT t.tradeno, t.orderid, t.channel, t.amountfen, t.state, o.totalfen, o.paidfen, o.orderstatus, "
        "c.msisdn FROM payment_trade t JOIN customer_order o ON o.orderid = t.orderid "
        "JOIN customer c ON c.customerid = o.customerid WHERE t.tradeno = ?",
        {tradeNo});
    // A trade looked up through a page of another kind counts as not found. A phone-bill trade
    // cannot be paid through the web page's card form.
    if (!trade || pageKind((*trade)["channel"].get<long long>()) != kind) return paymentPageDone(404, "交易不存在");
    // Settled and closed trades are both refused here, so a trade pays at most once and a trade
    // replaced by a newer payment pays nothing.
    if ((*trade)["state"].get<long long>() != PaymentService::kOpenTrade) return paymentPageDone(409, "该交易已完成");
    if ((*trade)["orderstatus"].get<long long>() != OrderService::kAwaitingPayment)
        return paymentPageDone(409, OrderService::kPaidOrderNotice);
    const long long due = (*trade)["totalfen"].get<long long>() - (*trade)["paidfen"].get<long long>();
    // The trade's amount must still equal total minus paid. For example, total 5000 and paid 2000
    // accept only a trade of 3000. Coins spent after the trade was opened change the due, so the
    // old trade is refused.
    if ((*trade)["amountfen"].get<long long>() != due) return paymentPageDone(409, "支付金额有误");
    if (auto lapsed = unpayable(database, (*trade)["orderid"].get<long long>()))
        return paymentPageDone(409, *lapsed);
    *found = *trade;
    return std::nullopt;
}

}  // namespace

// GetPayWay and PayOrder are served on the payment host; PayOrderByIntegral is served on the
// customer host.
void PaymentService::addActions(ActionTable& table) {
    table.add(deployment::kPaymentHost, "GetPayWay", &PaymentService::getPayWay);
    table.add(deployment::kPaymentHost, "PayOrder", &PaymentService::payOrder);
    table.add(deployment::kCustomerHost, "PayOrderByIntegral", &PaymentService::payOrderByIntegral);
}

// The phone-bill way is offered only to customers whose carriermobile flag is non-zero. The mobile
// and offline ways are always reported as available.
Json PaymentService::getPayWay(const ServiceCall& call) {
    const std::optional<Json> customer = customerOf(call.database, call.integer("customerid"));
    if (!customer) return ServiceAnswer::refused("请先登录");
    const bool carrier = (*customer)["carriermobile"].get<long long>() != 0;
    return ServiceAnswer::accepted({{"phonefeepay", carrier}, {"isofflinepay", true}, {"mobilepay", true}});
}

// The checks run in this order, and the first failure is the answer: login, the order's ownership,
// cancellation, state and money pay type, lapsed tickets or bookings, the price, the channel, then
// the phone-bill limits. Only after every check passes do coins move and a trade open.
Json PaymentService::payOrder(const ServiceCall& call) {
    ServiceDatabase& database = call.database;
    const long long customerId = call.integer("customerid");
    const long long channel = call.integer("paychannelid");
    // The key is read as "useblance", the spelling the header documents for the request.
    const bool useBalance = truthy(call.req.value("useblance", Json()));
    Json answer;
    // The order's state, the balance and the trades are read and changed in one step: two
    // payments of one order never both take money.
    database.transaction([&] {
        const std::optional<Json> customer = customerOf(database, customerId);
        if (!customer) {
            answer = ServiceAnswer::refused("请先登录");
            return;
        }
        // The order is looked up together with the calling customer's id, so another customer's
        // order id is answered as an unknown order.
        const std::optional<Json> order = OrderService::orderOf(database, customerId, call.integer("orderid"));
        if (!order) {
            answer = ServiceAnswer::refused(OrderService::kUnknownOrderNotice);
            return;
        }
        const long long state = (*order)["orderstatus"].get<long long>();
        if (state == OrderService::kCancelled) {
            answer = ServiceAnswer::refused("该订单已取消");
            return;
        }
        // A points order and any state other than awaiting payment are both answered as already
        // paid.
        if (state != OrderService::kAwaitingPayment || (*order)["paytype"].get<long long>() != OrderService::kMoneyPayType) {
            answer = ServiceAnswer::refused(OrderService::kPaidOrderNotice);
            return;
        }
        const long long orderId = (*order)["orderid"].get<long long>();
        if (auto lapsed = unpayable(database, orderId)) {
            answer = ServiceAnswer::refused(*lapsed);
            return;
        }
        const long long due = (*order)["totalfen"].get<long long>() - (*order)["paidfen"].get<long long>();
        // The client's "orderprice" is in yuan and must round to exactly the due fen: 30.00 for a
        // due of 3000. A missing price reads as -1, which gives -100 and never matches a positive
        // due.
        if (due <= 0 || std::llround(call.number("orderprice", -1) * 100) != due) {
            answer = ServiceAnswer::refused("支付金额有误");
            return;
        }
        // Any channel outside these four is refused before money moves, so pageKind never sees an
        // unsupported channel here.
        if (channel != kPageChannel && channel != kCardChannel && channel != kPhoneBillChannel &&
            channel != kMobileChannel) {
            answer = ServiceAnswer::refused("不支持的支付方式");
            return;
        }
        if (channel == kPhoneBillChannel) {
            if (!(*customer)["carriermobile"].get<long long>()) {
                answer = ServiceAnswer::refused("非本网用户不能使用话费支付");
                return;
            }
            // The limit is checked against the whole due, before any coins are spent. A due of
            // 20000 fen or more is refused even when the balance would have covered part of it.
            if (due >= kPhoneBillLimitFen) {
                answer = ServiceAnswer::refused("话费支付单笔限额200元");
                return;
            }
        }

        // The wealth coins pay what they can; the rest goes to the chosen way.
        long long spent = 0;
        if (useBalance) {
            const long long balance = balanceFen(*customer);
            // For example, balance 1200 and due 3000 give spent 1200 and rest 1800. Balance 5000
            // gives spent 3000 and rest 0. A negative balance is clamped to 0, so nothing is
            // spent.
            spent = std::clamp(balance, 0LL, due);
            if (spent > 0) {
                database.execute("UPDATE customer SET wealth = ? WHERE customerid = ?",
                                 {static_cast<double>(balance - spent) / 100, customerId});
                // paidfen is raised inside the same transaction. Later due computations, including
                // the amount check in paymentPageRefusal, then see only what remains.
                database.execute("UPDATE customer_order SET paidfen = paidfen + ? WHERE orderid = ?",
                                 {spent, orderId});
                // The coin history's line of this payment.
                WealthService::recordCoins(database, customerId, -spent, orderId);
            }
        }
        const long long rest = due - spent;
        // What the coins paid and what remains, so the client judges a partly paid order by the answer.
        Json members{{"paidfen", spent}, {"remainfen", rest}, {"remainfee", static_cast<double>(rest) / 100}};
        // When coins paid everything, amount -1 matches no trade (trades are opened only for a
        // positive rest), so every open trade of the order is closed before the order settles.
        if (rest == 0) {
            keepOpenTrade(database, orderId, channel, -1);
            OrderService::settle(database, orderId);
            members.update(Json{{"totalfee", static_cast<double>(due) / 100},
                                {"tradeno", ""},
                                {"forminfo", ""},
                                {"orderstatus", OrderService::kPaid}});
            answer = ServiceAnswer::accepted(members, "支付成功");
            return;
        }
        // A retry with the same channel and rest reuses its trade. A different channel or rest
        // closes the old trade and opens a new one.
        const std::string tradeNo = openTrade(database, orderId, channel, rest);
        members.update(Json{{"totalfee", static_cast<double>(rest) / 100},
                            {"tradeno", tradeNo},
                            {"orderstatus", OrderService::kAwaitingPayment}});
        // The card channel gets no form, only the trade number. It is settled later through
        // cardNotice.
        if (channel != kCardChannel)
            members["forminfo"] = formPage(pageKind(channel), tradeNo, rest, columnText((*customer)["msisdn"]));
        answer = ServiceAnswer::accepted(members);
    });
    return answer;
}

// Runs the same checks as payOrder except the price and channel checks. Points are all or nothing:
// the order's full integral is taken, and no trade is involved.
Json PaymentService::payOrderByIntegral(const ServiceCall& call) {
    ServiceDatabase& database = call.database;
    const long long customerId = call.integer("customerid");
    Json answer;
    // The points are read and lowered with the order's settling.
    database.transaction([&] {
        const std::optional<Json> customer = customerOf(database, customerId);
        if (!customer) {
            answer = ServiceAnswer::refused("请先登录");
            return;
        }
        // The request key is "ordereid", as the header documents it for points orders.
        const std::optional<Json> order = OrderService::orderOf(database, customerId, call.integer("ordereid"));
        if (!order) {
            answer = ServiceAnswer::refused(OrderService::kUnknownOrderNotice);
            return;
        }
        // The pay type is checked before the state, so a cash order is told to pay in cash even if
        // it is cancelled.
        if ((*order)["paytype"].get<long long>() != OrderService::kPointsPayType) {
            answer = ServiceAnswer::refused("该订单须现金支付，不能使用积分");
            return;
        }
        const long long state = (*order)["orderstatus"].get<long long>();
        if (state == OrderService::kCancelled) {
            answer = ServiceAnswer::refused("该订单已取消");
            return;
        }
        if (state != OrderService::kAwaitingPayment) {
            answer = ServiceAnswer::refused(OrderService::kPaidOrderNotice);
            return;
        }
        if (auto lapsed = unpayable(database, (*order)["orderid"].get<long long>())) {
            answer = ServiceAnswer::refused(*lapsed);
            return;
        }
        const long long needed = (*order)["integral"].get<long long>();
        const long long held = (*customer)["integral"].get<long long>();
        // Holding exactly the needed points is enough.
        if (held < needed) {
            answer = ServiceAnswer::refused("您的积分不足");
            return;
        }
        // Points are lowered before the order is settled, and both happen inside the transaction,
        // so a failure in either leaves the points unchanged.
        database.execute("UPDATE customer SET integral = integral - ? WHERE customerid = ?", {needed, customerId});
        OrderService::settle(database, (*order)["orderid"].get<long long>());
        // The points history's line of this payment.
        WealthService::recordPoints(database, (*order)["orderid"].get<long long>());
        answer = ServiceAnswer::accepted({{"tradeno", ""}, {"forminfo", ""}, {"orderstatus", OrderService::kPaid}},
                                         "支付成功");
    });
    return answer;
}

std::pair<int, std::string> PaymentService::page(ServiceDatabase& database, const std::string& kind,
                                                  const std::string& tradeNo) {
    // Card trades have no page; they are refused here before the database is touched.
    if (kind == "card") return paymentPageDone(404, "交易不存在");
    // A look at the page pays nothing: it shows the form of an open trade.
    std::pair<int, std::string> result;
    database.transaction([&] {
        Json trade;
        // Viewing runs the same refusal checks as paying. A closed, settled or outdated trade
        // shows a refusal page instead of a form.
        if (auto refusal = paymentPageRefusal(database, kind, tradeNo, &trade)) {
            result = *refusal;
            return;
        }
        result = {200, formPage(kind, tradeNo, trade["amountfen"].get<long long>(), columnText(trade["msisdn"]))};
    });
    return result;
}

std::pair<int, std::string> PaymentService::cardNotice(ServiceDatabase& database, const std::string& cardKey,
                                                        const std::string& tradeNo, const std::string& signature) {
    // Trade numbers are easy to guess: the number alone would let anyone mark an order paid.
    if (!CardNetworkProof::verifies(cardKey, tradeNo, signature)) return paymentPageDone(403, "签名无效");
    // Card notices carry no form fields; settle skips the field checks for the "card" kind.
    return settle(database, "card", tradeNo, PageFields{});
}

std::pair<int, std::string> PaymentService::submit(ServiceDatabase& database, const std::string& kind,
                                                    const PageFields& fields) {
    // Refusing "card" here keeps a form post from settling a card trade without the signature
    // check in cardNotice.
    if (kind == "card") return paymentPageDone(404, "交易不存在");
    return settle(database, kind, fields.count("tradeno") ? fields.at("tradeno") : "", fields);
}

std::pair<int, std::string> PaymentService::settle(ServiceDatabase& database, const std::string& kind,
                                                    const std::string& tradeNo, const PageFields& fields) {
    std::pair<int, std::string> result;
    // Settling reads the trade and the order and pays it in one step, so a trade settles an order
    // once, never one already paid another way or cancelled.
    database.transaction([&] {
        Json trade;
        if (auto refusal = paymentPageRefusal(database, kind, tradeNo, &trade)) {
            result = *refusal;
            return;
        }
        const long long amount = trade["amountfen"].get<long long>();
        const std::string mobile = columnText(trade["msisdn"]);
        // Only card trades skip the field checks; their signature was already verified by
        // cardNotice.
        if (kind != "card") {
            if (auto mistake = paymentPageMistake(kind, fields, mobile)) {
                // Asking for the SMS code is no mistake: the page comes back to take it.
                const auto step = fields.find("step");
                const bool askedForCode = step != fields.end() && step->second == "code";
                // The form comes back with the notice and nothing changes. A code request gets
                // 200, since it is a normal step of the phone-bill page; any other mistake gets
                // 400.
                result = {askedForCode ? 200 : 400, formPage(kind, tradeNo, amount, mobile, *mistake)};
                return;
            }
        }
        // The trade is marked settled in the same transaction that settles the order. A second
        // submission of the same trade is then refused by the state check in paymentPageRefusal.
        database.execute("UPDATE payment_trade SET state = ? WHERE tradeno = ?", {kSettledTrade, tradeNo});
        OrderService::settle(database, trade["orderid"].get<long long>());
        result = paymentPageDone(200, "支付成功", "已支付" + yuanText(amount) + "元");
    });
    return result;
}

}  // namespace quorvi
