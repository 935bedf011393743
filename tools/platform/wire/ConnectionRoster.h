#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <list>
#include <mutex>

namespace quorvi {

// The connections a server holds, at most a limit well under the descriptors it may open: a new
// one takes the place of the connection idle longest, else of the one whose head has been
// arriving longest, so a new customer always gets in; with every connection busy receiving a body
// or being answered, the new one is refused.
class ConnectionRoster {
  public:
    using Clock = std::chrono::steady_clock;
    enum class Phase { idle, head, busy };

    struct Entry {
        int socket = -1;
        Phase phase = Phase::idle;
        Clock::time_point since{};
        std::atomic<bool> shed{false};
    };

    void setLimit(size_t connections) { limit_ = connections; }
    size_t limit() const { return limit_; }

    // Enters a connection, idle from now; false when none could make room for it.
    bool join(Entry& entry, int socket);
    // Leaves it, before its socket is closed.
    void leave(Entry& entry);
    // Waits until fewer than `entries` connections are held, those shed included (each holds its
    // descriptor until it has left); false once stopping.
    bool awaitRoom(size_t entries);
    void stop();
    void restart();
    void enter(Entry& entry, Phase phase);

    // The connections staying (not shed), by phase.
    struct Counts {
        size_t idle = 0;
        size_t head = 0;
        size_t busy = 0;
        size_t all() const { return idle + head + busy; }
        bool operator==(const Counts&) const = default;
    };
    Counts counts() const;

  private:
    mutable std::mutex mutex_;
    std::list<Entry*> entries_;
    std::condition_variable left_;
    size_t limit_ = 0;
    bool stopping_ = false;
};

}  // namespace quorvi
