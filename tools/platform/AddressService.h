#pragma once

#include "platform/foundation/Json.h"

namespace quorvi {

class ActionTable;
class ServiceCall;

// The customers' delivery addresses, kept per customer; at most one is the default (status 2).
class AddressService {
  public:
    static void addActions(ActionTable& table);

    // One page of the addresses of "customerid", the default first; "status" "2" asks for the
    // default only, anything else for all. "hasmore" tells whether a later page has any.
    static platform::Json getCustomerAddressList(const ServiceCall& call);
    // By "status": "-1" deletes "addressid"; "1" or "2" saves the address (a new one without
    // "addressid"); "2" with only an "addressid" makes that address the default.
    static platform::Json addCustomerAddress(const ServiceCall& call);

    static constexpr const char* kUnknownCustomerNotice = "用户不存在";
    static constexpr const char* kUnknownAddressNotice = "该地址不存在";
};

}  // namespace quorvi
