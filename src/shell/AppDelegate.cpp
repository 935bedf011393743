#include "shell/AppDelegate.h"

#include "service/LoginSession.h"

namespace quorvi {

std::shared_ptr<LoginInfo> AppDelegate::loginInfo() const {
    return LoginSession::loginInfo();
}

void AppDelegate::setLoginInfo(std::shared_ptr<LoginInfo> loginInfo) {
    LoginSession::setLoginInfo(std::move(loginInfo));
}

}  // namespace quorvi
