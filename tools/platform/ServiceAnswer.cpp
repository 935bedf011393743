/*
 * Builds the two answer shapes and recognises an acceptance by its "result" text alone.
 */
#include "ServiceAnswer.h"

namespace quorvi {

platform::Json ServiceAnswer::accepted(const platform::Json& members, const std::string& notice) {
    platform::Json answer = {{"result", "1"}, {"notice", notice}};
    if (members.is_object()) {
        // A given member named "result" or "notice" overwrites the one set above; members that are
        // not an object add nothing.
        for (const auto& [key, value] : members.items()) answer[key] = value;
    }
    return answer;
}

platform::Json ServiceAnswer::refused(const std::string& notice) {
    return {{"result", "0"}, {"notice", notice}};
}

bool ServiceAnswer::isAccepted(const platform::Json& answer) {
    if (!answer.is_object()) return false;
    const auto result = answer.find("result");
    // Only the string "1" counts: a numeric 1 or a missing "result" is not an acceptance.
    return result != answer.end() && result->is_string() && *result == "1";
}

}  // namespace quorvi
