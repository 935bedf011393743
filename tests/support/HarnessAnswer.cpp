/*
 * Builds a JSON answer: the value serialized as body, typed application/json.
 */
#include "support/HarnessAnswer.h"

HarnessAnswer HarnessAnswer::json(const platform::Json& value, int status) {
    HarnessAnswer answer;
    answer.status = status;
    answer.contentType = "application/json";
    answer.body = value.dump();
    return answer;
}
