#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "PlatformServer.h"
#include "ServiceClock.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Json.h"
#include "platform/net/HttpClient.h"
#include "service/APIClient.h"
#include "service/CardNetworkProof.h"
#include "service/Deployment.h"
#include "service/EncryptUtil.h"
#include "support/QuorviTest.h"

namespace quorvi {

inline constexpr const char* kSamplePhone = "13838371234";
inline constexpr const char* kSamplePassword = "quorvi123";

// The server in this process on a free port, every host routed to it the way
// QUORVI_CONNECT_TO routes the application, driven through the real client.
class PlatformServerTest : public QuorviTest {
  protected:
    void SetUp() override {
        QuorviTest::SetUp();
        startServer();
    }

    void startServer() {
        server_.reset();
        server_ = std::make_unique<PlatformServer>(PlatformServer::Options{0, dataFolder(), false});
        const int port = server_->start();
        platform::HttpClient::shared().setConnectTo("127.0.0.1:" + std::to_string(port));
    }

    std::string dataFolder() const { return home() + "/platform"; }

    void TearDown() override {
        EXPECT_TRUE(platform::HttpClient::shared().waitUntilIdle(std::chrono::seconds(10)));
        platform::HttpClient::shared().setConnectTo(std::nullopt);
        server_.reset();
        ServiceClock::pin(std::nullopt);
        QuorviTest::TearDown();
    }

    // The decoded answer of a posted action; a test failure when the transfer fails.
    platform::Json post(const std::string& action, const platform::Json& parameters) {
        std::optional<platform::Json> answer;
        bool done = false;
        APIClient::sharedClient().postAction(
            action, parameters,
            [&](const APIOperation&, const std::optional<platform::Json>& body) {
                answer = body;
                done = true;
            },
            [&](const APIOperation&, const APIError& error) {
                ADD_FAILURE() << action << ": " << error.description;
                done = true;
            });
        EXPECT_TRUE(pumpUntil([&] { return done; })) << action;
        return answer.value_or(platform::Json());
    }

    // The card network's notice of a paid trade as the path and query on the mobile site, signed
    // with the key the server made at its start.
    std::string cardNotice(const std::string& tradeNo) const {
        const auto key =
            CardNetworkProof::readKey(std::filesystem::path(dataFolder()) / CardNetworkProof::kKeyFileName);
        EXPECT_TRUE(key) << "the server wrote no card network key";
        return "/pay/card?" + CardNetworkProof::noticeQuery(key.value_or(""), tradeNo);
    }

    // Sends a request as given, bypassing the client's signing.
    platform::HttpResponse send(platform::HttpRequest request) {
        std::optional<platform::HttpResponse> response;
        platform::HttpClient::shared().send(
            std::move(request), [&](const platform::HttpResponse& received) { response = received; });
        EXPECT_TRUE(pumpUntil([&] { return response.has_value(); }));
        return response.value_or(platform::HttpResponse{});
    }

  public:
    // Also for clients of a server in a process of its own.
    static platform::Json loginParameters(const std::string& phone, const std::string& password) {
        const std::string imei = platform::Device::current().identifier();
        return {{"msisdn", phone},
                {"password",
                 *EncryptUtil::encryptUseDES(password, imei + std::string(deployment::kPasswordKeySuffix))},
                {"imei", imei},
                {"ua", "iPhone"},
                {"version", "1.0"},
                {"platform", "ios"},
                {"source", "3"}};
    }

  protected:
    // The list screens also send every filter as "all" ("" or "0"): the same as leaving it out.
    static platform::Json partnerListParameters(int page, const platform::Json& overrides = platform::Json::object()) {
        platform::Json parameters = {{"longitude", "113.678500"},
                           {"latitude", "34.763100"},
                           {"citycode", "00122001"},
                           {"ordertype", "0"},
                           {"isasc", "false"},
                           {"pagesize", "10"},
                           {"pageindex", std::to_string(page)}};
        for (const auto& [key, value] : overrides.items()) parameters[key] = value;
        return parameters;
    }

    std::unique_ptr<PlatformServer> server_;
};

}  // namespace quorvi
