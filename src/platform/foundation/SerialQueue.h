#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

// A background serial queue on its own thread: tasks run one at a time, in
// order, off the main thread. Results go back with RunLoop::main().post().
class SerialQueue {
  public:
    explicit SerialQueue(std::string name = "queue");
    // Runs the tasks already queued, then joins the thread.
    ~SerialQueue();
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    // A process-wide queue per name, created on first use and never destroyed
    // (its tasks may outlive every other object at exit).
    static SerialQueue& shared(const std::string& name);

    void async(std::function<void()> task);

    // Blocks until every task queued before the call has run. Never call it
    // from the queue's own thread.
    void waitUntilIdle();
    // waitUntilIdle on every shared queue made so far (never from one of them).
    static void waitUntilSharedIdle();
    // Nothing queued or running now, on this queue or on every shared one.
    bool isIdle();
    static bool sharedIdle();

    const std::string& name() const { return name_; }
    bool isCurrent() const { return std::this_thread::get_id() == thread_.get_id(); }

  private:
    void loop();

    std::string name_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> tasks_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform
