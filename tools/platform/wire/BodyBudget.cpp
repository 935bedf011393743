#include "BodyBudget.h"

#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <utility>
#include <vector>

namespace quorvi {

void BodyBudget::open(Account& account, size_t bound, int socket) {
    account.held = 0;
    account.bound = bound;
    account.socket = socket;
    account.waiting = false;
    account.periodStart = Clock::now();
    account.periodBytes = 0;
    account.rateKnown = false;
    account.cut = false;
    std::lock_guard lock(mutex_);
    accounts_.push_back(&account);
}

void BodyBudget::close(Account& account) {
    {
        std::lock_guard lock(mutex_);
        accounts_.erase(std::find(accounts_.begin(), accounts_.end(), &account));
        held_ -= account.held;
        account.held = 0;
        account.socket = -1;
    }
    room_.notify_all();
}

void BodyBudget::finish(Account& account) {
    {
        std::lock_guard lock(mutex_);
        account.bound = account.held;
    }
    room_.notify_all();
}

bool BodyBudget::take(Account& account, size_t bytes, Clock::duration& waitLeft) {
    std::unique_lock lock(mutex_);
    auto now = Clock::now();
    if (!roomIsSafe(account, bytes)) {
        account.waiting = true;
        auto cutAt = now + period_;
        // Waits in slices so a wait long enough to cut a holder is noticed.
        while (!stopping_ && !account.cut && !roomIsSafe(account, bytes) &&
               waitLeft > Clock::duration::zero()) {
            const auto slice =
                std::min(waitLeft, std::max(cutAt - now, Clock::duration(std::chrono::milliseconds(10))));
            room_.wait_for(lock, slice);
            const auto later = Clock::now();
            waitLeft -= std::min(waitLeft, later - now);
            now = later;
            if (now >= cutAt && !roomIsSafe(account, bytes) && cutSlowestHolder(now)) cutAt = now + period_;
        }
        account.waiting = false;
        // Time spent waiting for room is the server's, not the client's.
        account.periodStart = now;
        account.periodBytes = 0;
        if (stopping_ || account.cut || !roomIsSafe(account, bytes)) return false;
    }
    account.held += bytes;
    held_ += bytes;
    peak_ = std::max(peak_, held_);
    count(account, bytes, now);
    return true;
}

void BodyBudget::count(Account& account, size_t bytes, Clock::time_point now) {
    if (now - account.periodStart >= period_) {
        account.lastRate = rateOf(account, now);
        account.rateKnown = true;
        account.periodStart = now;
        account.periodBytes = 0;
    }
    account.periodBytes += bytes;
}

// Bytes a second over the period under way once it is whole, else over the last one; 0 while
// neither is known.
size_t BodyBudget::rateOf(const Account& account, Clock::time_point now) const {
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(now - account.periodStart).count();
    if (now - account.periodStart >= period_ && elapsed > 0)
        return account.periodBytes * 1000 / static_cast<size_t>(elapsed);
    return account.lastRate;
}

// The slowest body that holds room and is still arriving is cut when it brings less than the
// hold rate; its connection is woken to answer 408 and give the room back.
bool BodyBudget::cutSlowestHolder(Clock::time_point now) {
    Account* slowest = nullptr;
    size_t slowestRate = 0;
    for (Account* account : accounts_) {
        if (account->waiting || account->cut || account->held == 0 || account->held >= account->bound)
            continue;
        const bool judged = account->rateKnown || now - account->periodStart >= period_;
        if (!judged) continue;
        const size_t rate = rateOf(*account, now);
        if (rate < holdRate_ && (!slowest || rate < slowestRate)) {
            slowest = account;
            slowestRate = rate;
        }
    }
    if (!slowest) return false;
    slowest->cut = true;
    // Its socket stays open while its account is: it is closed only after close().
    ::shutdown(slowest->socket, SHUT_RD);
    return true;
}

// Safe when the bodies being received could all still complete one after another, each taking
// the rest of its bound and giving back all it holds once answered: those with least to come
// first. Then the body with least to come can always go on, and uploads at once never wait on
// each other for ever, while bytes a client has not sent hold no room.
bool BodyBudget::roomIsSafe(const Account& taking, size_t bytes) const {
    if (held_ + bytes > budget_) return false;
    size_t room = budget_ - held_ - bytes;
    std::vector<std::pair<size_t, size_t>> toCome;  // (at most still to come, held)
    toCome.reserve(accounts_.size());
    for (const Account* account : accounts_) {
        if (account->cut) continue;  // leaving: it gives all it holds back
        const size_t held = account->held + (account == &taking ? bytes : 0);
        toCome.emplace_back(account->bound - held, held);
    }
    std::sort(toCome.begin(), toCome.end());
    for (const auto& [rest, held] : toCome) {
        if (rest > room) return false;
        room += held;
    }
    return true;
}

void BodyBudget::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    room_.notify_all();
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

}  // namespace quorvi
