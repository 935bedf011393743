/*
 * Maps each AnswerRule to its test on a service answer. Most rules read the answer's "result"
 * field through a different helper, and AnyAnswer accepts without reading it.
 */
#include "shell/AnswerRule.h"

#include "model/RecordReader.h"
#include "model/ResponseState.h"
#include "service/AcceptedAnswer.h"

namespace quorvi {

bool isAcceptedBy(AnswerRule rule, const platform::Json& answer) {
    switch (rule) {
        case AnswerRule::AcceptedAnswer:
            return AcceptedAnswer::isAccepted(answer);
        case AnswerRule::ResponseState:
            return ResponseState::responseStateWithDic(answer)->success();
        case AnswerRule::ResultIsOne:
            return answer.is_object() && readInt(answer, "result") == 1;
        case AnswerRule::ResultNonZero:
            return answer.is_object() && readInt(answer, "result") != 0;
        case AnswerRule::AnyAnswer:
            return true;
    }
    // Reached only for a value outside the enum, and that counts as no.
    return false;
}

}  // namespace quorvi
