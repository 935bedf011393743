/*
 * Checks the test server that the other tests get their answers from. It decodes form-encoded
 * action requests, checks their digest when a signing salt is set, serves scripted answers per
 * action, and can hold requests until the test answers them. Requests go through the shared HTTP
 * client, so each check pumps the main loop until the answer comes back. Waits return as soon as a
 * matching request arrives, and settle waits only for answers that are not held.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>

#include "platform/net/HttpClient.h"
#include "support/HarnessServer.h"
#include "support/ServerTest.h"

using namespace platform;

namespace {

class HarnessServerTest : public ServerTest {
  protected:
    // Posts a form body to the base service and pumps until it is answered. If no answer comes, an
    // empty response is returned after the expectation fails, so the caller's checks fail rather
    // than hang.
    HttpResponse postForm(const std::string& body) {
        HttpRequest request;
        request.url = "http://base.service.test/services/default.aspx";
        request.headers = {{"Content-Type", "application/x-www-form-urlencoded; charset=utf-8"}};
        request.body = body;
        std::optional<HttpResponse> response;
        HttpClient::shared().send(request, [&](const HttpResponse& received) { response = received; });
        EXPECT_TRUE(pumpUntil([&] { return response.has_value(); }));
        return response.value_or(HttpResponse{});
    }
};

TEST_F(HarnessServerTest, DecodesTheSignedFormAndChecksTheDigest) {
    server.setSigningSalt("salt");
    struct Case {
        std::string body;
        std::string req;
        std::optional<Json> reqJson;
        bool hashValid;
    };
    // Each case gives a body, the req text the server should decode from it, that text's JSON when
    // it parses, and whether the digest matches under the salt.
    const std::vector<Case> cases = {
        {"action=GetCityList&req=%7B%22version%22%3A%221%2E0%2E0%22%7D&apiversion=1%2E0"
         "&reqhash=258725816023e78f81618e8f77c975f7",
         R"({"version":"1.0.0"})", Json{{"version", "1.0.0"}}, true},
        // Raw UTF-8 in escapes, a comma left as is, a "+" sent as %2B.
        {"action=GetCityList&req=%7B%22name%22%3A%22%E5%BC%A0%E4%B8%89%20a%2Bb%22,%22version%22%3A%221.0.0%"
         "22%7D"
         "&apiversion=1%2E0&reqhash=d27bba93521911e4744e93653b2b85c0",
         R"({"name":"张三 a+b","version":"1.0.0"})", Json{{"name", "张三 a+b"}, {"version", "1.0.0"}}, true},
        {"action=GetCityList&req=%7B%22version%22%3A%221%2E0%2E0%22%7D&apiversion=1%2E0"
         "&reqhash=00000000000000000000000000000000",
         R"({"version":"1.0.0"})", Json{{"version", "1.0.0"}}, false},
        // Not JSON and a broken escape are kept as sent; a bare "+" reads as a space, as in any form.
        {"action=GetCityList&req=%7Bbroken+%G1&apiversion=1%2E0&reqhash=x", "{broken %G1", std::nullopt,
         false},
    };
    server.answer("GetCityList", 200, "application/json", "{}");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        postForm(c.body);
        auto seen = server.lastRequest("GetCityList");
        ASSERT_TRUE(seen);
        EXPECT_EQ(seen->serviceHost, "base.service.test");
        EXPECT_EQ(seen->path, "/services/default.aspx");
        EXPECT_EQ(seen->req, c.req);
        EXPECT_EQ(seen->reqJson, c.reqJson);
        EXPECT_EQ(seen->apiversion, "1.0");
        EXPECT_EQ(seen->reqhashValid, c.hashValid);
    }
    // Without a salt nothing is claimed about the digest.
    HarnessServer unsalted;
    unsalted.start();
    HttpClient::shared().setConnectTo(unsalted.connectTo());
    postForm(cases[0].body);
    EXPECT_EQ(unsalted.requests().at(0).reqhashValid, std::nullopt);
}

TEST_F(HarnessServerTest, ScriptedAnswersAreUsedInOrderAndTheLastRepeats) {
    server.answer("List", 200, "text/plain", "first");
    server.answer("List", 200, "text/plain", "second");
    EXPECT_EQ(postForm("action=List").body, "first");
    EXPECT_EQ(postForm("action=List").body, "second");
    EXPECT_EQ(postForm("action=List").body, "second");
    // A newer answer replaces one that has served.
    server.answerJson("List", Json{{"result", true}});
    HttpResponse json = postForm("action=List");
    EXPECT_EQ(json.body, R"({"result":true})");
    EXPECT_EQ(json.contentType, "application/json");

    // An action with no answer gets 404 until answerDefault sets another fallback. The four List
    // requests include the one answered with JSON.
    EXPECT_EQ(postForm("action=Unknown").status, 404);
    server.answerDefault(HarnessAnswer{503, "text/plain", "down", {}, {}});
    EXPECT_EQ(postForm("action=Unknown").status, 503);
    EXPECT_EQ(server.requests("List").size(), 4u);
}

TEST_F(HarnessServerTest, HeldRequestsWaitForTheTestAndStopReleasesThem) {
    server.hold("Held");
    std::vector<HttpResponse> responses;
    for (int i = 0; i < 2; ++i) {
        HttpRequest request;
        request.url = "http://base.service.test/services/default.aspx";
        request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
        request.body = "action=Held";
        HttpClient::shared().send(request,
                                  [&](const HttpResponse& response) { responses.push_back(response); });
    }
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_TRUE(server.requests()[0].held);

    // Index 7 names no request, and index 1 has already been answered, so respond reports each as
    // a non-fatal test failure.
    EXPECT_NONFATAL_FAILURE(server.respond(7, 200, "text/plain", "x"), "not waiting");
    server.respondJson(1, Json{{"result", true}});
    EXPECT_NONFATAL_FAILURE(server.respond(1, 200, "text/plain", "again"), "not waiting");
    ASSERT_TRUE(pumpUntil([&] { return responses.size() == 1; }));
    EXPECT_EQ(responses[0].body, R"({"result":true})");

    // Stopping the server answers the request still held, with status 503.
    server.stop();
    ASSERT_TRUE(pumpUntil([&] { return responses.size() == 2; }));
    EXPECT_EQ(responses[1].status, 503);
}

TEST_F(HarnessServerTest, AnArrivalWakesAWaitAndSettleLeavesHeldRequestsOut) {
    server.hold("Held");
    std::vector<std::string> answered;
    auto send = [&](const std::string& body) {
        HttpRequest request;
        request.url = "http://base.service.test/services/default.aspx";
        request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
        request.body = body;
        HttpClient::shared().send(request, [&, body](const HttpResponse&) { answered.push_back(body); });
    };
    send("action=Held&n=1");
    send("action=Quick");

    // Found as soon as it arrives, not at the end of the wait's time limit.
    const auto start = std::chrono::steady_clock::now();
    // The predicate matches on the n field. The two-second check below shows the wait did not run
    // out its time limit.
    auto held = server.waitForRequest([](const HarnessRequest& r) { return r.field("n") == "1"; });
    ASSERT_TRUE(held);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(held->action, "Held");
    EXPECT_TRUE(server.waitForRequest("Quick", 1));
    EXPECT_FALSE(server.findRequest([](const HarnessRequest& r) { return r.action == "Other"; }));
    EXPECT_EQ(server.requestsWhere([](const HarnessRequest& r) { return r.held; }).size(), 1u);

    // Settling waits for the quick answer and not for the held one.
    settle();
    EXPECT_EQ(answered, std::vector<std::string>{"action=Quick"});
    EXPECT_EQ(server.heldCount(), 1u);
    // held->index identifies the request to answer. Once it is answered, a settle sees its reply
    // through and nothing is held.
    server.respond(held->index, 200, "text/plain", "late");
    settle();
    EXPECT_EQ(answered, (std::vector<std::string>{"action=Quick", "action=Held&n=1"}));
    EXPECT_EQ(server.heldCount(), 0u);
}

}  // namespace
