#pragma once

#include <deque>
#include <istream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace quorvi {

// Reads lines from a stream on a thread of its own, so that the main run loop never blocks on
// input; each line wakes the loop. The thread may outlive the reader (a read cannot be
// interrupted): it keeps the state it shares.
class LineReader {
  public:
    explicit LineReader(std::istream& in);

    bool hasLine() const;
    // The oldest line not yet taken.
    std::optional<std::string> take();
    // The stream has ended and every line has been taken.
    bool finished() const;

  private:
    struct Shared {
        mutable std::mutex mutex;
        std::deque<std::string> lines;
        bool ended = false;
    };
    std::shared_ptr<Shared> shared_;
};

}  // namespace quorvi
