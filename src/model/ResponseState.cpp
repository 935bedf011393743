#include "model/ResponseState.h"

#include <cstdio>

#include "model/RecordReader.h"

namespace quorvi {

std::shared_ptr<ResponseState> ResponseState::responseStateWithDic(const platform::Json& dic) {
    auto state = std::make_shared<ResponseState>();
    state->responseCode = readBool(dic, "result") ? 1 : 0;
    state->responseMessage = readText(dic, "notice");
    std::fprintf(stderr, "%s [L%d] responsecode =====%d\n", __func__, __LINE__, state->responseCode);
    return state;
}

}  // namespace quorvi
