// Raw bytes as a service answer, into every list and detail builder: once as the
// answer itself and once as the "info" of the usual envelope. Bytes that are no
// JSON are skipped, as the service client refuses them before any record is built.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "RecordBuilders.h"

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
    Json answer = Json::parse(data, data + size, nullptr, false);
    if (answer.is_discarded()) return 0;
    buildAll(answer);
    Json envelope = Json::object();
    envelope["result"] = "1";
    envelope["info"] = std::move(answer);
    buildAll(envelope);
    return 0;
}
