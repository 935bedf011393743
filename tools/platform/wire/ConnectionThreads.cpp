/*
 * Starts one thread per piece of work and keeps it in a list with a shared done flag, which the
 * thread sets after its work returns. Each start first joins and drops the threads whose flag is
 * set, so finished threads are reclaimed as new ones begin.
 */
#include "ConnectionThreads.h"

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace quorvi {

void ConnectionThreads::start(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    for (auto it = workers_.begin(); it != workers_.end();) {
        if (it->done->load()) {
            it->thread.join();
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
    // The flag is shared by the thread and its list entry, so a thread that set it only has to
    // return before it is joined.
    auto done = std::make_shared<std::atomic<bool>>(false);
    workers_.push_back({std::thread([work = std::move(work), done] {
                            work();
                            done->store(true);
                        }),
                        done});
}

void ConnectionThreads::joinAll() {
    std::list<Worker> all;
    {
        std::lock_guard lock(mutex_);
        // Swapping under the lock and joining outside it lets start run in the meantime; threads
        // it starts go into the emptied list, not into those being joined.
        all.swap(workers_);
    }
    for (auto& worker : all) worker.thread.join();
}

}  // namespace quorvi
