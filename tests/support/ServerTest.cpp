#include "support/ServerTest.h"

#include <algorithm>
#include <chrono>

#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SerialQueue.h"
#include "platform/net/HttpClient.h"

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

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

bool ServerTest::quiet() {
    // Every transfer the client has out is one the server holds: the rest have ended.
    auto onlyHeldOut = [this] {
        return platform::HttpClient::shared().outstandingTransfers() <= server.heldCount();
    };
    auto& loop = platform::RunLoop::main();
    if (!onlyHeldOut()) return false;
    loop.pump();
    platform::SerialQueue::waitUntilSharedIdle();
    loop.pump();
    return onlyHeldOut();
}

void ServerTest::settle(double realTimeoutSeconds) {
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(realTimeoutSeconds));
    while (!quiet()) {
        const double left = std::chrono::duration<double>(deadline - Clock::now()).count();
        if (left <= 0) {
            ADD_FAILURE() << "the network did not go quiet within " << realTimeoutSeconds << " s";
            return;
        }
        // Completions post to the loop and arrivals wake it, either of which ends this wait.
        platform::RunLoop::main().pumpUntil(
            [this] { return platform::HttpClient::shared().outstandingTransfers() <= server.heldCount(); },
            std::min(0.1, left));
    }
}
