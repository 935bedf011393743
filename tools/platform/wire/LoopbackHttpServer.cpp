#include "LoopbackHttpServer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

namespace quorvi {

namespace {

class ThreadPerConnection : public httplib::TaskQueue {
  public:
    void enqueue(std::function<void()> task) override {
        std::lock_guard lock(mutex_);
        reapFinished();
        auto done = std::make_shared<std::atomic<bool>>(false);
        threads_.push_back({std::thread([task = std::move(task), done] {
                                task();
                                done->store(true);
                            }),
                            done});
    }

    void shutdown() override {
        std::list<Worker> all;
        {
            std::lock_guard lock(mutex_);
            all.swap(threads_);
        }
        for (auto& worker : all) worker.thread.join();
    }

  private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    void reapFinished() {
        for (auto it = threads_.begin(); it != threads_.end();) {
            if (it->done->load()) {
                it->thread.join();
                it = threads_.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::mutex mutex_;
    std::list<Worker> threads_;
};

}  // namespace

thread_local HttpConnection* LoopbackHttpServer::currentConnection_ = nullptr;

LoopbackHttpServer::LoopbackHttpServer() : stopSignal_(::eventfd(0, EFD_CLOEXEC)) {
    new_task_queue = [] { return new ThreadPerConnection; };
    // Without it a reused connection waits ~40 ms per request (delayed ACK).
    set_tcp_nodelay(true);
    budget_.setBudget(kDefaultBodyBudget);
    budget_.setHoldRate(kDefaultBodyHoldRate, kDefaultBodyHoldPeriod);
    // Runs before any answer is written: one given before its request was read to the end closes
    // the connection, so what is left of the request is never read as the next one.
    set_post_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (answerHandler_) answerHandler_(request, response);
        HttpConnection* connection = currentConnection_;
        if (connection == nullptr || connection->keepsAlive()) return;
        response.headers.erase("Keep-Alive");
        response.set_header("Connection", "close");
    });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stopListening();
    ::close(stopSignal_);
}

int LoopbackHttpServer::startListening(int port) {
    if (listener_.joinable()) throw std::logic_error("server started twice");
    int bound = port == 0 ? bind_to_any_port("127.0.0.1") : (bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port));
    ::listen(svr_sock_, SOMAXCONN);
    limits_.bodyBound = bodyBound();
    set_payload_max_length(bodyBound());
    // Each connection holds a descriptor; the rest are for the data file, pictures and logs.
    rlimit files{};
    const size_t descriptors = ::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY
                                   ? static_cast<size_t>(files.rlim_cur)
                                   : 2 * kDefaultMaxConnections;
    roster_.setLimit(std::max<size_t>(1, std::min(maxConnections_, descriptors / 2)));
    budget_.restart();
    listener_ = std::thread([this] { listen_after_bind(); });
    // The library signals nothing when it is ready; a stop before this would be lost.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!is_running()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("server did not start");
        std::this_thread::yield();
    }
    return bound;
}

void LoopbackHttpServer::stopListening() {
    if (!listener_.joinable()) return;
    uint64_t one = 1;
    [[maybe_unused]] ssize_t written = ::write(stopSignal_, &one, sizeof one);
    budget_.stop();
    stop();
    listener_.join();
}

std::optional<LoopbackHttpServer::ReceivedBody> LoopbackHttpServer::readBody(
    const httplib::Request& request, const httplib::ContentReader& reader, size_t maxBodySize) {
    // Reading the body ourselves skips the library's 8 KB cap on form bodies.
    ReceivedBody received;
    size_t total = 0;
    bool over = false;
    auto within = [&](size_t size) {
        total += size;
        over = total > maxBodySize;
        return !over;
    };
    bool whole;
    if (request.is_multipart_form_data()) {
        whole = reader(
            [&](const httplib::MultipartFormData& part) {
                received.parts.emplace_back(part.name, "");
                return true;
            },
            [&](const char* data, size_t size) {
                if (!within(size)) return false;
                if (!received.parts.empty()) received.parts.back().second.append(data, size);
                return true;
            });
    } else {
        // Grown to its length at once rather than copied again at each doubling.
        const unsigned long long declared =
            std::strtoull(request.get_header_value("Content-Length").c_str(), nullptr, 10);
        received.body.reserve(static_cast<size_t>(std::min<unsigned long long>(declared, maxBodySize)));
        whole = reader([&](const char* data, size_t size) {
            if (!within(size)) return false;
            received.body.append(data, size);
            return true;
        });
    }
    if (whole) return received;
    // The connection answers, unless it failed the body itself (too slow, no room).
    if (HttpConnection* connection = currentConnection_)
        connection->fail(over ? 413 : 400, over ? "request body too large" : "request body cut short");
    return std::nullopt;
}

// The stock connection loop gives an idle keep-alive connection a fixed time
// before each request, the first one included, and only notices stop() after
// it: too short loses requests under load, too long makes every stop wait.
bool LoopbackHttpServer::process_and_close_socket(socket_t socket) {
    int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    {
        HttpConnection connection(socket, limits_, budget_, roster_, stopSignal_);
        currentConnection_ = &connection;
        if (!connection.admitted()) connection.endRequest();
        while (connection.awaitRequest()) {
            bool closed = false;
            connection.beginRequest();
            const bool processed = process_request(connection, false, closed, nullptr);
            const bool keep = connection.endRequest();
            if (!processed || closed || !keep) break;
        }
        currentConnection_ = nullptr;
    }
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return true;
}

}  // namespace quorvi
