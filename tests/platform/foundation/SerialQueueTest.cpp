/*
 * Checks SerialQueue: tasks run one at a time in order on a thread other than the main one, with
 * isCurrent true there, and results return via RunLoop::main().post. Destruction runs what was
 * queued before joining, and shared() hands back one queue per name.
 */
#include <thread>
#include <vector>

#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SerialQueue.h"
#include "support/QuorviTest.h"

using namespace platform;

class SerialQueueTest : public QuorviTest {};

TEST_F(SerialQueueTest, RunsTasksInOrderOffTheMainThreadAndHandsResultsBack) {
    SerialQueue queue("decode");
    const auto mainThread = std::this_thread::get_id();
    std::vector<int> done;  // touched on the main thread only
    // Written on the queue's thread and read only after waitUntilIdle.
    bool offMain = true;
    for (int i = 0; i < 50; ++i) {
        queue.async([&, i] {
            offMain = offMain && std::this_thread::get_id() != mainThread && queue.isCurrent();
            RunLoop::main().post([&, i] { done.push_back(i); });
        });
    }
    // The 50 results arrive through main-loop posts, so pumping runs them in order on this thread.
    ASSERT_TRUE(pumpUntil([&] { return done.size() == 50; }));
    queue.waitUntilIdle();
    EXPECT_TRUE(offMain);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(done[i], i);
}

TEST_F(SerialQueueTest, DestructionRunsWhatWasQueuedThenJoins) {
    std::vector<int> ran;  // written by the queue only, read after the join
    {
        // Going out of scope must finish all 20 tasks before the destructor returns, so ran is
        // complete afterwards.
        SerialQueue queue;
        for (int i = 0; i < 20; ++i) queue.async([&ran, i] { ran.push_back(i); });
    }
    ASSERT_EQ(ran.size(), 20u);
    EXPECT_EQ(ran.back(), 19);
}

TEST_F(SerialQueueTest, SharedQueueIsOnePerName) {
    // Equal names give the same object address, and different names give different ones.
    EXPECT_EQ(&SerialQueue::shared("json"), &SerialQueue::shared("json"));
    EXPECT_NE(&SerialQueue::shared("json"), &SerialQueue::shared("other"));
}
