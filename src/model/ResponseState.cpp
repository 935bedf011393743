/*
 * Reads the accept flag and user notice of a service answer. There is no object check, so any JSON
 * value gives a record.
 */
#include "model/ResponseState.h"

#include "model/RecordReader.h"
#include "model/RecordText.h"

namespace quorvi {

std::shared_ptr<ResponseState> ResponseState::responseStateWithDic(const platform::Json& dic) {
    auto state = std::make_shared<ResponseState>();
    // Only the boolean reading of "result" counts: true gives 1, anything else 0.
    state->responseCode = readBool(dic, "result") ? 1 : 0;
    state->responseMessage = readText(dic, "notice");
    RECORD_LOG("responsecode =====" + std::to_string(state->responseCode));
    return state;
}

}  // namespace quorvi
