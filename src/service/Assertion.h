#pragma once

#include <functional>
#include <string>

namespace quorvi {

// Internal-consistency failures: programming errors such as a second instance
// of a singleton. The default handler logs the message and aborts; tests
// install a handler that records it, and the failing call then returns
// without doing its work.
class Assertion {
  public:
    using Handler = std::function<void(const std::string& message)>;

    static void fail(const std::string& message);
    // Returns the previous handler; an empty handler restores the default.
    static Handler setHandler(Handler handler);
};

}  // namespace quorvi
