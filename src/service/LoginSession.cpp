#include "service/LoginSession.h"

#include "model/LoginInfo.h"

namespace quorvi {

namespace {

std::shared_ptr<LoginInfo>& current() {
    static std::shared_ptr<LoginInfo> login;
    return login;
}

}  // namespace

std::shared_ptr<LoginInfo> LoginSession::loginInfo() {
    return current();
}

void LoginSession::setLoginInfo(std::shared_ptr<LoginInfo> loginInfo) {
    current() = std::move(loginInfo);
}

}  // namespace quorvi
