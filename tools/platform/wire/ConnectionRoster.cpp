#include "ConnectionRoster.h"

#include <sys/socket.h>

#include <condition_variable>
#include <mutex>

namespace quorvi {

namespace {

// Idle before heads arriving, and of each the one longest so.
bool shedsFirst(const ConnectionRoster::Entry& one, const ConnectionRoster::Entry& other) {
    if (one.phase != other.phase) return one.phase == ConnectionRoster::Phase::idle;
    return one.since < other.since;
}

}  // namespace

bool ConnectionRoster::join(Entry& entry, int socket) {
    entry.socket = socket;
    entry.phase = Phase::idle;
    entry.since = Clock::now();
    entry.shed = false;
    std::lock_guard lock(mutex_);
    size_t staying = 0;
    Entry* victim = nullptr;
    for (Entry* other : entries_) {
        if (other->shed) continue;  // on its way out
        ++staying;
        if (other->phase != Phase::busy && (!victim || shedsFirst(*other, *victim))) victim = other;
    }
    if (staying >= limit_) {
        if (!victim) return false;
        victim->shed = true;
        // Wakes its thread, which closes it; the socket stays open until it has left.
        ::shutdown(victim->socket, SHUT_RD);
    }
    entries_.push_back(&entry);
    return true;
}

void ConnectionRoster::leave(Entry& entry) {
    {
        std::lock_guard lock(mutex_);
        entries_.remove(&entry);
    }
    left_.notify_all();
}

bool ConnectionRoster::awaitRoom(size_t entries) {
    std::unique_lock lock(mutex_);
    left_.wait(lock, [&] { return stopping_ || entries_.size() < entries; });
    return !stopping_;
}

void ConnectionRoster::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    left_.notify_all();
}

void ConnectionRoster::restart() {
    std::lock_guard lock(mutex_);
    stopping_ = false;
}

void ConnectionRoster::enter(Entry& entry, Phase phase) {
    std::lock_guard lock(mutex_);
    entry.phase = phase;
    entry.since = Clock::now();
}

ConnectionRoster::Counts ConnectionRoster::counts() const {
    Counts counts;
    std::lock_guard lock(mutex_);
    for (const Entry* entry : entries_) {
        if (entry->shed) continue;
        ++(entry->phase == Phase::idle   ? counts.idle
           : entry->phase == Phase::head ? counts.head
                                         : counts.busy);
    }
    return counts;
}

}  // namespace quorvi
