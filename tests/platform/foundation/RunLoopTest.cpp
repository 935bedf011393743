/*
 * Drives the main RunLoop on the fixture's virtual clock. It covers delayed calls and Timers
 * firing in time order with ties in scheduling order, work added from callbacks, cancellation by
 * target through any base pointer, weak targets, and strong ownership of scheduled timers. It also
 * covers posts from other threads, pumpUntil's real-time bound, run/stop on the steady clock, and
 * nextOneShotDue.
 */
#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Timer.h"
#include "support/QuorviTest.h"

using namespace platform;

namespace {

struct Owner {
    int value = 0;
};

// Two bases so that a base pointer differs from the object's address.
struct First {
    virtual ~First() = default;
    int a = 0;
};
struct Second {
    virtual ~Second() = default;
    int b = 0;
};
// Second sits after First inside Both, so a Second* points past the start of the object.
struct Both : First, Second {};

using Events = std::vector<std::pair<std::string, double>>;

class RunLoopTest : public QuorviTest {
  protected:
    RunLoop& loop = RunLoop::main();
    Events events;

    // Returns a callback that records its name with the loop time at which it runs.
    std::function<void()> record(const std::string& name) {
        return [this, name] { events.emplace_back(name, loop.now()); };
    }
};

// Trace: three items are due at 1.0 and run in the order they were scheduled, not grouped by kind.
// The one at 2.0 runs last, and the clock stops at 2.5.
TEST_F(RunLoopTest, FiresTimersAndDelayedCallsInTimeOrderWithTiesInSchedulingOrder) {
    auto owner = std::make_shared<Owner>();
    loop.performAfterDelay(owner, 2.0, record("late"));
    loop.performAfterDelay(owner, 1.0, record("first at 1"));
    auto timer = Timer::scheduledTimer(1.0, false, owner, [this](Timer&) { record("timer at 1")(); });
    loop.performAfterDelay(owner, 1.0, record("second at 1"));

    advance(0.5);
    EXPECT_TRUE(events.empty());
    EXPECT_DOUBLE_EQ(loop.now(), 0.5);

    advance(2.0);
    EXPECT_EQ(events,
              (Events{{"first at 1", 1.0}, {"timer at 1", 1.0}, {"second at 1", 1.0}, {"late", 2.0}}));
    EXPECT_DOUBLE_EQ(loop.now(), 2.5);
    EXPECT_FALSE(timer->isValid()) << "a one-shot timer is spent once fired";
}

TEST_F(RunLoopTest, RepeatingTimerFiresEachIntervalUntilItInvalidatesItself) {
    int fired = 0;
    // {} gives the timer no target, so only invalidation stops it.
    auto timer = Timer::scheduledTimer(1.0, true, {}, [&](Timer& t) {
        events.emplace_back("tick", loop.now());
        if (++fired == 3) t.invalidate();
    });
    // Interval 1.0 over 2.5 seconds gives ticks at 1 and 2, and the next fire date is 3.
    advance(2.5);
    EXPECT_EQ(events, (Events{{"tick", 1.0}, {"tick", 2.0}}));
    EXPECT_DOUBLE_EQ(timer->fireDate(), 3.0);

    // The third tick at 3.0 invalidates the timer, leaving nothing scheduled.
    advance(10.0);
    EXPECT_EQ(fired, 3);
    EXPECT_FALSE(timer->isValid());
    EXPECT_EQ(loop.scheduledCount(), 0u);
}

// Trace: the call at 1.0 posts a task that runs at once at 1.0, schedules a timer for 1.25 and a
// call for 1.5, and advance(2.0) reaches all of them.
TEST_F(RunLoopTest, WorkScheduledFromACallbackRunsWithinTheSameAdvance) {
    auto owner = std::make_shared<Owner>();
    loop.performAfterDelay(owner, 1.0, [&] {
        record("call")();
        loop.performAfterDelay(owner, 0.5, record("chained call"));
        Timer::scheduledTimer(0.25, false, owner, [this](Timer&) { record("timer from call")(); });
        loop.post(record("posted from call"));
    });
    advance(2.0);
    EXPECT_EQ(
        events,
        (Events{{"call", 1.0}, {"posted from call", 1.0}, {"timer from call", 1.25}, {"chained call", 1.5}}));
}

TEST_F(RunLoopTest, PumpRunsWhatIsReadyWithoutMovingTime) {
    auto owner = std::make_shared<Owner>();
    loop.performAfterDelay(owner, 0.0, record("due now"));
    loop.performAfterDelay(owner, 0.1, record("later"));
    // The task posts a further task, and pump must run that one as well.
    loop.post([this] { loop.post(record("posted by a task")); });
    // A zero-interval repeating timer must not fire during pump. It is invalidated at the end so
    // it does not stay scheduled.
    auto repeating = Timer::scheduledTimer(0.0, true, {}, [this](Timer&) { record("never at 0")(); });

    pump();
    EXPECT_EQ(events, (Events{{"due now", 0.0}, {"posted by a task", 0.0}}));
    EXPECT_DOUBLE_EQ(loop.now(), 0.0);
    repeating->invalidate();
}

// Cancelling through First* must match calls scheduled through both and through the Second base,
// since all of them name the same object. Cancellation affects delayed calls only, so the timer
// with the same target still fires.
TEST_F(RunLoopTest, CancelDropsOnlyThatTargetsDelayedCalls) {
    auto kept = std::make_shared<Owner>();
    auto both = std::make_shared<Both>();
    std::shared_ptr<Second> viaBase = both;  // not the object's address
    ASSERT_NE(static_cast<const void*>(viaBase.get()), static_cast<const void*>(both.get()));

    loop.performAfterDelay(both, 1.0, record("cancelled"));
    loop.performAfterDelay(viaBase, 2.0, record("cancelled too"));
    loop.performAfterDelay(kept, 1.0, record("kept"));
    auto timer = Timer::scheduledTimer(1.5, false, both, [this](Timer&) { record("timer survives")(); });

    loop.cancelPreviousPerformRequests(static_cast<const First*>(both.get()));
    advance(3.0);
    EXPECT_EQ(events, (Events{{"kept", 1.0}, {"timer survives", 1.5}}));
}

TEST_F(RunLoopTest, CallbackMayCancelOrInvalidateWorkDueAtTheSameTime) {
    auto a = std::make_shared<Owner>();
    auto b = std::make_shared<Owner>();
    std::shared_ptr<Timer> victim;
    // Scheduled first, so it runs first among the work due at 1.0 and can cancel b's call and
    // invalidate the timer before either runs.
    loop.performAfterDelay(a, 1.0, [&] {
        record("canceller")();
        loop.cancelPreviousPerformRequests(b.get());
        victim->invalidate();
    });
    loop.performAfterDelay(b, 1.0, record("cancelled"));
    victim = Timer::scheduledTimer(1.0, true, {}, [this](Timer&) { record("invalidated")(); });
    advance(5.0);
    EXPECT_EQ(events, (Events{{"canceller", 1.0}}));
}

// Targets are held weakly: once the last reference goes, the delayed call is skipped and the timer
// is invalidated, leaving nothing scheduled.
TEST_F(RunLoopTest, GoneTargetsAreNeitherCalledNorKeptAlive) {
    auto target = std::make_shared<Owner>();
    std::weak_ptr<Owner> watch = target;
    loop.performAfterDelay(target, 1.0, record("delayed call"));
    auto timer = Timer::scheduledTimer(1.0, true, target, [this](Timer&) { record("timer")(); });

    target.reset();
    EXPECT_TRUE(watch.expired()) << "the loop must not hold the target";
    advance(2.0);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(timer->isValid());
    EXPECT_EQ(loop.scheduledCount(), 0u);
}

TEST_F(RunLoopTest, LoopKeepsTimerAliveAndInvalidateReleasesItsBlock) {
    auto captured = std::make_shared<Owner>();
    std::weak_ptr<Owner> watch = captured;
    int fired = 0;
    // Only a weak reference is kept, yet the loop holds the timer. Its block holds captured until
    // invalidate frees both.
    std::weak_ptr<Timer> timerWatch =
        Timer::scheduledTimer(1.0, true, {}, [&fired, captured](Timer&) { ++fired; });
    captured.reset();

    advance(2.0);
    EXPECT_EQ(fired, 2) << "an unreferenced scheduled timer still fires";
    ASSERT_FALSE(timerWatch.expired());
    EXPECT_FALSE(watch.expired());

    timerWatch.lock()->invalidate();
    EXPECT_TRUE(timerWatch.expired());
    EXPECT_TRUE(watch.expired()) << "the block's captures go with the timer";
}

// fire() calls the block at once. The one-shot timer is then spent, while the repeating one keeps
// its date, so 1 + 10 and later 10 at 5.0 give 21.
TEST_F(RunLoopTest, ManualFireCallsNowAndSpendsAOneShotTimer) {
    int fired = 0;
    auto oneShot = Timer::scheduledTimer(5.0, false, {}, [&](Timer&) { ++fired; });
    auto repeating = Timer::scheduledTimer(5.0, true, {}, [&](Timer&) { fired += 10; });
    oneShot->fire();
    repeating->fire();
    EXPECT_EQ(fired, 11);
    EXPECT_FALSE(oneShot->isValid());
    EXPECT_TRUE(repeating->isValid());

    advance(5.0);
    EXPECT_EQ(fired, 21) << "only the repeating timer keeps its schedule";
    repeating->invalidate();
}

// reset clears posted tasks, delayed calls and timers, and the timer reports invalid.
TEST_F(RunLoopTest, ResetDropsEverythingPending) {
    auto owner = std::make_shared<Owner>();
    loop.post(record("posted"));
    loop.performAfterDelay(owner, 1.0, record("delayed"));
    auto timer = Timer::scheduledTimer(1.0, true, {}, [this](Timer&) { record("timer")(); });
    loop.reset();
    advance(3.0);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(timer->isValid());
}

// 4 threads post 200 tasks each. Each task runs on the main thread inside pumpUntil, so seen and
// total are touched only there, and each thread's tasks must run in the order posted.
TEST_F(RunLoopTest, TasksPostedFromOtherThreadsRunOnTheMainThreadInPostingOrder) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 200;
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(kThreads);
    int total = 0;
    bool allOnMain = true;

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                loop.post([&, t, i] {
                    allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                    seen[t].push_back(i);
                    ++total;
                });
            }
        });
    }
    EXPECT_TRUE(pumpUntil([&] { return total == kThreads * kPerThread; }));
    // The threads are joined only after every task has run.
    for (auto& thread : threads) thread.join();

    EXPECT_TRUE(allOnMain);
    for (const auto& list : seen) {
        ASSERT_EQ(list.size(), size_t(kPerThread));
        for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(list[i], i);
    }
}

