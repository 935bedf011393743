#pragma once

#include "platform/foundation/JsonFwd.h"

namespace quorvi {

// The two ways the services say yes. AcceptedAnswer: "result" is exactly the text "1" (the
// managers' and the lists' test). ResponseState: "result" reads true (the account screens').
enum class AnswerRule { AcceptedAnswer, ResponseState };

bool isAcceptedBy(AnswerRule rule, const platform::Json& answer);

}  // namespace quorvi
