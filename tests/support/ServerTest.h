#pragma once

#include "support/HarnessServer.h"
#include "support/QuorviTest.h"

// A test that talks to the loopback harness server: started before the test,
// with HttpClient::shared() routed to it, and stopped afterwards.
class ServerTest : public QuorviTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Returns once the loop and the network are quiet: every transfer ended but those the
    // server holds, every answer decoded and delivered to its blocks, and whatever those
    // blocks sent answered too. So after respond() it returns once that answer has landed;
    // after it, a request the client has not sent was not sent. Sends nothing itself; a test
    // failure when quiet does not come within realTimeoutSeconds.
    void settle(double realTimeoutSeconds = 5.0);

    HarnessServer server;

  private:
    bool quiet();
};
