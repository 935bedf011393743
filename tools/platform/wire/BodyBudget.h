#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace quorvi {

// The room request bodies take in memory while they arrive and until they are answered. A body
// has room kept for the whole of it (its bound: its length, or the most chunks may bring) before
// it takes any, while its bytes are held only as they arrive; so a body either can complete or
// waits holding nothing. Bodies that wait are given room in the order they began waiting, and a
// new body has room only when the rest stays enough for those waiting. A form of a read's size
// keeps no room and never waits: the connections' limit bounds what forms hold. While a body has
// waited a while, the slowest body with room is cut, one at a time for the server as a whole,
// when its pace over its last window is under the hold rate, so trickling holders cannot keep an
// honest upload waiting.
class BodyBudget {
  public:
    using Clock = std::chrono::steady_clock;
    // A pace is the sum of these slots, each a tenth of the window.
    static constexpr size_t kPaceSlots = 10;
    // A form, never an upload: it does not wait behind uploads.
    static constexpr size_t kSmallBody = 16u << 10;

    // The room one body has, what it holds of it, its place in line and its pace; owned by the
    // connection receiving it.
    struct Account {
        size_t held = 0;
        size_t bound = 0;
        bool hasRoom = false;
        int socket = -1;  // woken when the body is cut
        bool waiting = false;
        bool granted = false;  // room was given while it waited
        uint64_t ticket = 0;   // its turn in line
        std::condition_variable wake;
        Clock::time_point roomSince{};
        std::array<size_t, kPaceSlots> slots{};
        int64_t slot = 0;
        std::atomic<bool> cut{false};
    };

    void setBudget(size_t bytes) { budget_ = bytes; }
    size_t budget() const { return budget_; }
    // While a body has waited `period`, every `period` the body with room whose pace over the
    // last `window` it had room (or all of it, once it has had room for `period`) is slowest and
    // under `bytesPerSecond` is cut.
    void setHoldRate(size_t bytesPerSecond, Clock::duration period, Clock::duration window) {
        holdRate_ = bytesPerSecond;
        period_ = period;
        window_ = window;
    }

    void open(Account& account, size_t bound, int socket);
    void close(Account& account);
    // Takes bytes of a body, waiting for room for the whole of it first; false when waiting used
    // up waitLeft, the body was cut or the server stops.
    bool take(Account& account, size_t bytes, Clock::duration& waitLeft);
    // The body has come whole: the room kept for more comes back, and it is no holder to cut.
    void finish(Account& account);
    // Of these bodies, the one that serves the server least: the last in line of those waiting
    // for room, else the one that has brought least; nullptr when none is open.
    Account* leastUseful(const std::vector<Account*>& bodies) const;
    // Cuts the body for another reason than its pace: it gives its room back and its wait ends.
    void drop(Account& account);
    // Ends every wait: the server stops.
    void stop();
    void restart();

    // Bytes held, now and at most.
    size_t held() const;
    size_t peak() const;
    // Bodies waiting for room now.
    size_t waiting() const;

  private:
    // Room for the whole body now, and what those waiting before it need left beside it.
    bool mayHaveRoom(const Account& account, size_t keptBefore) const;
    void giveRoom(Account& account, Clock::time_point now);
    bool waitForRoom(Account& account, std::unique_lock<std::mutex>& lock, Clock::duration& waitLeft,
                     Clock::time_point& now);
    // Gives room in turn to those waiting that may have it.
    void grantInTurn();
    void releaseUnused(Account& account);
    // What those waiting need, all of them.
    size_t roomWaitedFor() const;
    void leaveHolders(Account& account);
    Clock::duration slotLength() const;
    void turnSlots(Account& account, Clock::time_point now) const;
    size_t paceOf(Account& account, Clock::time_point now) const;
    bool cutSlowestHolder(Clock::time_point now);
    void cutLocked(Account& account);

    size_t budget_ = 0;
    size_t holdRate_ = 0;
    Clock::duration period_{};
    Clock::duration window_{};
    mutable std::mutex mutex_;
    std::vector<Account*> holders_;  // bodies with room
    std::vector<Account*> waiters_;  // in the order they began waiting
    size_t kept_ = 0;                // room kept for bodies
    size_t held_ = 0;
    size_t peak_ = 0;
    uint64_t lastTicket_ = 0;
    Clock::time_point nextCut_{};
    bool stopping_ = false;
};

}  // namespace quorvi
