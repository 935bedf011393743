/*
 * Drives the shared APIClient against a scripted server harness and checks each stage of a post.
 * `post` wraps `postAction` so that both of its blocks write into one shared `Delivery`, and
 * `postAndWait` pumps the run loop until a block has run. The tests check the exact four-field
 * signed form and its escaping, how passwords and hashes are masked in the log, how each action is
 * routed to its service host, and how answers are checked before they are decoded. They also cover
 * refusals that never reach the wire and the order in which blocks arrive when answers come back
 * out of turn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <thread>

#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "service/APIClient.h"
#include "service/Deployment.h"
#include "service/StringAdditions.h"
#include "support/ServerTest.h"

using namespace quorvi;
using platform::Json;

namespace {

// What one posted action delivered to its blocks.
struct Delivery {
    // Set by `record`, which both blocks call first, so a block running twice fails the test.
    bool done = false;
    bool succeeded = false;
    // Filled only by the success block; it stays empty after a failure, which lets cases compare
    // it to `std::nullopt`.
    std::optional<Json> answer;
    std::optional<APIError> error;
    long status = 0;
    std::string responseString;
    std::optional<std::string> responseContentType;
    bool hadRequest = false;
    // The thread the block ran on, compared with the test's own thread to show blocks come back on
    // the caller's loop.
    std::thread::id thread;
};

HarnessAnswer reply(int status, std::string contentType, std::string body) {
    HarnessAnswer answer;
    answer.status = status;
    answer.contentType = std::move(contentType);
    answer.body = std::move(body);
    return answer;
}

class APIClientTest : public ServerTest {
  protected:
    void SetUp() override {
        ServerTest::SetUp();
        // The harness needs the same salt as the client to recompute the hash and set
        // `reqhashValid` on each request.
        server.setSigningSalt(std::string(deployment::kSigningSalt));
    }

    // The shared `Delivery` is captured by both blocks, so it outlives this call; the blocks have
    // not run when this returns.
    std::shared_ptr<Delivery> post(const std::string& action, const Json& parameters = Json()) {
        auto delivery = std::make_shared<Delivery>();
        APIClient::sharedClient().postAction(
            action, parameters,
            [delivery](const APIOperation& operation, const std::optional<Json>& answer) {
                record(*delivery, operation);
                delivery->succeeded = true;
                delivery->answer = answer;
            },
            [delivery](const APIOperation& operation, const APIError& error) {
                record(*delivery, operation);
                delivery->error = error;
            });
        return delivery;
    }

    std::shared_ptr<Delivery> postAndWait(const std::string& action, const Json& parameters = Json()) {
        auto delivery = post(action, parameters);
        // An expectation rather than an assertion, so a caller still gets the delivery back and
        // can report what did arrive.
        EXPECT_TRUE(pumpUntil([&] { return delivery->done; })) << action;
        return delivery;
    }

    static void record(Delivery& delivery, const APIOperation& operation) {
        EXPECT_FALSE(delivery.done) << "a block ran twice";
        delivery.done = true;
        delivery.status = operation.statusCode();
        delivery.responseString = operation.responseString();
        // The response may carry no `Content-Type`, so this stays optional instead of holding an
        // empty string.
        delivery.responseContentType = operation.response().header("Content-Type");
        delivery.hadRequest = operation.request().has_value();
        delivery.thread = std::this_thread::get_id();
    }

    static std::string expectedHash(const std::string& req) {
        // Recomputes the signature the way the client must: MD5 of `req` with the salt appended.
        return *MD5String(req + std::string(deployment::kSigningSalt));
    }
};

TEST_F(APIClientTest, SendsTheSignedFourFieldForm) {
    // The bundle version and languages set here reappear in `User-Agent` and `Accept-Language`
    // below.
    platform::Device::current().setBundleVersion("27");
    platform::Device::current().setPreferredLanguages({"zh-Hans", "en"});
    server.answerJson("GetPartnerList", {{"result", "1"}});
    Json parameters = Json::object();
    parameters["cityCode"] = "410100";
    parameters["keyword"] = "金水 路,二七";
    parameters["version"] = "1.0";
    // A float that is widened to double before writing, so 0.1f goes out as 0.10000000149011612
    // rather than 0.1.
    parameters["price"] = 0.1f;
    parameters["pageIndex"] = 2;
    parameters["near"] = true;
    parameters["ids"] = Json::array({1, -3});
    // Kept to show that the client rewrites `version` only in the copy it sends, never in the
    // caller's object.
    const Json callersCopy = parameters;

    platform::Log::Capture log;
    const auto delivery = postAndWait("GetPartnerList", parameters);
    EXPECT_TRUE(delivery->succeeded);
    EXPECT_EQ(parameters, callersCopy);  // the caller's dictionary keeps "version" "1.0"

    const auto request = server.lastRequest("GetPartnerList");
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->method, "POST");
    EXPECT_EQ(request->serviceHost, deployment::kPartnerHost);
    EXPECT_EQ(request->path, deployment::kServicePath);

    // "version" replaced in place; raw UTF-8; the float widened and written with 17 digits.
    const std::string req =
        R"({"cityCode":"410100","keyword":"金水 路,二七","version":"1.0.0","price":0.10000000149011612,)"
        R"("pageIndex":2,"near":true,"ids":[1,-3]})";
    // Order is fixed: action, req, apiversion, reqhash, and the hash covers exactly the `req`
    // string.
    ASSERT_EQ(request->form.size(), 4u);
    EXPECT_EQ(request->form[0], (std::pair<std::string, std::string>{"action", "GetPartnerList"}));
    EXPECT_EQ(request->form[1], (std::pair<std::string, std::string>{"req", req}));
    EXPECT_EQ(request->form[2], (std::pair<std::string, std::string>{"apiversion", "1.0"}));
    EXPECT_EQ(request->form[3], (std::pair<std::string, std::string>{"reqhash", expectedHash(req)}));
    EXPECT_EQ(request->reqhashValid, true);

    // Escaped on the wire: Chinese as its UTF-8 bytes, the space as %20, the comma kept.
    EXPECT_NE(request->body.find("%22keyword%22%3A%22%E9%87%91%E6%B0%B4%20%E8%B7%AF,%E4%BA%8C%E4%B8%83%22"),
              std::string::npos);
    // Dots are escaped too, so `1.0` travels as `1%2E0`.
    EXPECT_NE(request->body.find("&apiversion=1%2E0&reqhash="), std::string::npos);
    // A space is written as %20, never as '+', so no '+' appears anywhere in the body.
    EXPECT_EQ(request->body.find('+'), std::string::npos);

    EXPECT_EQ(request->header("Accept"), "application/json");
    // The preferred languages come first in order, then `en-us;q=0.8` is appended.
    EXPECT_EQ(request->header("Accept-Language"), "zh-Hans, en, en-us;q=0.8");
    // Built as name/bundle version (model; iOS system version; Scale/scale with two decimals).
    EXPECT_EQ(request->header("User-Agent"), "Quorvi/27 (Phone; iOS 8.1; Scale/2.00)");
    EXPECT_EQ(request->header("Content-Type"), "application/x-www-form-urlencoded; charset=utf-8");

    EXPECT_TRUE(log.contains("params:{action = GetPartnerList; req = " + req));
}

TEST_F(APIClientTest, TheLogOfAFormWithAPasswordShowsNeitherThePasswordNorItsHash) {
    struct Case {
        std::string action;
        Json parameters;
        bool masked;
    };
    const Case cases[] = {
        {"LoginClient", {{"msisdn", "13838371234"}, {"password", "Yb3+/q=="}, {"imei", "ab12"}}, true},
        {"ModifyPassword", {{"oldpassword", "Yb3+/q=="}, {"newpassword", "Zc4+/r=="}}, true},
        {"GetPartnerList", {{"cityCode", "410100"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        server.answerJson(c.action, {{"result", "1"}});
        platform::Log::Capture log;
        ASSERT_TRUE(postAndWait(c.action, c.parameters)->succeeded);
        const auto request = server.lastRequest(c.action);
        ASSERT_TRUE(request.has_value());
        // Index 3 is `reqhash`, 32 hex digits of MD5, looked for verbatim in the log.
        const std::string hash = request->form.at(3).second;
        ASSERT_EQ(hash.size(), 32u);
        EXPECT_TRUE(log.contains("params:{action = " + c.action + "; req = "));
        EXPECT_EQ(log.contains(hash), !c.masked);
        EXPECT_EQ(log.contains("; reqhash = ***}"), c.masked);
        // Checked in every case, masked or not: the plain password never reaches the log.
        EXPECT_FALSE(log.contains("Yb3+/q==")) << "the password itself";
        EXPECT_FALSE(log.contains("Zc4+/r=="));
    }
}

TEST_F(APIClientTest, NoParametersSendExactlyTheVersion) {
    server.answerJson("GetWelcome", {{"result", "1"}});
    postAndWait("GetWelcome");
    const auto request = server.lastRequest("GetWelcome");
    ASSERT_TRUE(request.has_value());
    // With no parameters the client still sends `req` holding only `version` set to 1.0.0.
    EXPECT_EQ(request->body,
              "action=GetWelcome&req=%7B%22version%22%3A%221%2E0%2E0%22%7D&apiversion=1%2E0&reqhash=" +
                  expectedHash(R"({"version":"1.0.0"})"));
    EXPECT_EQ(request->reqhashValid, true);
}

TEST_F(APIClientTest, HeaderFactsFallBackSensibly) {
    auto& device = platform::Device::current();
    // No executable name makes the bundle identifier stand in, and a scale of 0 is written as
    // 1.00.
    device.setExecutableName(std::nullopt);
    device.setBundleIdentifier("com.example.bundle");
    device.setBundleVersion("5");
    device.setScale(0);
    device.setModel("Tablet");
    device.setSystemVersion("9.3");
    const auto headers = APIClient::sharedClient().defaultHeaders();
    const std::map<std::string, std::string> byName(headers.begin(), headers.end());
    EXPECT_EQ(byName.at("User-Agent"), "com.example.bundle/5 (Tablet; iOS 9.3; Scale/1.00)");
}

TEST_F(APIClientTest, EachActionGoesToItsService) {
    // The lookup is exact on the name: `getproductlist` is routed only because that spelling is in
    // the table, while `getPartnerList` is refused further down.
    const std::pair<const char*, std::string_view> cases[] = {
        {"GetProductList", deployment::kProductHost},
        {"getproductlist", deployment::kProductHost},
        {"GetMoviesPartnerList", deployment::kPartnerHost},  // a movie name on the partner service
        {"GetPartnerCustomerList", deployment::kCustomerHost},
        {"CreateOrder", deployment::kOrderHost},
        {"lockseat", deployment::kMovieHost},
        {"PayOrder", deployment::kPaymentHost},
        {"CoSendMessage", deployment::kLetterHost},
        {"CustomerLoginClient", deployment::kBehaviourHost},
        {"uploadcommentfile", deployment::kBaseDataHost},
    };
    // One default answer for every action, so only routing and signing differ between cases.
    server.answerDefault(HarnessAnswer::json({{"result", "1"}}));
    for (const auto& [action, host] : cases) {
        postAndWait(action);
        const auto request = server.lastRequest(action);
        ASSERT_TRUE(request.has_value()) << action;
        EXPECT_EQ(request->serviceHost, host) << action;
        EXPECT_EQ(request->reqhashValid, true) << action;
    }
}

TEST_F(APIClientTest, ActionTableHoldsEveryDistinctName) {
    std::map<std::string, int> perEndpoint;
    for (const auto& [action, endpoint] : APIClient::sharedClient().serviceMapping()) ++perEndpoint[endpoint];
    auto count = [&](std::string_view host) {
        return perEndpoint["http://" + std::string(host) + std::string(deployment::kServicePath)];
    };
    // The nine per-host counts sum to 74 (34+9+9+7+5+4+3+2+1), so every entry lands on one of
    // these hosts.
    EXPECT_EQ(APIClient::sharedClient().serviceMapping().size(), 74u);
    EXPECT_EQ(count(deployment::kCustomerHost), 34);
    EXPECT_EQ(count(deployment::kBaseDataHost), 9);
    EXPECT_EQ(count(deployment::kProductHost), 9);
    EXPECT_EQ(count(deployment::kPartnerHost), 7);
    EXPECT_EQ(count(deployment::kMovieHost), 5);
    EXPECT_EQ(count(deployment::kOrderHost), 4);   // CreateOrder once
    EXPECT_EQ(count(deployment::kLetterHost), 3);  // its CreateOrder pair gives way
    EXPECT_EQ(count(deployment::kPaymentHost), 2);
    EXPECT_EQ(count(deployment::kBehaviourHost), 1);
    // Spellings are checked as they stand: this one is present, and the mixed-case
    // `getPartnerList` is absent.
    EXPECT_EQ(APIClient::sharedClient().serviceMapping().count("likeartnercustomeradd"), 1u);
    EXPECT_EQ(APIClient::sharedClient().serviceMapping().count("getPartnerList"), 0u);
}

TEST_F(APIClientTest, AnswersAreCheckedThenDecoded) {
    struct Case {
        const char* name;
        HarnessAnswer answer;
        bool succeeds;
        std::optional<Json> answerValue;
        std::string description;
    };
    const std::string types = "(application/json, text/json, text/javascript, text/html)";
    const Case cases[] = {
        {"object as text/html", reply(200, "text/html", R"({"result":"1","info":{"n":1}})"), true,
         Json{{"result", "1"}, {"info", {{"n", 1}}}}, ""},
        {"list with a charset", reply(200, "application/json; charset=utf-8", "[1,2]"), true,
         Json::array({1, 2}), ""},
        {"refusal is a success", reply(200, "text/json", R"({"result":"0","notice":"用户名或密码错误"})"),
         true, Json{{"result", "0"}, {"notice", "用户名或密码错误"}}, ""},
        {"empty body", reply(200, "application/json", ""), false, std::nullopt, "The answer is empty"},
        {"text/plain", reply(200, "text/plain", R"({"result":"1"})"), false, std::nullopt,
         "Expected content type " + types + ", got text/plain"},
        {"no content type", reply(200, "", R"({"result":"1"})"), false, std::nullopt,
         "Expected content type " + types + ", got application/octet-stream"},
        {"server error", reply(500, "application/json", R"({"result":"1"})"), false, std::nullopt,
         "Expected status code in (200-299), got 500"},
        {"redirect-like status", reply(304, "application/json", ""), false, std::nullopt,
         "Expected status code in (200-299), got 304"},
    };
    for (const auto& c : cases) {
        server.answer("GetCityList", c.answer);
        const auto delivery = postAndWait("GetCityList");
        EXPECT_EQ(delivery->succeeded, c.succeeds) << c.name;
        EXPECT_EQ(delivery->answer, c.answerValue) << c.name;
        if (!c.succeeds) {
            ASSERT_TRUE(delivery->error.has_value()) << c.name;
            EXPECT_EQ(delivery->error->description, c.description) << c.name;
        }
        // Status and raw body are recorded on failure as well as on success.
        EXPECT_EQ(delivery->status, c.answer.status) << c.name;
        EXPECT_EQ(delivery->responseString, c.answer.body) << c.name;
        EXPECT_EQ(delivery->thread, std::this_thread::get_id()) << c.name;
    }
}

TEST_F(APIClientTest, BrokenAnswersFail) {
    // Only an object or an array is accepted at the top level, so a bare string or number fails
    // even as valid JSON.
    const std::pair<const char*, HarnessAnswer> cases[] = {
        {"not JSON", reply(200, "application/json", "<html>busy</html>")},
        {"a bare text", reply(200, "application/json", R"("ok")")},
        {"a bare number", reply(200, "text/html", "1")},
        {"trailing garbage", reply(200, "application/json", R"({"result":"1"} x)")},
        {"nested 60000 deep", reply(200, "application/json", std::string(60000, '[') + std::string(60000, ']'))},
        {"nested deep inside a record",
         reply(200, "application/json",
               R"({"result":"1","info":)" + std::string(100000, '[') + std::string(100000, ']') + "}")},
        {"cut off mid-body",
         [] {
             HarnessAnswer answer = reply(200, "application/json", R"({"result":"1","info":"0123456789"})");
             // The harness stops the body after 5 bytes, leaving JSON that cannot be decoded.
             answer.cutAfter = 5;
             return answer;
         }()},
    };
    for (const auto& [name, answer] : cases) {
        server.answer("GetDistrictList", answer);
        const auto delivery = postAndWait("GetDistrictList");
        EXPECT_FALSE(delivery->succeeded) << name;
        ASSERT_TRUE(delivery->error.has_value()) << name;
        EXPECT_FALSE(delivery->error->description.empty()) << name;
    }
}

TEST_F(APIClientTest, RefusesUnknownActionsAndUnwritableParametersWithoutSending) {
    // NaN, a nested infinity, binary data, two bytes of a three-byte UTF-8 sequence and a
    // top-level array cannot be written as the `req` form.
    const std::pair<const char*, Json> cases[] = {
        {"NoSuchAction", Json::object()},
        {"getPartnerList", Json::object()},  // names match case included
        {"GetPartnerList", Json{{"price", std::nan("")}}},
        {"GetPartnerList", Json{{"nested", {{"distance", INFINITY}}}}},
        {"GetPartnerList", Json{{"photo", Json::binary({0xFF, 0xD8})}}},
        {"GetPartnerList", Json{{"name", std::string("\xE9\x83", 2)}}},
        {"GetPartnerList", Json::array({1, 2})},
    };
    server.answerDefault(HarnessAnswer::json({{"result", "1"}}));
    for (const auto& [action, parameters] : cases) {
        auto delivery = post(action, parameters);
        // Even a refusal is delivered later through the run loop, never from within `postAction`.
        EXPECT_FALSE(delivery->done) << "blocks never run inside postAction";
        ASSERT_TRUE(pumpUntil([&] { return delivery->done; })) << action;
        EXPECT_FALSE(delivery->succeeded) << action;
        // No request object exists, so nothing was built or sent for a refused post.
        EXPECT_FALSE(delivery->hadRequest) << action;
        ASSERT_TRUE(delivery->error.has_value());
        EXPECT_EQ(delivery->error->code, std::string(action) == "GetPartnerList"
                                             ? APIError::Code::UnwritableParameters
                                             : APIError::Code::UnknownAction)
            << action;
        EXPECT_NE(delivery->error->description.find(action), std::string::npos);
    }
    // A request that does go out arrives first and alone: nothing was sent before it.
    postAndWait("GetWelcome");
    // The single request proves that none of the refused cases reached the server.
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].action, "GetWelcome");
}

TEST_F(APIClientTest, BlocksArriveInCompletionOrder) {
    // Held actions get no answer until `respond` is called with their index.
    server.hold("GetPartnerList");
    server.hold("GetPartnerDetail");
    server.answerJson("GetCommentList", {{"result", "1"}});
    auto track = [&](const std::string& action) {
        auto delivery = post(action, {{"tag", action}});
        return std::make_pair(action, delivery);
    };
    const auto first = track("GetPartnerList");
    const auto second = track("GetPartnerDetail");
    // Both held requests must have arrived before the third post, so it truly overtakes them.
    ASSERT_TRUE(server.waitForRequests(2));
    const auto third = track("GetCommentList");  // answered at once, overtakes both
    ASSERT_TRUE(pumpUntil([&] { return third.second->done; }));
    EXPECT_FALSE(first.second->done);
    EXPECT_FALSE(second.second->done);

    // Answer the later post first.
    const auto held = server.requests();
    // The two held requests may arrive in either order, so each index is found by its action.
    const size_t detailIndex = held[0].action == "GetPartnerDetail" ? held[0].index : held[1].index;
    const size_t listIndex = held[0].action == "GetPartnerList" ? held[0].index : held[1].index;
    server.respondJson(detailIndex, {{"result", "1"}, {"which", "detail"}});
    ASSERT_TRUE(pumpUntil([&] { return second.second->done; }));
    EXPECT_FALSE(first.second->done);
    // The earlier post finishes last, and with a failure, to show that order follows completion.
    server.respond(listIndex, 503, "text/html", "");
    ASSERT_TRUE(pumpUntil([&] { return first.second->done; }));

    EXPECT_EQ(second.second->answer, (Json{{"result", "1"}, {"which", "detail"}}));
    EXPECT_FALSE(first.second->succeeded);
    EXPECT_EQ(first.second->status, 503);
}

}  // namespace
