#pragma once

#include "support/HarnessServer.h"
#include "support/QuorviTest.h"

// A test that talks to the loopback harness server: started before the test,
// with HttpClient::shared() routed to it, and stopped afterwards.
class ServerTest : public QuorviTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    HarnessServer server;
};
