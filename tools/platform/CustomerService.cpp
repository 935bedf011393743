#include "CustomerService.h"

#include <optional>

#include "ActionTable.h"
#include "ServiceAnswer.h"
#include "ServiceCall.h"
#include "ServiceDatabase.h"
#include "service/Deployment.h"
#include "service/EncryptUtil.h"
#include "service/StringAdditions.h"

namespace quorvi {

using platform::Json;

namespace {

constexpr const char* kCustomerColumns =
    "customerid, msisdn, password_md5, loginname, nickname, sex, customerlevel, honorscore, letternum, "
    "provincecode, citycode, mobileprovincecode, mobilecitycode, integral, carriermobile";

std::string trimmed(const std::string& text) {
    const size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

std::optional<Json> customerByPhone(ServiceDatabase& database, const std::string& phone) {
    return database.queryRow(std::string("SELECT ") + kCustomerColumns + " FROM customer WHERE msisdn = ?",
                             {phone});
}

}  // namespace

void CustomerService::addActions(ActionTable& table) {
    table.add(deployment::kCustomerHost, "LoginClient", &CustomerService::loginClient);
    table.add(deployment::kCustomerHost, "GetIntegral", &CustomerService::getIntegral);
}

Json CustomerService::loginClient(const ServiceCall& call) {
    const std::string phone = trimmed(call.text("msisdn"));
    if (phone.empty()) return ServiceAnswer::refused("请输入手机号");
    const std::string key = call.text("imei") + std::string(deployment::kPasswordKeySuffix);
    const std::optional<std::string> password = EncryptUtil::decryptUseDES(call.text("password"), key);
    const std::optional<Json> customer = customerByPhone(call.database, phone);
    // One notice for an unknown number and a wrong password: the answer tells
    // nobody which numbers have accounts.
    if (!password || !customer || MD5String(*password).value_or("") != (*customer)["password_md5"]) {
        return ServiceAnswer::refused(kWrongLoginNotice);
    }
    const Json& row = *customer;
    return ServiceAnswer::accepted({{"customerid", row["customerid"]},
                                    {"loginname", row["loginname"]},
                                    {"nickname", row["nickname"]},
                                    {"sex", row["sex"]},
                                    {"password", call.text("password")},
                                    {"mobileprovincecode", row["mobileprovincecode"]},
                                    {"mobilecitycode", row["mobilecitycode"]},
                                    {"customerlevel", row["customerlevel"]},
                                    {"honorscore", row["honorscore"]},
                                    {"letternum", row["letternum"]},
                                    {"provincecode", row["provincecode"]},
                                    {"citycode", row["citycode"]}},
                                   "登录成功");
}

Json CustomerService::getIntegral(const ServiceCall& call) {
    std::optional<Json> customer;
    if (const long long id = call.integer("customerid"); id != 0) {
        customer = call.database.queryRow(
            std::string("SELECT ") + kCustomerColumns + " FROM customer WHERE customerid = ?", {id});
    } else if (const std::string phone = trimmed(call.text("msisdn")); !phone.empty()) {
        customer = customerByPhone(call.database, phone);
    }
    if (!customer) return ServiceAnswer::refused(kUnknownCustomerNotice);
    return ServiceAnswer::accepted(
        {{"integralvalue", std::to_string((*customer)["integral"].get<long long>())},
         {"iscorviayidongmobile", (*customer)["carriermobile"].get<long long>() ? "1" : "0"}});
}

}  // namespace quorvi
