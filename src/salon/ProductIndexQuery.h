#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/foundation/Json.h"

namespace quorvi {

// The "GetProductIndexList" keys both booking screens send, in the order the platform reads
// them: the customer, the position, the city and the fixed hair category; a salon's own list
// names its salon after "source".
class ProductIndexQuery {
  public:
    static platform::Json parameters(const std::optional<std::string>& partnerId, const char* productType,
                                     int32_t page);
};

}  // namespace quorvi
