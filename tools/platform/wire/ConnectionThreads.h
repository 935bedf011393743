#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace quorvi {

// A thread for each connection: held requests and idle keep-alive connections would starve a
// fixed pool. Threads that ended are joined as new ones start, the rest when the server stops.
class ConnectionThreads {
  public:
    ~ConnectionThreads() { joinAll(); }

    void start(std::function<void()> work);
    void joinAll();

  private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    std::mutex mutex_;
    std::list<Worker> workers_;
};

}  // namespace quorvi
