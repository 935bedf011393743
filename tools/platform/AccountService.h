#pragma once

#include <string_view>

#include "platform/foundation/Json.h"

namespace quorvi {

class ActionTable;
class ServiceCall;

// The customer service's account actions: SMS codes, registration and password retrieval,
// password change and the change of the bound phone number. No SMS leaves the stand-in: every
// code it "sends" is kSmsCode.
class AccountService {
  public:
    static void addActions(ActionTable& table);

    // "msisdn", "checktype" ("0": a number without an account, "1": the number of an account).
    // Accepted: "code", the upper-case MD5 of the code sent.
    static platform::Json getVerificationCode(const ServiceCall& call);
    // "msisdn", "password" (encrypted under "imei"), "verificationcode" (the lower-case MD5 of
    // the code sent to msisdn), "type" ("1" registers, "2" sets a new password). Accepted: the
    // customer at the top level, as "LoginClient" answers.
    static platform::Json registerClient(const ServiceCall& call);
    // "cusotmerid", "oldpassword" and "newpassword" (encrypted under "imei").
    static platform::Json modifyPassword(const ServiceCall& call);
    // The phone-number form of "UpdateCustomerInfo": "customerid" and "mobile", a number that
    // was sent a code for a new number.
    static platform::Json updateMobile(const ServiceCall& call);

    static constexpr std::string_view kSmsCode = "246810";
    static constexpr const char* kWrongCodeNotice = "验证码错误";
    static constexpr const char* kNumberTakenNotice = "该手机号已注册";
    static constexpr const char* kNoAccountNotice = "该手机号未注册";
    static constexpr const char* kWrongOldPasswordNotice = "原密码错误";
    static constexpr const char* kNoCodeNotice = "请先获取验证码";
};

}  // namespace quorvi
