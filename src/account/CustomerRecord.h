#pragma once

#include <memory>
#include <string>

#include "platform/foundation/Json.h"
#include "service/LoginSession.h"

namespace quorvi {

class ConsumerInfo;

// What the My screens do with an accepted "GetCustomerInfo" answer: it replaces the cached login
// answer and becomes the application's login, keeping the typed phone number and password.
class CustomerRecord {
  public:
    // The new login record, or none when the answer is refused or unreadable, or the login it
    // was asked for (`sentFor`) has ended meanwhile (nothing changes).
    static std::shared_ptr<ConsumerInfo> accept(const std::string& customerId, const platform::Json& answer,
                                                LoginSession::Ticket sentFor);
};

}  // namespace quorvi
