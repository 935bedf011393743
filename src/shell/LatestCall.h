#pragma once

#include <functional>
#include <memory>

namespace quorvi {

// One call waiting on the main run loop that a newer one replaces, so a burst of taps acts once,
// `delay` seconds after the last. Each kind of action keeps its own; a call still waiting when
// this goes is dropped.
class LatestCall {
  public:
    explicit LatestCall(double delay) : delay_(delay) {}
    LatestCall(const LatestCall&) = delete;
    LatestCall& operator=(const LatestCall&) = delete;

    void schedule(std::function<void()> call);

  private:
    double delay_;
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

}  // namespace quorvi
