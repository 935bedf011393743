#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace quorvi {

class LoginInfo;

// The current login, kept on the service side so that services can read the
// customer without knowing the application delegate, which exposes it as its
// `loginInfo`. None means nobody is logged in. Main thread only.
class LoginSession {
  public:
    static std::shared_ptr<LoginInfo> loginInfo();
    static void setLoginInfo(std::shared_ptr<LoginInfo> loginInfo);
    // The logged-in customer's id, 0 when nobody is logged in; as text for the request forms.
    static int customerId();
    static std::string customerIdText();

    // Names the login in use: it changes when the customer logs out or another
    // logs in, not when the same customer's record is refreshed. A load keeps
    // the ticket of the login it was sent for and drops its answer once that
    // login is gone.
    using Ticket = std::uint64_t;
    static Ticket ticket();
    static bool isCurrent(Ticket ticket);
};

}  // namespace quorvi
