/*
 * Tracks every open connection and its phase, and keeps the count of those not shed under a limit
 * by shedding one when a new one joins. The one shed is, in order, the longest idle or
 * head-arriving connection, else the body BodyBudget finds least useful, else the longest stalled
 * answer; none is sheddable before its randomised moment. A shed entry stays listed until its
 * thread calls leave, but no longer counts as staying. awaitAdmission holds the acceptor until a
 * place or a victim exists, and enter, stall and leave wake it.
 */
#include "ConnectionRoster.h"

#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>
#include <vector>

namespace quorvi {

// Fills the entry before taking the lock; when no victim can be found it returns false and the
// entry is never listed, so the caller must not call leave for it.
bool ConnectionRoster::join(Entry& entry, int socket) {
    const auto now = Clock::now();
    entry.socket = socket;
    entry.phase = Phase::idle;
    entry.since = now;
    entry.body = nullptr;
    entry.stalled = false;
    entry.shed = false;
    std::lock_guard lock(mutex_);
    // Between one and two moments: connections that came together do not all become sheddable
    // together, so those waiting in the backlog for a place are let in one after another.
    entry.sheddable = now + grace_ +
                      std::chrono::duration_cast<Clock::duration>(
                          grace_ * std::uniform_real_distribution<double>(0, 1)(spread_));
    if (staying() >= limit_) {
        bool body = false;
        Entry* other = victim(now, body);
        if (!other) return false;
        shed(*other, body);
    }
    entries_.push_back(&entry);
    return true;
}

// A linger of zero seconds makes close send a reset and drop any unsent data instead of finishing
// the send.
void ConnectionRoster::resetOnClose(int socket) {
    const linger abort{1, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
}

void ConnectionRoster::setGrace(Clock::duration grace) {
    std::lock_guard lock(mutex_);
    grace_ = grace;
}

void ConnectionRoster::leave(Entry& entry) {
    {
        std::lock_guard lock(mutex_);
        entries_.remove(&entry);
    }
    changed_.notify_all();
}

// Shed entries still count here until they leave, so this waits for threads actually gone; false
// once the roster stops.
bool ConnectionRoster::awaitRoom(size_t entries) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return stopping_ || entries_.size() < entries; });
    return !stopping_;
}

// While admitting_ is set, enter and stall notify; the wait is bounded to a second so a missed
// change is rechecked.
bool ConnectionRoster::awaitAdmission() {
    std::unique_lock lock(mutex_);
    admitting_ = true;
    for (;;) {
        const auto now = Clock::now();
        bool body = false;
        if (stopping_ || staying() < limit_ || victim(now, body)) break;
        // A phase changing or a connection leaving wakes it before then.
        changed_.wait_until(lock, std::min(nextSheddable(now), now + std::chrono::seconds(1)));
    }
    admitting_ = false;
    return !stopping_;
}

void ConnectionRoster::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
}

void ConnectionRoster::restart() {
    std::lock_guard lock(mutex_);
    stopping_ = false;
}

void ConnectionRoster::enter(Entry& entry, Phase phase, BodyBudget::Account* body) {
    std::lock_guard lock(mutex_);
    entry.phase = phase;
    entry.since = Clock::now();
    // Only a body phase keeps the account; any other phase clears it so victim never drops a stale
    // one.
    entry.body = phase == Phase::body ? body : nullptr;
    changed();
}

void ConnectionRoster::stall(Entry& entry, bool stalled) {
    std::lock_guard lock(mutex_);
    entry.stalled = stalled;
    entry.stalledSince = Clock::now();
    changed();
}

void ConnectionRoster::changed() {
    if (admitting_) changed_.notify_all();
}

size_t ConnectionRoster::staying() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry* entry) { return !entry->shed; }));
}

ConnectionRoster::Entry* ConnectionRoster::victim(Clock::time_point now, bool& body) const {
    Entry* waiting = nullptr;  // idle, or its head arriving
    Entry* stalled = nullptr;
    std::vector<Entry*> bodies;
    std::vector<BodyBudget::Account*> accounts;
    for (Entry* entry : entries_) {
        if (entry->shed || now < entry->sheddable) continue;
        switch (entry->phase) {
            case Phase::idle:
                if (now - entry->since < grace_) break;
                [[fallthrough]];
            case Phase::head:
                // The longest so; of the same age, the idle one.
                if (!waiting || entry->since < waiting->since ||
                    (entry->since == waiting->since && entry->phase == Phase::idle))
                    waiting = entry;
                break;
            case Phase::body:
                if (entry->body) {
                    bodies.push_back(entry);
                    accounts.push_back(entry->body);
                }
                break;
            case Phase::busy:
                if (entry->stalled && (!stalled || entry->stalledSince < stalled->stalledSince))
                    stalled = entry;
                break;
        }
    }
    body = false;
    if (waiting) return waiting;
    // The budget's mutex is taken while this roster's is held; the chosen account is then mapped
    // back to its entry by its index in accounts, which matches bodies.
    if (const BodyBudget::Account* account = accounts.empty() ? nullptr : budget_.leastUseful(accounts)) {
        body = true;
        return bodies[static_cast<size_t>(std::find(accounts.begin(), accounts.end(), account) -
                                          accounts.begin())];
    }
    return stalled;
}

// The earliest future moment an entry may become a victim: idle ones also need their grace since
// going idle, and busy ones count only while stalled; max when there is none.
ConnectionRoster::Clock::time_point ConnectionRoster::nextSheddable(Clock::time_point now) const {
    auto next = Clock::time_point::max();
    for (const Entry* entry : entries_) {
        if (entry->shed || (entry->phase == Phase::busy && !entry->stalled)) continue;
        auto at = entry->sheddable;
        if (entry->phase == Phase::idle) at = std::max(at, entry->since + grace_);
        if (at > now) next = std::min(next, at);
    }
    return next;
}

// Called under the lock; what ends the connection depends on its phase, and its thread closes and
// leaves afterwards.
void ConnectionRoster::shed(Entry& entry, bool body) {
    entry.shed = true;
    if (body) {
        // Ends its wait for room, or its wait for bytes.
        budget_.drop(*entry.body);
    } else if (entry.stalled) {
        // An answer its client does not read is given up, and so is what of it waits to be
        // sent: the connection is reset when closed.
        resetOnClose(entry.socket);
        ::shutdown(entry.socket, SHUT_RDWR);
    } else {
        // Wakes its thread, which closes it; the socket stays open until it has left.
        ::shutdown(entry.socket, SHUT_RD);
    }
}

// Shed connections are left out, so the counts add up to what staying would give.
ConnectionRoster::Counts ConnectionRoster::counts() const {
    Counts counts;
    std::lock_guard lock(mutex_);
    for (const Entry* entry : entries_) {
        if (entry->shed) continue;
        switch (entry->phase) {
            case Phase::idle:
                ++counts.idle;
                break;
            case Phase::head:
                ++counts.head;
                break;
            case Phase::body:
                ++counts.body;
                break;
            case Phase::busy:
                ++counts.busy;
                break;
        }
    }
    return counts;
}

}  // namespace quorvi
