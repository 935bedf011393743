/*
 * Tests the account actions through post(): verification codes, registration, login, password
 * retrieval, password change and mobile change. Each step checks the answer with
 * ServiceAnswer::isAccepted or by the notice text it carries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "PlatformServerTest.h"
#include "AccountService.h"
#include "ServiceAnswer.h"
#include "model/LoginInfo.h"
#include "model/ResponseState.h"
#include "service/StringAdditions.h"

using namespace quorvi;
using platform::Json;

namespace {

class AccountServiceTest : public PlatformServerTest {
  protected:
    // checktype "0" is used below for numbers not yet registered and "1" for registered ones.
    Json codeFor(const std::string& phone, const std::string& checktype) {
        return post("GetVerificationCode",
                    {{"msisdn", phone}, {"checktype", checktype}, {"imei", platform::Device::current().identifier()}});
    }

    Json registerClient(const std::string& phone, const std::string& password, const std::string& code,
                        const std::string& type) {
        // Password and imei come from loginParameters, so registering sends them in the same form
        // LoginClient gets. The code goes as its MD5 digest, or an empty string when MD5String
        // gives none.
        Json parameters = loginParameters(phone, password);
        return post("RegisterClient", {{"msisdn", phone},
                                       {"password", parameters["password"]},
                                       {"imei", parameters["imei"]},
                                       {"verificationcode", MD5String(code).value_or("")},
                                       {"type", type}});
    }

    bool logsIn(const std::string& phone, const std::string& password) {
        return ResponseState::responseStateWithDic(post("LoginClient", loginParameters(phone, password)))->success();
    }

    // Empty when the answer carries no message.
    static std::string notice(const Json& answer) {
        return ResponseState::responseStateWithDic(answer)->responseMessage.value_or("");
    }
};

TEST_F(AccountServiceTest, TheCodeIsTheKnownOneAndIsAskedForNumbersThatFitItsPurpose) {
    Json sent = codeFor("13900001111", "0");
    ASSERT_TRUE(ServiceAnswer::isAccepted(sent)) << sent.dump();
    // The answer carries the code's MD5 digest in upper-case hex, so the local digest is
    // upper-cased before comparing.
    std::string digest = *MD5String(AccountService::kSmsCode);
    std::transform(digest.begin(), digest.end(), digest.begin(), [](unsigned char c) { return std::toupper(c); });
    EXPECT_EQ(sent["code"], digest);

    // A new-account code for a taken number, and a retrieval code for an unknown one, are both
    // refused.
    EXPECT_EQ(notice(codeFor(kSamplePhone, "0")), AccountService::kNumberTakenNotice);
    EXPECT_EQ(notice(codeFor("13900001111", "1")), AccountService::kNoAccountNotice);
    EXPECT_TRUE(ServiceAnswer::isAccepted(codeFor(kSamplePhone, "1")));
}

TEST_F(AccountServiceTest, ARegisteredNumberLogsInAndARetrievedPasswordReplacesTheOld) {
    const std::string phone = "13900001111";
    codeFor(phone, "0");
    // A wrong code is refused even after one was asked for.
    EXPECT_EQ(notice(registerClient(phone, "first pw", "000000", "1")), AccountService::kWrongCodeNotice);

    Json registered = registerClient(phone, "first pw", std::string(AccountService::kSmsCode), "1");
    ASSERT_TRUE(ServiceAnswer::isAccepted(registered)) << registered.dump();
    auto login = LoginInfo::loginInfoWithdic(registered);
    ASSERT_TRUE(login);
    // Above 10001, the id the sample account is changed under in the next test.
    EXPECT_GT(login->customerId, 10001);
    EXPECT_EQ(login->cityCode, "122001");
    EXPECT_TRUE(logsIn(phone, "first pw"));
    // Reusing the code that just registered the number fails.
    EXPECT_EQ(notice(registerClient(phone, "again", std::string(AccountService::kSmsCode), "1")),
              AccountService::kWrongCodeNotice)
        << "a code is used up";

    codeFor(phone, "1");
    // Type "2" with a retrieval code replaces the password of the existing account.
    ASSERT_TRUE(ServiceAnswer::isAccepted(registerClient(phone, "second pw", std::string(AccountService::kSmsCode), "2")));
    EXPECT_FALSE(logsIn(phone, "first pw"));
    EXPECT_TRUE(logsIn(phone, "second pw"));
}

TEST_F(AccountServiceTest, PasswordAndPhoneNumberChangesNeedTheOldPasswordAndACodeForTheNewNumber) {
    const std::string imei = platform::Device::current().identifier();
    auto modify = [&](const std::string& oldPassword, const std::string& newPassword) {
        // Both passwords are sent in the form loginParameters gives them. The key "cusotmerid" is
        // sent as written.
        return post("ModifyPassword", {{"imei", imei},
                                       {"cusotmerid", "10001"},
                                       {"oldpassword", loginParameters("", oldPassword)["password"]},
                                       {"newpassword", loginParameters("", newPassword)["password"]}});
    };
    EXPECT_EQ(notice(modify("not it", "changed pw")), AccountService::kWrongOldPasswordNotice);
    ASSERT_TRUE(ServiceAnswer::isAccepted(modify(kSamplePassword, "changed pw")));
    EXPECT_TRUE(logsIn(kSamplePhone, "changed pw"));

    auto updateMobile = [&](const std::string& mobile) {
        return post("UpdateCustomerInfo", {{"customerid", 10001}, {"imei", imei}, {"mobile", mobile}});
    };
    // Without a code asked for the new number, the change is refused.
    EXPECT_EQ(notice(updateMobile("13900002222")), AccountService::kNoCodeNotice);
    codeFor("13900002222", "0");
    // Surrounding spaces are accepted, and login then works with the bare number.
    ASSERT_TRUE(ServiceAnswer::isAccepted(updateMobile(" 13900002222 ")));
    EXPECT_TRUE(logsIn("13900002222", "changed pw"));
    // After the change, the old number no longer logs in.
    EXPECT_FALSE(logsIn(kSamplePhone, "changed pw"));
}

}  // namespace
