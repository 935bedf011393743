#include "BodyBudget.h"

#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace quorvi {

void BodyBudget::open(Account& account, size_t bound, int socket) {
    account.held = 0;
    account.bound = bound;
    account.hasRoom = false;
    account.socket = socket;
    account.waiting = false;
    account.granted = false;
    account.ticket = 0;
    account.slots.fill(0);
    account.slot = 0;
    account.cut = false;
}

void BodyBudget::close(Account& account) {
    std::lock_guard lock(mutex_);
    held_ -= account.held;
    if (account.hasRoom) {
        kept_ -= account.cut ? account.held : account.bound;
        leaveHolders(account);
        account.hasRoom = false;
    }
    account.held = 0;
    account.socket = -1;
    grantInTurn();
}

void BodyBudget::finish(Account& account) {
    std::lock_guard lock(mutex_);
    if (account.hasRoom && !account.cut) {
        releaseUnused(account);
        leaveHolders(account);
    }
    account.bound = account.held;
    grantInTurn();
}

bool BodyBudget::take(Account& account, size_t bytes, Clock::duration& waitLeft) {
    std::unique_lock lock(mutex_);
    auto now = Clock::now();
    if (account.cut) return false;
    if (!account.hasRoom && account.bound > kSmallBody) {
        if (mayHaveRoom(account, roomWaitedFor())) {
            giveRoom(account, now);
        } else if (!waitForRoom(account, lock, waitLeft, now)) {
            return false;
        }
    }
    account.held += bytes;
    held_ += bytes;
    peak_ = std::max(peak_, held_);
    turnSlots(account, now);
    account.slots[static_cast<size_t>(account.slot) % kPaceSlots] += bytes;
    return true;
}

bool BodyBudget::waitForRoom(Account& account, std::unique_lock<std::mutex>& lock, Clock::duration& waitLeft,
                             Clock::time_point& now) {
    account.waiting = true;
    account.granted = false;
    account.ticket = ++lastTicket_;
    waiters_.push_back(&account);
    const auto waitBegan = now;
    while (!account.granted && !stopping_ && !account.cut && waitLeft > Clock::duration::zero()) {
        // Room coming back is given in turn to those waiting; the one waiting longest also
        // wakes when a holder may be cut.
        auto until = now + waitLeft;
        if (waiters_.front() == &account) until = std::min(until, std::max(waitBegan + period_, nextCut_));
        account.wake.wait_until(lock, until);
        const auto later = Clock::now();
        waitLeft -= std::min(waitLeft, later - now);
        now = later;
        if (!account.granted && !stopping_ && !account.cut && now >= waitBegan + period_ && now >= nextCut_)
            nextCut_ = now + (cutSlowestHolder(now) ? period_ : period_ / 4);
    }
    account.waiting = false;
    const bool first = waiters_.front() == &account;
    waiters_.erase(std::find(waiters_.begin(), waiters_.end(), &account));
    // Those behind it need not leave room for it any more; the next first waits for cuts.
    if (!account.granted) grantInTurn();
    if (first && !waiters_.empty()) waiters_.front()->wake.notify_one();
    return account.granted && !account.cut && !stopping_;
}

bool BodyBudget::mayHaveRoom(const Account& account, size_t keptBefore) const {
    const size_t free = budget_ - kept_;
    return account.bound <= free && free - account.bound >= keptBefore;
}

void BodyBudget::giveRoom(Account& account, Clock::time_point now) {
    account.hasRoom = true;
    account.roomSince = now;
    account.slot = 0;
    account.slots.fill(0);
    kept_ += account.bound;
    holders_.push_back(&account);
}

void BodyBudget::grantInTurn() {
    if (waiters_.empty()) return;
    const auto now = Clock::now();
    size_t before = 0;  // room those still waiting before each need
    for (Account* waiter : waiters_) {
        if (waiter->granted || waiter->cut) continue;
        if (!stopping_ && mayHaveRoom(*waiter, before)) {
            giveRoom(*waiter, now);
            waiter->granted = true;
            waiter->wake.notify_one();
        } else {
            before += waiter->bound;
        }
    }
}

