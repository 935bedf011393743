/*
 * Serves the customer actions on the customer host by reading a customer row by id or phone and
 * assembling answers from it. customerRecord copies the fields shared by log-in and profile
 * answers; accountOf supplies stored account figures, with zeros for a customer without an account
 * row; holdingsOf counts vouchers, unpaid orders and reviews and sums savings live from the order
 * tables. getCustomerInfo merges all three. updateCustomerInfo confirms the password by MD5 before
 * writing the profile, and hands calls carrying "mobile" to AccountService.
 */
#include "CustomerService.h"

#include <cmath>
#include <optional>

#include "AccountService.h"
#include "OrderService.h"
#include "ActionTable.h"
#include "PictureMaker.h"
#include "ServiceAnswer.h"
#include "ServiceCall.h"
#include "ServiceDatabase.h"
#include "service/Deployment.h"
#include "service/EncryptUtil.h"
#include "service/StringAdditions.h"

namespace quorvi {

using platform::Json;

namespace {

// Shared by every customer lookup so customerRecord, the password checks and the carrier checks
// find their columns.
constexpr const char* kCustomerColumns =
    "customerid, msisdn, password_md5, loginname, nickname, sex, customerlevel, honorscore, letternum, "
    "provincecode, citycode, mobileprovincecode, mobilecitycode, integral, carriermobile";

// Strips only spaces and tabs; example: "  138 \t" becomes "138", and an all-blank text becomes
// empty.
std::string trimmed(const std::string& text) {
    const size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return {};
    // Length runs from the first to the last non-blank character inclusive.
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

std::optional<Json> customerByPhone(ServiceDatabase& database, const std::string& phone) {
    return database.queryRow(std::string("SELECT ") + kCustomerColumns + " FROM customer WHERE msisdn = ?",
                             {phone});
}

// What the login and the customer record tell of the customer alike.
Json customerRecord(const Json& row) {
    // Copies eleven fields; msisdn, password_md5, integral and carriermobile stay out of the
    // answers.
    Json record = Json::object();
    for (const char* key : {"customerid", "loginname", "nickname", "sex", "mobileprovincecode", "mobilecitycode",
                            "customerlevel", "honorscore", "letternum", "provincecode", "citycode"})
        record[key] = row[key];
    return record;
}

std::optional<Json> customerById(const ServiceCall& call) {
    return call.database.queryRow(std::string("SELECT ") + kCustomerColumns + " FROM customer WHERE customerid = ?",
                                  {call.integer("customerid")});
}

// The account's figures; a customer without a row has none of anything.
Json accountOf(ServiceDatabase& database, const Json& customerId) {
    std::optional<Json> row = database.queryRow(
        "SELECT couponnum, unpayordernum, commentnum, tuannocommentnum, exposenum, feevalue, gprsvalue "
        "FROM customer_account WHERE customerid = ?",
        {customerId});
    // A missing account row gives zeros rather than a refusal.
    if (row) return *row;
    return {{"couponnum", 0}, {"unpayordernum", 0}, {"commentnum", 0}, {"tuannocommentnum", 0},
            {"exposenum", 0}, {"feevalue", 0.0}, {"gprsvalue", 0}};
}

// What the customer's orders, vouchers and reviews add up to now: unused deal vouchers, orders waiting
// for payment (salon bookings apart), what used vouchers saved against the regular price (coupons,
// deals), in fen, and the reviews the own-reviews list shows.
Json holdingsOf(ServiceDatabase& database, const Json& customerId) {
    // A SELECT made only of scalar subqueries always yields exactly one row, so the optional is
    // dereferenced unchecked.
    return *database.queryRow(
        "SELECT "
        "(SELECT COUNT(*) FROM voucher v JOIN customer_order o ON o.orderid = v.orderid "
        " JOIN product p ON p.productid = o.productid "
        " WHERE v.customerid = ?1 AND v.couponstatus = ?3 AND p.producttype <> 1) AS dealvouchers, "
        "(SELECT COUNT(*) FROM customer_order WHERE customerid = ?1 AND orderstatus = ?2 AND ordergroupid = 0) AS unpaid, "
        "(SELECT COALESCE(SUM(MAX(CAST(ROUND(p.primeprice * 100) AS INTEGER) - o.unitfen, 0)), 0) "
        " FROM voucher v JOIN customer_order o ON o.orderid = v.orderid JOIN product p ON p.productid = o.productid "
        " WHERE v.customerid = ?1 AND v.couponstatus = ?4 AND p.producttype = 1) AS couponsaved, "
        "(SELECT COALESCE(SUM(MAX(CAST(ROUND(p.primeprice * 100) AS INTEGER) - o.unitfen, 0)), 0) "
        " FROM voucher v JOIN customer_order o ON o.orderid = v.orderid JOIN product p ON p.productid = o.productid "
        " WHERE v.customerid = ?1 AND v.couponstatus = ?4 AND p.producttype <> 1) AS dealsaved, "
        "(SELECT COUNT(*) FROM review WHERE customerid = ?1) AS reviews",
        {customerId, OrderService::kAwaitingPayment, OrderService::kUnused, OrderService::kUsed});
}

}  // namespace

void CustomerService::addActions(ActionTable& table) {
    table.add(deployment::kCustomerHost, "LoginClient", &CustomerService::loginClient);
    table.add(deployment::kCustomerHost, "GetIntegral", &CustomerService::getIntegral);
    table.add(deployment::kCustomerHost, "GetCustomerInfo", &CustomerService::getCustomerInfo);
    table.add(deployment::kCustomerHost, "GetCustomerWealth", &CustomerService::getCustomerWealth);
    table.add(deployment::kCustomerHost, "GetFeeGPRS", &CustomerService::getFeeGPRS);
    table.add(deployment::kCustomerHost, "UpdateCustomerInfo", &CustomerService::updateCustomerInfo);
}

Json CustomerService::loginClient(const ServiceCall& call) {
    const std::string phone = trimmed(call.text("msisdn"));
    if (phone.empty()) return ServiceAnswer::refused("请输入手机号");
    // The key text joins the caller's imei with the deployment suffix, so the same password
    // decrypts only with the device's imei.
    const std::string key = call.text("imei") + std::string(deployment::kPasswordKeySuffix);
    const std::optional<std::string> password = EncryptUtil::decryptUseDES(call.text("password"), key);
    const std::optional<Json> customer = customerByPhone(call.database, phone);
    // One notice for an unknown number and a wrong password: the answer tells
    // nobody which numbers have accounts.
    if (!password || !customer || MD5String(*password).value_or("") != (*customer)["password_md5"]) {
        return ServiceAnswer::refused(kWrongLoginNotice);
    }
    Json record = customerRecord(*customer);
    // Echoes the password text as received, still encrypted.
    record["password"] = call.text("password");
    return ServiceAnswer::accepted(record, "登录成功");
}

Json CustomerService::getIntegral(const ServiceCall& call) {
    std::optional<Json> customer;
    // A nonzero customerid takes precedence; msisdn is used only without one, and neither gives a
    // refusal.
    if (const long long id = call.integer("customerid"); id != 0) {
        customer = call.database.queryRow(
            std::string("SELECT ") + kCustomerColumns + " FROM customer WHERE customerid = ?", {id});
    } else if (const std::string phone = trimmed(call.text("msisdn")); !phone.empty()) {
        customer = customerByPhone(call.database, phone);
    }
    if (!customer) return ServiceAnswer::refused(kUnknownCustomerNotice);
    // Points go out as a decimal string; carriermobile nonzero becomes "1", zero "0".
    return ServiceAnswer::accepted(
        {{"integralvalue", std::to_string((*customer)["integral"].get<long long>())},
         {"iscorviayidongmobile", (*customer)["carriermobile"].get<long long>() ? "1" : "0"}});
}

Json CustomerService::getCustomerInfo(const ServiceCall& call) {
    const std::optional<Json> customer = customerById(call);
    if (!customer) return ServiceAnswer::refused(kUnknownCustomerNotice);
    const Json& row = *customer;
    const Json account = accountOf(call.database, row["customerid"]);
    const Json holdings = holdingsOf(call.database, row["customerid"]);
    // Fen to yuan; example: 750 becomes 7.5.
    const auto yuan = [](const Json& fen) { return static_cast<double>(fen.get<long long>()) / 100; };
    // The avatar path is built from the id alone; no file lookup is made.
    const std::string avatar =
        PictureMaker::addressOf("avatar/" + std::to_string(row["customerid"].get<long long>()) + ".png");
    Json record = customerRecord(row);
    // update overwrites keys of the record. couponnum and grouppurchasenum both report unused deal
    // vouchers, the soon-expired counts are always 0, and exposenum and tuannocommentnum come from
    // the stored account row.
    record.update(Json{{"exposenum", account["exposenum"]},
                       {"unpayordernum", holdings["unpaid"]},
                       {"commentnum", holdings["reviews"]},
                       {"couponnum", holdings["dealvouchers"]},
                       {"grouppurchasenum", holdings["dealvouchers"]},
                       {"tuansoonexpirednum", 0},
                       {"youhuisoonexpirednum", 0},
                       {"tuannocommentnum", account["tuannocommentnum"]},
                       {"couponsavemoney", yuan(holdings["couponsaved"])},
                       {"grouppuchasesavemoney", yuan(holdings["dealsaved"])},
                       {"iconurl", avatar},
                       {"defaulticonurl", avatar}});
    return ServiceAnswer::accepted(record);
}

Json CustomerService::getCustomerWealth(const ServiceCall& call) {
    const std::optional<Json> row =
        call.database.queryRow("SELECT wealth FROM customer WHERE customerid = ?", {call.integer("customerid")});
    if (!row) return ServiceAnswer::refused(kUnknownCustomerNotice);
    // Wealth is rounded to hundredths before splitting; example: 12.34 gives 1234, so gold 12,
    // silver 3, copper 4.
    const long long cents = std::llround((*row)["wealth"].get<double>() * 100);
    return ServiceAnswer::accepted(
        {{"amountgold", cents / 100}, {"amountsilver", cents % 100 / 10}, {"amountcopper", cents % 10}});
}

Json CustomerService::getFeeGPRS(const ServiceCall& call) {
    const std::optional<Json> customer = customerById(call);
    if (!customer) return ServiceAnswer::refused(kUnknownCustomerNotice);
    // A non-carrier customer is refused before the account is read.
    if (!(*customer)["carriermobile"].get<long long>()) return ServiceAnswer::refused(kNotCarrierNotice);
    const Json account = accountOf(call.database, (*customer)["customerid"]);
    return ServiceAnswer::accepted({{"feevalue", account["feevalue"]}, {"gprsvalue", account["gprsvalue"]}});
}

Json CustomerService::updateCustomerInfo(const ServiceCall& call) {
    // The phone-number form shares the action; only it sends "mobile".
    if (call.req.contains("mobile")) return AccountService::updateMobile(call);
    const std::optional<Json> customer = customerById(call);
    if (!customer) return ServiceAnswer::refused(kUnknownCustomerNotice);
    // The password arrives in plain text here and is compared by its MD5 with the stored one.
    if (MD5String(call.text("password")).value_or("") != (*customer)["password_md5"])
        return ServiceAnswer::refused(kWrongPasswordNotice);
    const std::string nickname = trimmed(call.text("nickname"));
    const long long sex = call.integer("sex");
    if (nickname.empty()) return ServiceAnswer::refused("请输入昵称");
    if (sex != 1 && sex != 2) return ServiceAnswer::refused("性别有误");
    Json province = call.text("provincecode");
    Json city = call.text("citycode");
    // An empty province or city keeps the stored value instead of clearing it.
    if (province.get<std::string>().empty()) province = (*customer)["provincecode"];
    if (city.get<std::string>().empty()) city = (*customer)["citycode"];
    call.database.execute(
        "UPDATE customer SET nickname = ?, sex = ?, provincecode = ?, citycode = ? WHERE customerid = ?",
        {call.text("nickname"), sex, province, city, (*customer)["customerid"]});
    return ServiceAnswer::accepted(Json::object(), "修改成功");
}

}  // namespace quorvi
