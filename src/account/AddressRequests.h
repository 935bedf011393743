#pragma once

#include <optional>

#include "platform/foundation/Json.h"

namespace quorvi {

class AddressInfo;

// What the address list and the address form share of the two address actions.
class AddressRequests {
  public:
    static constexpr const char* kListAction = "getcustomeraddresslist";
    static constexpr const char* kSaveAction = "addcustomeraddress";

    // The eleven keys that delete the address: its own fields, "street" empty, "status" "-1".
    // A field the list answer lacked goes as "".
    static platform::Json deleteParameters(const AddressInfo& address);
    // Saves and deletes are done only when "result" is the text "1" (AnswerRule::AcceptedAnswer).
    static bool isDone(const std::optional<platform::Json>& answer);
};

}  // namespace quorvi
