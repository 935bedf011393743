#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "BodyBudget.h"
#include "Eventually.h"

using namespace quorvi;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr size_t kKb = 1024;

bool takeWithin(BodyBudget& budget, BodyBudget::Account& account, size_t bytes, Clock::duration wait) {
    return budget.take(account, bytes, wait);
}

bool waitingBecomes(const BodyBudget& budget, size_t count) {
    return eventually([&] { return budget.waiting() == count; });
}

// A body has room for the whole of it or waits holding nothing; those waiting are given room in
// turn, and a body that asks after them has room only when enough stays for them, unless it is
// a small one (a form), whose room is back as soon as it is answered.
TEST(BodyBudgetTest, ABodyAskingAfterOthersWaitLeavesTheRoomTheyNeed) {
    BodyBudget budget;
    budget.setBudget(1000 * kKb);
    budget.setHoldRate(0, std::chrono::seconds(60), std::chrono::seconds(60));
    BodyBudget::Account holder, waiter, newcomer, login;
    budget.open(holder, 600 * kKb, -1);
    ASSERT_TRUE(takeWithin(budget, holder, 16 * kKb, Clock::duration::zero()));
    EXPECT_EQ(budget.held(), 16 * kKb) << "it holds what came, not what it may bring";
    budget.open(waiter, 600 * kKb, -1);
    auto waited = std::async(std::launch::async,
                             [&] { return takeWithin(budget, waiter, 16 * kKb, std::chrono::seconds(20)); });
    ASSERT_TRUE(waitingBecomes(budget, 1));
    EXPECT_EQ(budget.held(), 16 * kKb);

    budget.open(newcomer, 300 * kKb, -1);
    EXPECT_FALSE(takeWithin(budget, newcomer, 16 * kKb, milliseconds(300)))
        << "room for it would leave 100 KB of the 600 KB the waiting body needs";
    budget.close(newcomer);
    budget.open(login, 1 * kKb, -1);
    EXPECT_TRUE(takeWithin(budget, login, 1 * kKb, Clock::duration::zero())) << "a form goes on";
    budget.close(login);

    // The holder ends: the waiting body has its room, then the newcomer the room left.
    budget.close(holder);
    EXPECT_TRUE(waited.get());
    budget.open(newcomer, 300 * kKb, -1);
    EXPECT_TRUE(takeWithin(budget, newcomer, 16 * kKb, Clock::duration::zero()));
    budget.close(newcomer);
    budget.close(waiter);
    EXPECT_EQ(budget.held(), 0u);
}

// However many bodies wait, holders are cut one a period for the server as a whole.
TEST(BodyBudgetTest, OneHolderIsCutAPeriodHoweverManyWait) {
    constexpr auto kPeriod = milliseconds(200);
    BodyBudget budget;
    budget.setBudget(1000 * kKb);
    // Every holder is under this pace once it has run a period.
    budget.setHoldRate(1u << 30, kPeriod, milliseconds(1000));
    std::vector<std::unique_ptr<BodyBudget::Account>> holders;
    for (int i = 0; i < 4; ++i) {
        holders.push_back(std::make_unique<BodyBudget::Account>());
        budget.open(*holders.back(), 240 * kKb, -1);
        ASSERT_TRUE(takeWithin(budget, *holders.back(), 100 * kKb, Clock::duration::zero()));
    }
    const auto start = Clock::now();
    // None has room until the holders have been cut.
    std::vector<std::unique_ptr<BodyBudget::Account>> waiters;
    std::vector<std::future<bool>> waits;
    for (int i = 0; i < 3; ++i) {
        waiters.push_back(std::make_unique<BodyBudget::Account>());
        budget.open(*waiters.back(), 900 * kKb, -1);
        waits.push_back(std::async(std::launch::async, [&budget, &waiter = *waiters.back()] {
            return takeWithin(budget, waiter, 16 * kKb, std::chrono::seconds(20));
        }));
    }
    ASSERT_TRUE(waitingBecomes(budget, 3));
    size_t cut = 0;
    while (cut < holders.size() && Clock::now() - start < std::chrono::seconds(20)) {
        size_t now = 0;
        for (const auto& holder : holders) now += holder->cut ? 1 : 0;
        // Taken after the count: the bound it gives is never too tight.
        const auto elapsed = Clock::now() - start;
        ASSERT_LE(now, static_cast<size_t>(elapsed / kPeriod))
            << "cuts after " << elapsed / milliseconds(1) << " ms";
        cut = now;
        std::this_thread::sleep_for(milliseconds(5));
    }
    EXPECT_EQ(cut, holders.size());
    budget.stop();
    for (auto& wait : waits)
        EXPECT_FALSE(wait.get()) << "cut, the holders keep what they hold until they leave";
    for (auto& holder : holders) budget.close(*holder);
    for (auto& waiter : waiters) budget.close(*waiter);
}

}  // namespace