TEST_F(RunLoopTest, PumpUntilGivesUpAfterItsRealTimeBound) {
    const auto start = std::chrono::steady_clock::now();
    // The bound is 0.05 real seconds, and the 2-second check only guards against a hang.
    EXPECT_FALSE(pumpUntil([] { return false; }, 0.05));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));

    // A condition that first holds once the time is up does not count as met.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
    EXPECT_FALSE(pumpUntil([&] { return std::chrono::steady_clock::now() >= deadline; }, 0.05));
}

TEST_F(RunLoopTest, RunWaitsForDueWorkAndPostsUntilStopped) {
    // Uses real time, because run waits on the clock, which advance cannot drive.
    loop.useSteadyClock();
    auto owner = std::make_shared<Owner>();
    std::atomic<bool> posted{false};
    std::thread poster;
    // About 10 ms later the call starts a thread that posts a stop, so run must also wake for
    // posts from other threads.
    loop.performAfterDelay(owner, 0.01, [&] {
        poster = std::thread([&] {
            loop.post([&] {
                posted = true;
                loop.stop();
            });
        });
    });
    loop.run();
    // The thread is joined after run returns, since it was started from inside the loop.
    poster.join();
    EXPECT_TRUE(posted);
}

TEST_F(RunLoopTest, AdvanceNeedsTheVirtualClock) {
    loop.useSteadyClock();
    // advance works only on the virtual clock, and with the steady clock it throws.
    EXPECT_THROW(loop.advance(1.0), std::logic_error);
}

TEST_F(RunLoopTest, TheNextOneShotDueLeavesOutRepeatingTimersAndGoneTargets) {
    double due = -1;
    EXPECT_FALSE(loop.nextOneShotDue(&due));

    auto owner = std::make_shared<Owner>();
    auto gone = std::make_shared<Owner>();
    auto ticking = Timer::scheduledTimer(0.5, true, owner, [](Timer&) {});
    loop.performAfterDelay(gone, 0.7, [] {});
    gone.reset();
    EXPECT_FALSE(loop.nextOneShotDue(&due)) << "a repeating timer and a call nobody will get";

    auto once = Timer::scheduledTimer(2.0, false, owner, [](Timer&) {});
    loop.performAfterDelay(owner, 1.5, [] {});
    ASSERT_TRUE(loop.nextOneShotDue(&due));
    EXPECT_DOUBLE_EQ(due, 1.5);
    advance(1.6);
    ASSERT_TRUE(loop.nextOneShotDue(&due));
    EXPECT_DOUBLE_EQ(due, 2.0) << "the one-shot timer";
    ticking->invalidate();
}

}  // namespace
