/*
 * Holds the current login and a ticket counter in function-local statics. The ticket moves on
 * whenever setLoginInfo changes the customer, so isCurrent tells a load whether its login still
 * stands.
 */
#include "service/LoginSession.h"

#include "model/LoginInfo.h"

namespace quorvi {

namespace {

std::shared_ptr<LoginInfo>& current() {
    static std::shared_ptr<LoginInfo> login;
    return login;
}

LoginSession::Ticket& currentTicket() {
    static LoginSession::Ticket ticket = 0;
    return ticket;
}

}  // namespace

std::shared_ptr<LoginInfo> LoginSession::loginInfo() {
    return current();
}

int LoginSession::customerId() {
    return current() ? current()->customerId : 0;
}

std::string LoginSession::customerIdText() {
    return std::to_string(customerId());
}

void LoginSession::setLoginInfo(std::shared_ptr<LoginInfo> loginInfo) {
    const std::shared_ptr<LoginInfo>& old = current();
    const bool sameCustomer = old && loginInfo && old->customerId == loginInfo->customerId;
    // Null to null also counts as a change, while refreshing customer 7 with customer 7 keeps the
    // ticket.
    if (!sameCustomer) ++currentTicket();
    current() = std::move(loginInfo);
}

LoginSession::Ticket LoginSession::ticket() {
    return currentTicket();
}

bool LoginSession::isCurrent(Ticket ticket) {
    return ticket == currentTicket();
}

}  // namespace quorvi
