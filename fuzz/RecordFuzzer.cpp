// Raw bytes as the body of a service answer, through the client's own answer
// decoding (its depth bound included), into every list and detail builder: once
// as the answer itself and once as the "info" of the usual envelope. Bytes the
// decoding refuses are skipped, as the client then builds no record.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <variant>

#include "RecordBuilders.h"
#include "platform/net/HttpResponse.h"
#include "service/AnswerDecoder.h"

namespace {

using platform::Json;

// Standard error as it was at start: libFuzzer closes it (-close_fd_mask=2) to
// silence the builders' console lines, and a failed expectation must still show.
int reportFd = STDERR_FILENO;

void buildAll(const Json& answer) {
    for (const quorvi::RecordBuilder& builder : quorvi::recordBuilders()) {
        builder.build(answer, [&builder](bool ok, const char* what) {
            if (!ok) {
                dprintf(reportFd, "%s: expected %s\n", builder.name, what);
                std::abort();
            }
            return ok;
        });
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const int fd = dup(STDERR_FILENO);
    if (fd >= 0) reportFd = fd;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::HttpResponse response;
    response.status = 200;
    response.contentType = "application/json";
    response.body.assign(reinterpret_cast<const char*>(data), size);
    auto outcome = quorvi::AnswerDecoder::answerFromResponse(response);
    auto* decoded = std::get_if<Json>(&outcome);
    if (decoded == nullptr) return 0;
    Json answer = std::move(*decoded);
    buildAll(answer);
    Json envelope = Json::object();
    envelope["result"] = "1";
    envelope["info"] = std::move(answer);
    buildAll(envelope);
    return 0;
}
