#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <list>
#include <mutex>
#include <random>

#include "BodyBudget.h"

namespace quorvi {

// The connections a server holds, at most a limit well under the descriptors it may open. At the
// limit a new one takes the place of the connection that serves the server least: one idle, or
// whose head is arriving, the longest so; else a body waiting for room, the last in line; else
// the body that has brought least; else an answer its client does not read, the longest so. A
// connection has a moment or two after it came, and an idle one a moment after each answer,
// before it can be shed, so a customer's request is read and its next one finds its connection;
// while none can be shed, new connections wait in the backlog.
class ConnectionRoster {
  public:
    using Clock = std::chrono::steady_clock;
    // Idle between requests, a head arriving, a body arriving, or at work on an answer.
    enum class Phase { idle, head, body, busy };

    struct Entry {
        int socket = -1;
        Phase phase = Phase::idle;
        Clock::time_point sheddable{};        // not before, whatever its phase
        Clock::time_point since{};            // in its phase
        BodyBudget::Account* body = nullptr;  // while its phase is body
        bool stalled = false;                 // an answer waits for its client to read
        Clock::time_point stalledSince{};
        std::atomic<bool> shed{false};
    };

    explicit ConnectionRoster(BodyBudget& budget) : budget_(budget) {}

    void setLimit(size_t connections) { limit_ = connections; }
    size_t limit() const { return limit_; }
    // The moment: a new connection is not shed within one to two of them, an idle one within one
    // of its last answer.
    void setGrace(Clock::duration grace);

    // Enters a connection, idle from now; false when none could make room for it.
    bool join(Entry& entry, int socket);
    // Leaves it, before its socket is closed.
    void leave(Entry& entry);
    // Waits until fewer than `entries` connections are held, those shed included (each holds its
    // descriptor until it has left); false once stopping.
    bool awaitRoom(size_t entries);
    // Waits until a new connection could join; false once stopping.
    bool awaitAdmission();
    void stop();
    void restart();
    // Its body, with the body phase, until it leaves that phase.
    void enter(Entry& entry, Phase phase, BodyBudget::Account* body = nullptr);
    // Whether its answer waits for its client to read.
    void stall(Entry& entry, bool stalled);

    // Closing the socket then resets the connection, dropping what was still to be sent: the
    // client reads none of it, and the kernel would hold it long after.
    static void resetOnClose(int socket);

    // The connections staying (not shed), by phase.
    struct Counts {
        size_t idle = 0;
        size_t head = 0;
        size_t body = 0;
        size_t busy = 0;
        size_t all() const { return idle + head + body + busy; }
        bool operator==(const Counts&) const = default;
    };
    Counts counts() const;

  private:
    size_t staying() const;
    // The connection to shed for a new one, or nullptr; `body` tells whether a body goes.
    Entry* victim(Clock::time_point now, bool& body) const;
    // When one that cannot be shed now may first be.
    Clock::time_point nextSheddable(Clock::time_point now) const;
    void shed(Entry& entry, bool body);
    void changed();

    BodyBudget& budget_;
    mutable std::mutex mutex_;
    std::list<Entry*> entries_;
    std::condition_variable changed_;
    size_t limit_ = 0;
    Clock::duration grace_{};
    std::minstd_rand spread_{std::random_device{}()};
    bool admitting_ = false;
    bool stopping_ = false;
};

}  // namespace quorvi
