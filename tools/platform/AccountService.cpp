/*
 * Handles the customer-host account actions: sending a verification code, registering or resetting
 * a password with that code, changing a password, and rebinding a phone number. Codes are kept as
 * lower-case MD5 digests in the verification_code table, one row per number. getVerificationCode
 * writes the row; registerClient and updateMobile read it through sentCode and delete it through
 * forgetCode. Passwords arrive DES-encrypted under a key built from the caller's "imei", are
 * decrypted by decryptedPassword, and are stored only as their MD5 in customer.password_md5. A
 * client therefore has to call getVerificationCode for the same number and purpose before calling
 * registerClient.
 */
#include "AccountService.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>
#include <string>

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

// What "LoginClient" answers about a customer, beside "password".
constexpr const char* kAnswerColumns =
    "customerid, loginname, nickname, sex, mobileprovincecode, mobilecitycode, customerlevel, honorscore, "
    "letternum, provincecode, citycode";

std::string upperCased(std::string text) {
    // Each byte is cast to unsigned char before std::toupper, which is undefined for negative
    // values; on a hex digest only the letters a to f change.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// Codes live beside the seeded tables; a database made before them gets the table on first use.
void ensureCodeTable(ServiceDatabase& database) {
    // CREATE TABLE IF NOT EXISTS makes the call harmless to repeat. Because msisdn is the primary
    // key, a number holds one code at a time, whatever its checktype.
    database.execute(
        "CREATE TABLE IF NOT EXISTS verification_code (msisdn TEXT PRIMARY KEY, code_md5 TEXT NOT NULL, "
        "checktype TEXT NOT NULL)");
}

// The code sent to the number for that purpose, as its lower-case MD5; none when none was sent.
std::optional<std::string> sentCode(ServiceDatabase& database, const std::string& phone,
                                    const std::string& checktype) {
    // The table is created first, so on an old database the lookup answers none instead of
    // failing.
    ensureCodeTable(database);
    auto row = database.queryRow("SELECT code_md5 FROM verification_code WHERE msisdn = ? AND checktype = ?",
                                 {phone, checktype});
    // A code sent for the other checktype also gives none, because the row must match both the
    // number and the checktype.
    if (!row) return std::nullopt;
    return columnText((*row)["code_md5"]);
}

// Deletes by number only, for either checktype, and does not create the table; both callers read
// the code through sentCode first, which does.
void forgetCode(ServiceDatabase& database, const std::string& phone) {
    database.execute("DELETE FROM verification_code WHERE msisdn = ?", {phone});
}

// An account exists when any customer row has this number.
bool hasAccount(ServiceDatabase& database, const std::string& phone) {
    return database.queryRow("SELECT customerid FROM customer WHERE msisdn = ?", {phone}).has_value();
}

// The DES key is the request's "imei" followed by deployment::kPasswordKeySuffix, so the password
// decrypts only with the device id it was encrypted under.
std::optional<std::string> decryptedPassword(const ServiceCall& call, std::string_view key) {
    return EncryptUtil::decryptUseDES(call.text(key), call.text("imei") + std::string(deployment::kPasswordKeySuffix));
}

}  // namespace

void AccountService::addActions(ActionTable& table) {
    table.add(deployment::kCustomerHost, "GetVerificationCode", &AccountService::getVerificationCode);
    table.add(deployment::kCustomerHost, "RegisterClient", &AccountService::registerClient);
    table.add(deployment::kCustomerHost, "ModifyPassword", &AccountService::modifyPassword);
}

Json AccountService::getVerificationCode(const ServiceCall& call) {
    const std::string phone = call.trimmedText("msisdn");
    if (phone.empty()) return ServiceAnswer::refused("请输入手机号");
    // Any checktype other than "0", including a missing one, becomes "1", a reset for an existing
    // account.
    const std::string checktype = call.text("checktype") == "0" ? "0" : "1";
    const bool known = hasAccount(call.database, phone);
    // A new-number code is refused for a number that has an account, and a reset code for a number
    // that has none, so no code is stored for a purpose registerClient would refuse.
    if (checktype == "0" && known) return ServiceAnswer::refused(kNumberTakenNotice);
    if (checktype == "1" && !known) return ServiceAnswer::refused(kNoAccountNotice);

    // If MD5String gives none, the empty string is stored and returned.
    const std::string digest = MD5String(kSmsCode).value_or("");
    ensureCodeTable(call.database);
    // INSERT OR REPLACE keeps one row per number: asking again, even for the other checktype,
    // overwrites the earlier code.
    call.database.execute("INSERT OR REPLACE INTO verification_code (msisdn, code_md5, checktype) VALUES (?, ?, ?)",
                          {phone, digest, checktype});
    // The client gets the digest upper-cased, but registerClient compares "verificationcode"
    // exactly against the stored lower-case digest, so the lower-case form has to be sent.
    return ServiceAnswer::accepted({{"code", upperCased(digest)}}, "验证码已发送");
}

