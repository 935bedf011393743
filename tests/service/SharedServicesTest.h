#pragma once

#include <string>
#include <vector>

#include "service/Assertion.h"
#include "service/ServiceSingletons.h"
#include "support/QuorviTest.h"

// A test whose service singletons start afresh, and whose assertion failures
// are recorded instead of aborting. Base is QuorviTest or one derived from it.
template <class Base>
class SharedServices : public Base {
  protected:
    void SetUp() override {
        Base::SetUp();
        quorvi::ServiceSingletons::reset();
        previousHandler_ = quorvi::Assertion::setHandler(
            [this](const std::string& message) { assertions.push_back(message); });
    }
    void TearDown() override {
        quorvi::Assertion::setHandler(previousHandler_);
        quorvi::ServiceSingletons::reset();
        Base::TearDown();
    }
    // What survives a restart is what is on disk.
    void restart() {
        quorvi::ServiceSingletons::reset();
        Base::restartDefaults();
    }

    std::vector<std::string> assertions;

  private:
    quorvi::Assertion::Handler previousHandler_;
};

using SharedServicesTest = SharedServices<QuorviTest>;
