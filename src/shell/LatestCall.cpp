/*
 * Replaces the waiting call: requests queued under token_ are cancelled before the new one is
 * queued, so only the last call of a burst runs.
 */
#include "shell/LatestCall.h"

#include <utility>

#include "platform/foundation/RunLoop.h"

namespace quorvi {

void LatestCall::schedule(std::function<void()> call) {
    platform::RunLoop::main().cancelPreviousPerformRequests(token_.get());
    platform::RunLoop::main().performAfterDelay(token_, delay_, std::move(call));
}

}  // namespace quorvi
