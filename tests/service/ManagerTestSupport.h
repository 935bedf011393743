/*
 * Gives manager tests fresh service singletons, the harness server and recorded assertion
 * failures. It also counts every notification the default centre delivers to it, keyed by name, so
 * a test can check what a manager announced.
 */
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "platform/foundation/NotificationCenter.h"
#include "platform/net/HttpClient.h"
#include "service/APIClient.h"
#include "service/SharedServicesTest.h"
#include "support/ServerTest.h"

// Manager tests: fresh services, the loopback server, and counts of the
// notifications the managers post.
class ManagerTest : public SharedServices<ServerTest> {
  protected:
    static constexpr double kDay = 86400;

    void SetUp() override {
        SharedServices<ServerTest>::SetUp();
        // observer_ is a token held for the fixture's life. The handler registered with an empty
        // name bumps posted for the name of whatever notification it receives.
        observer_ = std::make_shared<int>(0);
        platform::NotificationCenter::defaultCenter().addObserver(
            observer_, "", [this](const platform::Notification& note) { ++posted[note.name]; });
    }

    // Counts the requests the loopback server has received for one action, for example 0 before
    // the manager sends anything.
    size_t sent(const std::string& action) const { return server.requests(action).size(); }


    std::map<std::string, int> posted;

  private:
    std::shared_ptr<int> observer_;
};
