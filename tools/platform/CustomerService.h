#pragma once

#include <string>

#include "platform/foundation/Json.h"

namespace quorvi {

class ActionTable;
class ServiceCall;

// The customer service: log-in and the customer's points.
class CustomerService {
  public:
    static void addActions(ActionTable& table);

    // "msisdn" and "password", encrypted under the key text made of "imei" and
    // the deployment's suffix. Accepted: the customer at the top level.
    static platform::Json loginClient(const ServiceCall& call);
    // The points of "customerid" (or, without one, of "msisdn").
    static platform::Json getIntegral(const ServiceCall& call);
    // The customer record of "customerid" with the account's counters and avatar address.
    static platform::Json getCustomerInfo(const ServiceCall& call);
    // The wealth coins of "customerid" as gold, silver and copper counts at the top level.
    static platform::Json getCustomerWealth(const ServiceCall& call);
    // Phone-bill balance and mobile data of a carrier customer.
    static platform::Json getFeeGPRS(const ServiceCall& call);
    // The profile save: nickname, sex, province and city of "customerid", which the customer's
    // plain password must confirm.
    static platform::Json updateCustomerInfo(const ServiceCall& call);

    static constexpr const char* kWrongLoginNotice = "手机号或密码错误";
    static constexpr const char* kUnknownCustomerNotice = "用户不存在";
    static constexpr const char* kNotCarrierNotice = "非本地移动用户";
    static constexpr const char* kWrongPasswordNotice = "密码错误，请重新登录";
};

}  // namespace quorvi
