/*
 * Drives the in-process platform server through the fixture's real client, and sometimes through
 * raw requests or direct answer() calls. It checks that a restart reopens the seeded data folder
 * and that refused requests come back as ordinary answers with result "0" and a notice. It also
 * checks form decoding, write-ahead logging, the request-member bound, transaction rollback and
 * integer clamping. Tests that open ServiceDatabase on dataFolder() read the same files the
 * running server writes.
 */
#include <gtest/gtest.h>

#include <time.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <variant>

#include "PlatformServerTest.h"
#include "BehaviourService.h"
#include "ServiceCall.h"
#include "ServiceDatabase.h"
#include "model/RecordReader.h"
#include "model/ResponseState.h"
#include "service/StringAdditions.h"

using namespace quorvi;
using platform::Json;

namespace {

TEST_F(PlatformServerTest, ARestartKeepsTheDatabaseItSeeded) {
    Json registration = post("CustomerLoginClient", {{"customerid", 10001},
                                                     {"devicetoken", "token"},
                                                     {"deviceid", "device-1"},
                                                     {"address", "河南省郑州市金水区"}});
    EXPECT_EQ(readInt(registration, "result"), 1);
    // With only a device token the registration is refused with the missing-device notice, so it
    // must leave no row behind.
    EXPECT_EQ(readText(post("CustomerLoginClient", {{"devicetoken", "token"}}), "notice"),
              BehaviourService::kMissingDeviceNotice);

    // startServer resets server_, builds a new server on the same folder and re-points the client
    // at its new port.
    startServer();  // the same folder: opened, not seeded again
    EXPECT_TRUE(ResponseState::responseStateWithDic(
                    post("LoginClient", loginParameters(kSamplePhone, kSamplePassword)))
                    ->success());
    ServiceDatabase database(dataFolder());
    auto rows = database.query("SELECT deviceid, address FROM device_registration");
    // Exactly one row shows the first registration survived the restart and the refused one added
    // nothing.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["address"], "河南省郑州市金水区");
}

TEST_F(PlatformServerTest, RefusesBadSignaturesUnknownActionsAndWrongHostsWithANotice) {
    // "GetFile" is in the client's table but no service answers it.
    auto unanswered = ResponseState::responseStateWithDic(post("GetFile", Json::object()));
    EXPECT_FALSE(unanswered->success());
    // The notice is the unknown-action text, then a full-width colon, then the action name.
    EXPECT_EQ(unanswered->responseMessage, std::string(PlatformServer::kUnknownActionNotice) + "：GetFile");

    const platform::HttpRequest signed_ = *APIClient::sharedClient().requestWithAction(
        "GetWelcome", {{"citycode", "122001"}, {"version", "1.0.0"}});
    platform::HttpRequest badHash = signed_;
    // The reqhash is the form's last field and 32 hex characters long, so zeroing the tail breaks
    // only the signature.
    badHash.body.replace(badHash.body.size() - 32, 32, std::string(32, '0'));
    platform::HttpRequest unknownAction = signed_;
    // Replaces exactly the 10 characters of "GetWelcome". The hash covers req and the salt, not
    // the action, so the signature stays valid and the unknown-action check is reached.
    unknownAction.body.replace(unknownAction.body.find("GetWelcome"), 10, "GetWelcomX");
    platform::HttpRequest wrongHost = signed_;
    // The same signed body sent to the partner host is refused as an action that host does not
    // answer.
    wrongHost.url = "http://" + std::string(deployment::kPartnerHost) + std::string(deployment::kServicePath);
    platform::HttpRequest notJson = *APIClient::sharedClient().requestWithAction("GetWelcome", Json());
    // "[1]" is correctly signed, so its only fault is being an array rather than an object.
    notJson.body = "action=GetWelcome&req=%5B1%5D&apiversion=1%2E0&reqhash=" +
                   MD5String({"[1]", deployment::kSigningSalt}).value();

    const std::pair<const char*, platform::HttpRequest> cases[] = {
        {PlatformServer::kBadSignatureNotice, badHash},
        {"不支持的请求：GetWelcomX", unknownAction},
        {"不支持的请求：GetWelcome", wrongHost},
        {PlatformServer::kBadRequestNotice, notJson},
    };
    for (const auto& [notice, request] : cases) {
        platform::HttpResponse response = send(request);
        auto outcome = APIClient::answerFromResponse(response);
        // A refusal must decode as a normal answer, not a transport error; on failure the notice
        // and the transport error are printed.
        ASSERT_TRUE(std::holds_alternative<std::optional<Json>>(outcome)) << notice << " " << response.error;
        const Json answer = std::get<std::optional<Json>>(outcome).value_or(Json());
        EXPECT_EQ(readText(answer, "result"), "0") << notice;
        EXPECT_EQ(readText(answer, "notice"), notice);
    }
    // The unaltered request is answered.
    EXPECT_EQ(
        readText(*std::get<std::optional<Json>>(APIClient::answerFromResponse(send(signed_))), "result"),
        "1");
}

}  // namespace

