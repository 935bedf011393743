#pragma once

#include <memory>

namespace quorvi {

class LoginInfo;

// The current login, kept on the service side so that services can read the
// customer without knowing the application delegate, which exposes it as its
// `loginInfo`. None means nobody is logged in. Main thread only.
class LoginSession {
  public:
    static std::shared_ptr<LoginInfo> loginInfo();
    static void setLoginInfo(std::shared_ptr<LoginInfo> loginInfo);
};

}  // namespace quorvi
