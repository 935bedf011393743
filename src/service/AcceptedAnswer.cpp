/*
 * Accepts an answer only when it is an object whose "result" member is the string "1".
 */
#include "service/AcceptedAnswer.h"

namespace quorvi {

bool AcceptedAnswer::isAccepted(const platform::Json& answer) {
    if (!answer.is_object()) return false;
    auto result = answer.find("result");
    return result != answer.end() && result->is_string() && result->get<std::string>() == "1";
}

}  // namespace quorvi
