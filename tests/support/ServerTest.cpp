#include "support/ServerTest.h"

#include <chrono>

#include "platform/foundation/RunLoop.h"
#include "platform/net/HttpClient.h"

void ServerTest::SetUp() {
    QuorviTest::SetUp();
    server.start();
    platform::HttpClient::shared().setConnectTo(server.connectTo());
}

void ServerTest::TearDown() {
    server.stop();
    // Completions of this test must not reach the next one: wait until all are
    // posted, then the base teardown drops whatever was not pumped.
    EXPECT_TRUE(platform::HttpClient::shared().waitUntilIdle(std::chrono::seconds(10)))
        << "HTTP transfers still running after the server stopped";
    platform::HttpClient::shared().setConnectTo(std::nullopt);
    QuorviTest::TearDown();
}