Json AccountService::registerClient(const ServiceCall& call) {
    const std::string phone = call.trimmedText("msisdn");
    // Any "type" other than "2", including a missing one, means registration and needs a checktype
    // "0" code; "2" resets a password and needs a "1" code.
    const bool registering = call.text("type") != "2";
    const std::optional<std::string> password = decryptedPassword(call, "password");
    // A password that fails to decrypt, or that holds only spaces and tabs, counts as missing.
    if (phone.empty() || !password || password->find_first_not_of(" \t") == std::string::npos) return ServiceAnswer::refused("请输入手机号和密码");
    const std::string passwordMd5 = MD5String(*password).value_or("");
    ServiceDatabase& database = call.database;
    Json answer;
    // The code is used up and the account made in one step: two requests with one code make one account.
    database.transaction([&] {
        const std::optional<std::string> code = sentCode(database, phone, registering ? "0" : "1");
        // The comparison is exact and case-sensitive. A mismatch returns before forgetCode, so the
        // code stays and the caller may try again.
        if (!code || *code != call.text("verificationcode")) {
            answer = ServiceAnswer::refused(kWrongCodeNotice);
            return;
        }
        if (registering) {
            // This is checked again inside the transaction because the number may have been
            // registered after the code was sent.
            if (hasAccount(database, phone)) {
                answer = ServiceAnswer::refused(kNumberTakenNotice);
                return;
            }
            // The login name and nickname both start as the phone number; every new account gets
            // the same literal defaults for the other columns.
            database.execute(
                "INSERT INTO customer (msisdn, password_md5, loginname, nickname, sex, customerlevel, honorscore, "
                "letternum, provincecode, citycode, mobileprovincecode, mobilecitycode, integral, wealth, "
                "carriermobile) VALUES (?, ?, ?, ?, 2, 0, 0, 0, '122', '122001', '122', '122001', 0, 0, 1)",
                {phone, passwordMd5, phone, phone});
        } else {
            if (!hasAccount(database, phone)) {
                answer = ServiceAnswer::refused(kNoAccountNotice);
                return;
            }
            database.execute("UPDATE customer SET password_md5 = ? WHERE msisdn = ?", {passwordMd5, phone});
        }
        // Every refusal returns before this line, so only a successful write deletes the code.
        forgetCode(database, phone);
        std::optional<Json> customer =
            database.queryRow(std::string("SELECT ") + kAnswerColumns + " FROM customer WHERE msisdn = ?", {phone});
        // A missing row after the write is thrown out of the transaction as an error rather than
        // returned as an answer.
        if (!customer) throw std::runtime_error("the account was not written");
        (*customer)["password"] = call.text("password");
        answer = ServiceAnswer::accepted(*customer, registering ? "注册成功" : "密码已重置");
    });
    return answer;
}

Json AccountService::modifyPassword(const ServiceCall& call) {
    const long long id = call.integer("cusotmerid");
    auto customer = call.database.queryRow("SELECT password_md5 FROM customer WHERE customerid = ?", {id});
    if (!customer) return ServiceAnswer::refused("用户不存在");
    const std::optional<std::string> oldPassword = decryptedPassword(call, "oldpassword");
    const std::optional<std::string> newPassword = decryptedPassword(call, "newpassword");
    // The old password must decrypt, and its MD5 must equal the stored digest. This is checked
    // before the new password, so a wrong old password is reported first.
    if (!oldPassword || MD5String(*oldPassword).value_or("") != columnText((*customer)["password_md5"]))
        return ServiceAnswer::refused(kWrongOldPasswordNotice);
    // As in registerClient, a new password of only spaces and tabs is refused.
    if (!newPassword || newPassword->find_first_not_of(" \t") == std::string::npos) return ServiceAnswer::refused("请输入新密码");
    call.database.execute("UPDATE customer SET password_md5 = ? WHERE customerid = ?",
                          {MD5String(*newPassword).value_or(""), id});
    return ServiceAnswer::accepted(Json::object(), "密码修改成功");
}

Json AccountService::updateMobile(const ServiceCall& call) {
    const long long id = call.integer("customerid");
    if (!call.database.queryRow("SELECT customerid FROM customer WHERE customerid = ?", {id}))
        return ServiceAnswer::refused("用户不存在");
    const std::string phone = call.trimmedText("mobile");
    if (phone.empty()) return ServiceAnswer::refused("请输入手机号");
    // The form carries no code: the number must at least have been sent one for a new number.
    if (!sentCode(call.database, phone, "0")) return ServiceAnswer::refused(kNoCodeNotice);
    // The number is checked as free only after the code check, so a taken number that holds a code
    // is refused with kNumberTakenNotice and its code stays.
    if (hasAccount(call.database, phone)) return ServiceAnswer::refused(kNumberTakenNotice);
    call.database.execute("UPDATE customer SET msisdn = ? WHERE customerid = ?", {phone, id});
    // The code is removed, so one send can rebind only one account.
    forgetCode(call.database, phone);
    return ServiceAnswer::accepted(Json::object(), "手机绑定修改成功");
}

}  // namespace quorvi
