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

    static constexpr const char* kWrongLoginNotice = "手机号或密码错误";
    static constexpr const char* kUnknownCustomerNotice = "用户不存在";
};

}  // namespace quorvi
