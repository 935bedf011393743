/*
 * Checks that a new AppDelegate holds no login, area or managers. It also checks that setting its
 * login sets the one LoginSession reports, clearing included. TearDown resets the service
 * singletons so no login carries into later tests.
 */
#include <gtest/gtest.h>

#include "model/LoginInfo.h"
#include "platform/foundation/Json.h"
#include "service/LoginSession.h"
#include "service/ServiceSingletons.h"
#include "shell/AppDelegate.h"
#include "support/QuorviTest.h"

using namespace quorvi;

namespace {

class AppDelegateTest : public QuorviTest {
  protected:
    void TearDown() override {
        ServiceSingletons::reset();
        QuorviTest::TearDown();
    }
};

TEST_F(AppDelegateTest, StartsEmpty) {
    AppDelegate delegate;
    EXPECT_FALSE(delegate.loginInfo());
    EXPECT_FALSE(delegate.area());
    EXPECT_FALSE(delegate.districtManager());
    EXPECT_FALSE(delegate.categoryManager());
}

TEST_F(AppDelegateTest, TheLoginIsTheOneServicesRead) {
    AppDelegate delegate;
    auto login = LoginInfo::initWithDic(platform::Json{{"customerid", 7}});
    delegate.setLoginInfo(login);
    EXPECT_EQ(LoginSession::loginInfo(), login);
    EXPECT_EQ(delegate.loginInfo(), login);
    // Setting null clears both places.
    delegate.setLoginInfo(nullptr);
    EXPECT_FALSE(LoginSession::loginInfo());
}

}  // namespace
