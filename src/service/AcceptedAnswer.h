#pragma once

#include "platform/foundation/Json.h"

namespace quorvi {

// The managers' own answer test, stricter than the screens': "result" must be
// exactly the text "1" (not "true", not the number 1).
class AcceptedAnswer {
  public:
    static bool isAccepted(const platform::Json& answer);
};

}  // namespace quorvi
