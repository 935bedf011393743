#pragma once

#include "platform/foundation/JsonFwd.h"

namespace quorvi {

// The ways the services say yes. AcceptedAnswer: "result" is exactly the text "1" (the
// managers' and the lists' test). ResponseState: "result" reads true (the account screens').
// ResultIsOne: "result" read as an integer is 1, the text "1" or the number 1 but not "true"
// (the salon booking list's). ResultNonZero: "result" read as an integer is not 0, so the text
// "true" is no yes (the single-salon booking's). AnyAnswer: "result" is not read (the cinemas of
// a film).
enum class AnswerRule { AcceptedAnswer, ResponseState, ResultIsOne, ResultNonZero, AnyAnswer };

bool isAcceptedBy(AnswerRule rule, const platform::Json& answer);

}  // namespace quorvi
