#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <vector>

namespace quorvi {

// The room request bodies take in memory while they arrive and until they are answered, charged
// as their bytes arrive so a client holds only what it has sent. A body takes more room only while
// every body still arriving could complete one after another; one that waits for room a while has
// the slowest body holding room cut, when that one brings less than the hold rate, so trickling
// holders cannot keep an honest upload waiting.
class BodyBudget {
  public:
    using Clock = std::chrono::steady_clock;

    // The room one body holds, the most it may take (its bytes on the wire), and what it brought
    // lately; owned by the connection receiving it.
    struct Account {
        size_t held = 0;
        size_t bound = 0;
        int socket = -1;  // woken when the body is cut
        bool waiting = false;
        Clock::time_point periodStart{};
        size_t periodBytes = 0;
        size_t lastRate = 0;  // bytes a second over the last whole period
        bool rateKnown = false;
        std::atomic<bool> cut{false};
    };

    void setBudget(size_t bytes) { budget_ = bytes; }
    size_t budget() const { return budget_; }
    // A body holding room another has waited for over `period` must have brought `bytesPerSecond`
    // over its last period.
    void setHoldRate(size_t bytesPerSecond, Clock::duration period) {
        holdRate_ = bytesPerSecond;
        period_ = period;
    }

    void open(Account& account, size_t bound, int socket);
    void close(Account& account);
    // Takes room for more bytes of a body, waiting while taking them could leave a body being
    // received unable to complete; false when waiting used up waitLeft, the body was cut or the
    // server stops.
    bool take(Account& account, size_t bytes, Clock::duration& waitLeft);
    // The body has come whole: it takes no more room, and is no holder to cut.
    void finish(Account& account);
    // Ends every wait: the server stops.
    void stop();
    void restart();

    size_t held() const;
    size_t peak() const;

  private:
    bool roomIsSafe(const Account& taking, size_t bytes) const;
    size_t rateOf(const Account& account, Clock::time_point now) const;
    void count(Account& account, size_t bytes, Clock::time_point now);
    bool cutSlowestHolder(Clock::time_point now);

    size_t budget_ = 0;
    size_t holdRate_ = 0;
    Clock::duration period_{};
    mutable std::mutex mutex_;
    std::condition_variable room_;
    std::vector<Account*> accounts_;
    size_t held_ = 0;
    size_t peak_ = 0;
    bool stopping_ = false;
};

}  // namespace quorvi
