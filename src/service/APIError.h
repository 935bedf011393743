#pragma once

#include <string>

namespace quorvi {

// Why a posted action failed; `description` is for log lines, never for the user.
struct APIError {
    enum class Code {
        Transport,                // no answer came (refused, cut off...)
        UnacceptableStatus,       // outside 200-299
        UnacceptableContentType,  // not one of the JSON-ish types
        Decoding,                 // the body is not a JSON object or list
        UnknownAction,            // not in the action table: nothing was sent
        UnwritableParameters,     // the parameters cannot be written as JSON: nothing was sent
    };

    Code code = Code::Transport;
    std::string description;
    long statusCode = 0;  // the answer's status, 0 when none came
};

}  // namespace quorvi