size_t BodyBudget::roomWaitedFor() const {
    size_t room = 0;
    for (const Account* waiter : waiters_)
        if (!waiter->granted && !waiter->cut) room += waiter->bound;
    return room;
}

void BodyBudget::leaveHolders(Account& account) {
    const auto at = std::find(holders_.begin(), holders_.end(), &account);
    if (at != holders_.end()) holders_.erase(at);
}

// The room kept beyond what it holds comes back.
void BodyBudget::releaseUnused(Account& account) {
    kept_ -= account.bound - account.held;
}

BodyBudget::Clock::duration BodyBudget::slotLength() const {
    return std::max<Clock::duration>(window_ / kPaceSlots, std::chrono::milliseconds(1));
}

// Empties the slots the body's time with room has moved past.
void BodyBudget::turnSlots(Account& account, Clock::time_point now) const {
    const int64_t at = (now - account.roomSince) / slotLength();
    if (at - account.slot >= static_cast<int64_t>(kPaceSlots)) {
        account.slots.fill(0);
        account.slot = at;
        return;
    }
    while (account.slot < at) account.slots[static_cast<size_t>(++account.slot) % kPaceSlots] = 0;
}

// Bytes a second over the window, or since it had room while that is shorter.
size_t BodyBudget::paceOf(Account& account, Clock::time_point now) const {
    turnSlots(account, now);
    size_t bytes = 0;
    for (size_t slot : account.slots) bytes += slot;
    const auto slot = slotLength();
    const auto since = now - account.roomSince;
    const Clock::duration span = std::min<Clock::duration>(
        since, since - account.slot * slot + static_cast<int64_t>(kPaceSlots - 1) * slot);
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
    return milliseconds > 0 ? bytes * 1000 / static_cast<size_t>(milliseconds) : 0;
}

// The slowest body with room that is still arriving is cut when it brings less than the hold
// rate; its connection is woken to answer 408 and give the room back. A body is judged once it
// has had room for a period.
bool BodyBudget::cutSlowestHolder(Clock::time_point now) {
    Account* slowest = nullptr;
    size_t slowestPace = 0;
    for (Account* account : holders_) {
        if (account->held >= account->bound || now - account->roomSince < period_) continue;
        const size_t pace = paceOf(*account, now);
        if (pace >= holdRate_) continue;
        if (!slowest || pace < slowestPace) {
            slowest = account;
            slowestPace = pace;
        }
    }
    if (!slowest) return false;
    cutLocked(*slowest);
    return true;
}

BodyBudget::Account* BodyBudget::leastUseful(const std::vector<Account*>& bodies) const {
    std::lock_guard lock(mutex_);
    Account* lastWaiting = nullptr;
    Account* leastBrought = nullptr;
    for (Account* account : bodies) {
        if (account->cut) continue;
        if (account->waiting && !account->granted && (!lastWaiting || account->ticket > lastWaiting->ticket))
            lastWaiting = account;
        if (!leastBrought || account->held < leastBrought->held) leastBrought = account;
    }
    return lastWaiting ? lastWaiting : leastBrought;
}

void BodyBudget::drop(Account& account) {
    std::lock_guard lock(mutex_);
    if (!account.cut) cutLocked(account);
}

// A body cut takes no more: the room kept for what it has not brought comes back at once.
void BodyBudget::cutLocked(Account& account) {
    account.cut = true;
    if (account.hasRoom) {
        releaseUnused(account);
        leaveHolders(account);
    }
    // Its socket stays open while its account is: it is closed only after close().
    if (account.socket >= 0) ::shutdown(account.socket, SHUT_RD);
    account.wake.notify_one();
    grantInTurn();
}

void BodyBudget::stop() {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    for (Account* waiter : waiters_) waiter->wake.notify_one();
}

void BodyBudget::restart() {
    std::lock_guard lock(mutex_);
    stopping_ = false;
}

size_t BodyBudget::held() const {
    std::lock_guard lock(mutex_);
    return held_;
}

size_t BodyBudget::peak() const {
    std::lock_guard lock(mutex_);
    return peak_;
}

size_t BodyBudget::waiting() const {
    std::lock_guard lock(mutex_);
    return waiters_.size();
}

}  // namespace quorvi
