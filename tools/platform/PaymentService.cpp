#include "PaymentService.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "ActionTable.h"
#include "OrderService.h"
#include "ServiceAnswer.h"
#include "ServiceCall.h"
#include "ServiceDatabase.h"
#include "service/Deployment.h"

namespace quorvi {

using platform::Json;

namespace {

std::optional<Json> customerOf(ServiceDatabase& database, long long customerId) {
    return database.queryRow("SELECT customerid, wealth, integral, carriermobile FROM customer WHERE customerid = ?",
                             {customerId});
}

long long balanceFen(const Json& customer) {
    return std::llround(customer["wealth"].get<double>() * 100);
}

bool truthy(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0;
    if (value.is_string()) return value == "1" || value == "true";
    return false;
}

std::string pageKind(long long channel) {
    if (channel == PaymentService::kMobileChannel) return "mobile";
    if (channel == PaymentService::kPhoneBillChannel) return "phonebill";
    if (channel == PaymentService::kCardChannel) return "card";
    return "web";
}

std::string yuanText(long long fen) {
    return std::to_string(fen / 100) + "." + (fen % 100 < 10 ? "0" : "") + std::to_string(fen % 100);
}

std::string openTrade(ServiceDatabase& database, long long orderId, long long channel, long long amount) {
    const long long made =
        (*database.queryRow("SELECT COUNT(*) AS n FROM payment_trade WHERE orderid = ?", {orderId}))["n"].get<long long>();
    const std::string tradeNo = std::to_string(orderId) + std::to_string(1001 + made);
    database.execute("INSERT INTO payment_trade (tradeno, orderid, channel, amountfen) VALUES (?, ?, ?, ?)",
                     {tradeNo, orderId, channel, amount});
    return tradeNo;
}

// The page the in-app browser shows: the amount and one link that pays it.
std::string formPage(const std::string& kind, const std::string& tradeNo, long long amount) {
    const std::string address = std::string(deployment::kMobileSiteUrl) + PaymentService::kPagePath + kind +
                                "?tradeno=" + tradeNo;
    return "<html><head><title>支付</title></head><body><p>应付金额：" + yuanText(amount) +
           "元</p><a href=\"" + address + "\">确认支付</a></body></html>";
}

}  // namespace

void PaymentService::addActions(ActionTable& table) {
    table.add(deployment::kPaymentHost, "GetPayWay", &PaymentService::getPayWay);
    table.add(deployment::kPaymentHost, "PayOrder", &PaymentService::payOrder);
    table.add(deployment::kCustomerHost, "PayOrderByIntegral", &PaymentService::payOrderByIntegral);
}

Json PaymentService::getPayWay(const ServiceCall& call) {
    const std::optional<Json> customer = customerOf(call.database, call.integer("customerid"));
    if (!customer) return ServiceAnswer::refused("请先登录");
    const bool carrier = (*customer)["carriermobile"].get<long long>() != 0;
    return ServiceAnswer::accepted({{"phonefeepay", carrier}, {"isofflinepay", true}, {"mobilepay", true}});
}

Json PaymentService::payOrder(const ServiceCall& call) {
    ServiceDatabase& database = call.database;
    const long long customerId = call.integer("customerid");
    const std::optional<Json> customer = customerOf(database, customerId);
    if (!customer) return ServiceAnswer::refused("请先登录");
    const std::optional<Json> order = OrderService::orderOf(database, customerId, call.integer("orderid"));
    if (!order) return ServiceAnswer::refused(OrderService::kUnknownOrderNotice);
    const long long state = (*order)["orderstatus"].get<long long>();
    if (state == OrderService::kCancelled) return ServiceAnswer::refused("该订单已取消");
    if (state != OrderService::kAwaitingPayment) return ServiceAnswer::refused(OrderService::kPaidOrderNotice);
    const long long orderId = (*order)["orderid"].get<long long>();
    const long long due = (*order)["totalfen"].get<long long>() - (*order)["paidfen"].get<long long>();
    if (std::llround(call.number("orderprice", -1) * 100) != due) return ServiceAnswer::refused("支付金额有误");

    const long long channel = call.integer("paychannelid");
    if (channel != kPageChannel && channel != kCardChannel && channel != kPhoneBillChannel && channel != kMobileChannel)
        return ServiceAnswer::refused("不支持的支付方式");
    if (channel == kPhoneBillChannel) {
        if (!(*customer)["carriermobile"].get<long long>()) return ServiceAnswer::refused("非本网用户不能使用话费支付");
        if (due >= kPhoneBillLimitFen) return ServiceAnswer::refused("话费支付单笔限额200元");
    }

    // The wealth coins pay what they can; the rest goes to the chosen way.
    long long spent = 0;
    if (truthy(call.req.value("useblance", Json()))) {
        const long long balance = balanceFen(*customer);
        spent = std::min(balance, due);
        database.execute("UPDATE customer SET wealth = ? WHERE customerid = ?",
                         {static_cast<double>(balance - spent) / 100, customerId});
        database.execute("UPDATE customer_order SET paidfen = paidfen + ? WHERE orderid = ?", {spent, orderId});
    }
    const long long rest = due - spent;
    if (rest == 0) {
        OrderService::settle(database, orderId);
        return ServiceAnswer::accepted({{"totalfee", static_cast<double>(due) / 100}, {"tradeno", ""}, {"forminfo", ""}},
                                       "支付成功");
    }
    const std::string tradeNo = openTrade(database, orderId, channel, rest);
    Json members{{"totalfee", static_cast<double>(rest) / 100}, {"tradeno", tradeNo}};
    if (channel != kCardChannel) members["forminfo"] = formPage(pageKind(channel), tradeNo, rest);
    return ServiceAnswer::accepted(members);
}

Json PaymentService::payOrderByIntegral(const ServiceCall& call) {
    ServiceDatabase& database = call.database;
    const long long customerId = call.integer("customerid");
    const std::optional<Json> customer = customerOf(database, customerId);
    if (!customer) return ServiceAnswer::refused("请先登录");
    const std::optional<Json> order = OrderService::orderOf(database, customerId, call.integer("ordereid"));
    if (!order) return ServiceAnswer::refused(OrderService::kUnknownOrderNotice);
    if ((*order)["paytype"].get<long long>() != OrderService::kPointsPayType)
        return ServiceAnswer::refused("该订单须现金支付，不能使用积分");
    if ((*order)["orderstatus"].get<long long>() != OrderService::kAwaitingPayment)
        return ServiceAnswer::refused(OrderService::kPaidOrderNotice);
    const long long needed = (*order)["integral"].get<long long>();
    const long long held = (*customer)["integral"].get<long long>();
    if (held < needed) return ServiceAnswer::refused("您的积分不足");
    database.execute("UPDATE customer SET integral = ? WHERE customerid = ?", {held - needed, customerId});
    OrderService::settle(database, (*order)["orderid"].get<long long>());
    return ServiceAnswer::accepted({{"tradeno", ""}, {"forminfo", ""}}, "支付成功");
}

std::pair<int, std::string> PaymentService::page(ServiceDatabase& database, const std::string& kind,
                                                  const std::string& tradeNo) {
    auto done = [](int status, const std::string& text) {
        return std::make_pair(status, "<html><head><title>" + text + "</title></head><body><p>" + text +
                                          "</p></body></html>");
    };
    const std::optional<Json> trade =
        database.queryRow("SELECT tradeno, orderid, channel, amountfen, state FROM payment_trade WHERE tradeno = ?",
                          {tradeNo});
    if (!trade || pageKind((*trade)["channel"].get<long long>()) != kind) return done(404, "交易不存在");
    if ((*trade)["state"].get<long long>() != 0) return done(409, "该交易已完成");
    const long long orderId = (*trade)["orderid"].get<long long>();
    database.execute("UPDATE payment_trade SET state = 1 WHERE tradeno = ?", {tradeNo});
    database.execute("UPDATE customer_order SET paidfen = paidfen + ? WHERE orderid = ?", {(*trade)["amountfen"], orderId});
    const Json order = *database.queryRow("SELECT totalfen, paidfen FROM customer_order WHERE orderid = ?", {orderId});
    if (order["paidfen"].get<long long>() >= order["totalfen"].get<long long>()) OrderService::settle(database, orderId);
    return done(200, "支付成功");
}

}  // namespace quorvi
