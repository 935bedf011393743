#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "PlatformServer.h"
#include "platform/foundation/Json.h"
#include "platform/net/HttpClient.h"
#include "service/APIClient.h"
#include "support/QuorviTest.h"

namespace quorvi {

// The stand-in platform in this process on a free port, every host routed to it the way
// QUORVI_CONNECT_TO routes the application, driven through the real client.
class StandInPlatformTest : public QuorviTest {
  protected:
    void SetUp() override {
        QuorviTest::SetUp();
        server_ = std::make_unique<PlatformServer>(PlatformServer::Options{0, home() + "/platform", false});
        platform::HttpClient::shared().setConnectTo("127.0.0.1:" + std::to_string(server_->start()));
    }
    void TearDown() override {
        EXPECT_TRUE(platform::HttpClient::shared().waitUntilIdle(std::chrono::seconds(10)));
        platform::HttpClient::shared().setConnectTo(std::nullopt);
        server_.reset();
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

    std::unique_ptr<PlatformServer> server_;
};

}  // namespace quorvi
