#pragma once

#include <functional>
#include <memory>

#include "platform/foundation/JsonFwd.h"

namespace quorvi {

class LoginInfo;

// The one load of the points the customer holds ("GetIntegral"), asked by the My tab, the
// points payment screens and the app's start. Its parameters are the customer's phone number,
// the device, version "1.0", source "3" and the customer id as a number.
class PointsHeldLoad {
  public:
    static constexpr const char* kAction = "GetIntegral";
    using Taken = std::function<void(const platform::Json& answer)>;

    static platform::Json parameters(const std::shared_ptr<LoginInfo>& login);
    // Every answer, refused or no JSON (null) alike, goes to `taken` (its "integralvalue" is the
    // points held); an answer for a customer who is no longer logged in is dropped; a network
    // failure is only logged. The caller's block holds what it fills.
    static void load(const std::shared_ptr<LoginInfo>& login, Taken taken);
};

}  // namespace quorvi
