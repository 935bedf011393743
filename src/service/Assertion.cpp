/*
 * Sends assertion failures to an installed handler, or logs them and aborts when none is
 * installed; the handler is swapped under a mutex.
 */
#include "service/Assertion.h"

#include <cstdlib>
#include <mutex>

#include "platform/foundation/Log.h"

namespace quorvi {

namespace {

std::mutex& handlerMutex() {
    static std::mutex mutex;
    return mutex;
}

Assertion::Handler& installedHandler() {
    static Assertion::Handler handler;
    return handler;
}

}  // namespace

void Assertion::fail(const std::string& message) {
    Handler handler;
    {
        std::lock_guard lock(handlerMutex());
        // The handler is copied and then called outside the lock, so it may call setHandler
        // without deadlocking.
        handler = installedHandler();
    }
    if (handler) {
        handler(message);
        return;
    }
    QLOG("*** Assertion failure: %s", message.c_str());
    std::abort();
}

Assertion::Handler Assertion::setHandler(Handler handler) {
    std::lock_guard lock(handlerMutex());
    Handler previous = std::move(installedHandler());
    installedHandler() = std::move(handler);
    // Returning the previous handler lets a caller put it back afterwards.
    return previous;
}

}  // namespace quorvi