namespace {

TEST_F(PlatformServerTest, AFormsPlusReadsAsASpaceAndTheDatabaseKeepsAWriteAheadLog) {
    // The space and the "+" in "note" tell the two encodings apart after decoding.
    const std::string req = R"({"citycode":"122001","note":"a b+c","version":"1.0.0"})";
    const std::string hash = MD5String({req, deployment::kSigningSalt}).value_or("");
    // Another client's form: spaces as "+", a "+" as %2B.
    const std::string form =
        "action=GetWelcome&req=" + URLEncodedString(req) + "&apiversion=1.0&reqhash=" + hash;
    // Confirms URLEncodedString wrote the space as "+" and the "+" as %2B, so a success means the
    // server decoded "+" as a space.
    ASSERT_NE(form.find("a+b%2Bc"), std::string::npos) << form;
    // Calls answer() directly with a host and a form, bypassing HTTP and the client's signing.
    const Json answer = server_->answer(std::string(deployment::kBaseDataHost), form);
    EXPECT_EQ(readText(answer, "result"), "1") << answer.dump();

    ServiceDatabase database(dataFolder());
    EXPECT_EQ(database.queryRow("PRAGMA journal_mode")->value("journal_mode", ""), "wal");
}

// The time of this thread, which answer() runs on: what a request costs the server, however
// starved the machine.
double threadCpuSeconds() {
    // The clock_gettime result is not checked; on failure now stays zero. Example: tv_sec 2 and
    // tv_nsec 500000000 give 2.5.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Anyone may sign a req: one whose object holds 44,444 members took 1.5 s of the server's time to
// decode (the square of its members), 444,444 in a 4 MB form minutes. One past the bound is
// refused as malformed before it is decoded; one at it is answered.
TEST_F(PlatformServerTest, ARequestOfMoreMembersThanAnyRequestHasIsRefusedBeforeItIsDecoded) {
    const auto login = [](size_t members) {
        std::string req = R"({"msisdn":"13838371234","password":"x","imei":"1")";
        // req already holds three members, so counting starts at 3. For members = 5 this adds k3
        // and k4, five in all.
        for (size_t i = 3; i < members; ++i) req += ",\"k" + std::to_string(i) + "\":0";
        req += "}";
        return "action=LoginClient&req=" + URLEncodedString(req) +
               "&reqhash=" + MD5String({req, deployment::kSigningSalt}).value_or("");
    };
    const std::string host(deployment::kCustomerHost);
    const Json atBound = server_->answer(host, login(PlatformServer::kMaxRequestMembers));
    // At the bound the request is decoded and reaches the login check, where the password "x" gets
    // the credential-failure notice.
    EXPECT_EQ(readText(atBound, "notice"), "手机号或密码错误") << atBound.dump();

    const std::string many = login(44'444);
    // Only the answer() call is timed, on this thread's CPU clock.
    const double before = threadCpuSeconds();
    const Json refused = server_->answer(host, many);
    const double spent = threadCpuSeconds() - before;
    EXPECT_EQ(readText(refused, "notice"), PlatformServer::kBadRequestNotice) << refused.dump();
    EXPECT_EQ(readText(server_->answer(host, login(PlatformServer::kMaxRequestMembers + 1)), "notice"),
              PlatformServer::kBadRequestNotice);
    EXPECT_LT(spent, 0.5);
}

TEST_F(PlatformServerTest, ATransactionIsAllOrNothing) {
    ServiceDatabase database(dataFolder());
    auto names = [&] { return database.query("SELECT buyname FROM customer_address WHERE addressid = 3001"); };
    const Json before = names().front()["buyname"];
    // The failing SELECT throws std::runtime_error out of transaction() after the UPDATE ran; the
    // check below proves that UPDATE was rolled back.
    EXPECT_THROW(database.transaction([&] {
        database.execute("UPDATE customer_address SET buyname = ? WHERE addressid = 3001", {"changed"});
        database.execute("SELECT no_such_column FROM customer_address");
    }),
                 std::runtime_error);
    EXPECT_EQ(names().front()["buyname"], before);
    // A lambda that returns normally commits its writes.
    database.transaction(
        [&] { database.execute("UPDATE customer_address SET buyname = ? WHERE addressid = 3001", {"changed"}); });
    EXPECT_EQ(names().front()["buyname"], "changed");
}

}  // namespace

namespace {

TEST_F(PlatformServerTest, AParameterOutsideItsTypeIsClampedNeverWrapped) {
    ServiceDatabase database(dataFolder());
    const Json req = {{"big", 18446744073709551615ull}, {"float", 1e20},       {"negative", -1e20},
                      {"text", "99999999999999999999"},  {"nan", std::nan("")}, {"plain", 7}};
    const ServiceCall call("GetPartnerList", "partner", req, database);
    // The unsigned maximum clamps to the long long maximum instead of wrapping to -1.
    EXPECT_EQ(call.integer("big"), std::numeric_limits<long long>::max());
    // A double beyond range clamps to 9e18, not to the long long maximum.
    EXPECT_EQ(call.integer("float"), 9000000000000000000LL);
    EXPECT_EQ(call.integer("negative"), -9000000000000000000LL);
    // A decimal string beyond range clamps like a number.
    EXPECT_EQ(call.integer("text"), std::numeric_limits<long long>::max());
    // NaN has no integer value and reads as 0.
    EXPECT_EQ(call.integer("nan"), 0);
    EXPECT_EQ(call.integer("plain"), 7);
}

}  // namespace
