/*
 * Runs each queue's tasks on its own worker thread, in FIFO order from a mutex-guarded deque. One
 * condition variable signals new tasks, the end of each task and shutdown, to the worker and to
 * idle-waiters alike. Shared queues live in a leaked, name-keyed map.
 */
#include "platform/foundation/SerialQueue.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace platform {

// thread_ is the last member, so the name, mutex and deque exist before loop() starts.
SerialQueue::SerialQueue(std::string name) : name_(std::move(name)), thread_([this] { loop(); }) {}

SerialQueue::~SerialQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

namespace {

std::mutex& sharedMutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<std::string, std::unique_ptr<SerialQueue>>& sharedQueues() {
    static auto* queues = new std::map<std::string, std::unique_ptr<SerialQueue>>();
    return *queues;
}

}  // namespace

SerialQueue& SerialQueue::shared(const std::string& name) {
    std::lock_guard lock(sharedMutex());
    // operator[] inserts an empty slot for a new name, which is filled under the same lock, so two
    // callers never make two queues.
    auto& queue = sharedQueues()[name];
    if (!queue) queue = std::make_unique<SerialQueue>(name);
    return *queue;
}

void SerialQueue::waitUntilSharedIdle() {
    std::vector<SerialQueue*> queues;
    {
        std::lock_guard lock(sharedMutex());
        // Pointers are copied out so the waits run without sharedMutex; they stay valid because
        // shared queues are never removed.
        for (auto& [name, queue] : sharedQueues()) queues.push_back(queue.get());
    }
    for (SerialQueue* queue : queues) queue->waitUntilIdle();
}

bool SerialQueue::sharedIdle() {
    std::vector<SerialQueue*> queues;
    {
        std::lock_guard lock(sharedMutex());
        for (auto& [name, queue] : sharedQueues()) queues.push_back(queue.get());
    }
    return std::all_of(queues.begin(), queues.end(), [](SerialQueue* queue) { return queue->isIdle(); });
}

void SerialQueue::async(std::function<void()> task) {
    if (!task) return;
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    changed_.notify_all();
}

void SerialQueue::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return tasks_.empty() && !busy_; });
}

bool SerialQueue::isIdle() {
    std::lock_guard lock(mutex_);
    return tasks_.empty() && !busy_;
}

void SerialQueue::loop() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        // When stopping, remaining tasks still run; the worker returns only once the deque is
        // empty.
        if (tasks_.empty()) return;  // stopping with nothing left
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        // busy_ is set before unlocking, so isIdle() never reports idle while a popped task runs.
        busy_ = true;
        lock.unlock();
        task();
        // Captures are released before busy_ clears, so an idle waiter sees them gone.
        task = nullptr;
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace platform
