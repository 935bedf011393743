#include "support/HarnessServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <nettle/md5.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "platform/foundation/RunLoop.h"

namespace {

// One thread per connection: the stock pool has a fixed size, and held
// requests or idle keep-alive connections would starve it.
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

constexpr int kIoTimeoutMs = 5000;

// A socket stream that reads through a buffer (the request parser reads byte
// by byte) and waits at most kIoTimeoutMs for each read or write.
class ConnectionStream : public httplib::Stream {
  public:
    explicit ConnectionStream(socket_t socket) : socket_(socket) {}

    bool is_readable() const override { return begin_ < end_ || waitFor(POLLIN); }
    bool is_writable() const override { return waitFor(POLLOUT); }

    ssize_t read(char* data, size_t size) override {
        if (begin_ == end_) {
            if (!waitFor(POLLIN)) return -1;
            ssize_t received;
            do {
                received = ::recv(socket_, buffer_, sizeof buffer_, 0);
            } while (received < 0 && errno == EINTR);
            if (received <= 0) return received;
            begin_ = 0;
            end_ = static_cast<size_t>(received);
        }
        size_t count = std::min(size, end_ - begin_);
        std::memcpy(data, buffer_ + begin_, count);
        begin_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* data, size_t size) override {
        if (!waitFor(POLLOUT)) return -1;
        ssize_t sent;
        do {
            sent = ::send(socket_, data, size, MSG_NOSIGNAL);
        } while (sent < 0 && errno == EINTR);
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        addressOf(::getpeername, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        addressOf(::getsockname, ip, port);
    }
    socket_t socket() const override { return socket_; }

  private:
    bool waitFor(short events) const {
        pollfd entry{socket_, events, 0};
        int ready;
        do {
            ready = ::poll(&entry, 1, kIoTimeoutMs);
        } while (ready < 0 && errno == EINTR);
        return ready > 0;
    }

    void addressOf(int (*query)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        if (query(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            address.sin_family != AF_INET) {
            return;
        }
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
        ip = text;
        port = ntohs(address.sin_port);
    }

    socket_t socket_;
    char buffer_[16384];
    size_t begin_ = 0;
    size_t end_ = 0;
};

// The stock connection loop gives an idle keep-alive connection a fixed time
// before each request, the first one included, and only notices stop() after
// it: too short loses requests under load, too long makes every stop() wait.
// This loop keeps a connection as long as the client does and ends idle ones
// at once on stop.
class ListeningServer : public httplib::Server {
  public:
    ListeningServer() : stopSignal_(::eventfd(0, EFD_CLOEXEC)) {}
    ~ListeningServer() override { ::close(stopSignal_); }

    socket_t listeningSocket() const { return svr_sock_; }

    // Wakes every idle connection for good.
    void endIdleConnections() {
        uint64_t one = 1;
        [[maybe_unused]] ssize_t written = ::write(stopSignal_, &one, sizeof one);
    }

  private:
    bool process_and_close_socket(socket_t socket) override {
        int on = 1;
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        ConnectionStream stream(socket);
        while (waitForRequest(socket)) {
            bool closed = false;
            if (!process_request(stream, false, closed, nullptr) || closed) break;
        }
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return true;
    }

    // True when the client sent something (or closed); false once stopping.
    bool waitForRequest(socket_t socket) const {
        pollfd entries[2] = {{socket, POLLIN, 0}, {stopSignal_, POLLIN, 0}};
        int ready;
        do {
            ready = ::poll(entries, 2, -1);
        } while (ready < 0 && errno == EINTR);
        return ready > 0 && entries[1].revents == 0;
    }

    int stopSignal_;
};

// Marks an answer that must go out without a Content-Type header.
const char* const kNoContentType = "X-Harness-No-Content-Type";

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Strict percent-decoding: "+" is left alone (the client escapes a space as
// %20), and a broken escape is kept as written.
std::string percentDecoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            int high = hexValue(text[i + 1]);
            int low = hexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

using Fields = std::vector<std::pair<std::string, std::string>>;

Fields decodedForm(std::string_view body) {
    Fields fields;
    while (!body.empty()) {
        size_t end = body.find('&');
        std::string_view pair = body.substr(0, end);
        if (!pair.empty()) {
            size_t equals = pair.find('=');
            std::string_view name = pair.substr(0, equals);
            std::string_view value =
                equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
            fields.emplace_back(percentDecoded(name), percentDecoded(value));
        }
        if (end == std::string_view::npos) break;
        body.remove_prefix(end + 1);
    }
    return fields;
}

std::string md5Hex(const std::string& text) {
    md5_ctx context;
    md5_init(&context);
    md5_update(&context, text.size(), reinterpret_cast<const uint8_t*>(text.data()));
    uint8_t digest[MD5_DIGEST_SIZE];
    md5_digest(&context, MD5_DIGEST_SIZE, digest);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (uint8_t byte : digest) {
        out.push_back(hex[byte >> 4]);
        out.push_back(hex[byte & 15]);
    }
    return out;
}

std::string hostWithoutPort(const std::string& host) {
    if (host.starts_with('[')) {
        size_t close = host.find(']');
        return close == std::string::npos ? host : host.substr(1, close - 1);
    }
    size_t colon = host.find(':');
    return colon == std::string::npos ? host : host.substr(0, colon);
}

std::string lowerMediaType(const std::string& contentType) {
    std::string type = contentType.substr(0, contentType.find(';'));
    type.erase(std::remove_if(type.begin(), type.end(), [](unsigned char c) { return std::isspace(c); }),
               type.end());
    std::transform(type.begin(), type.end(), type.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return type;
}

HarnessRequest recordOf(const httplib::Request& request, std::string body, Fields parts,
                        const std::optional<std::string>& salt) {
    HarnessRequest record;
    record.method = request.method;
    record.path = request.path;
    for (const auto& [name, value] : request.headers) {
        // The server library files the peer's addresses among the headers.
        if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT")
            continue;
        record.headers.emplace_back(name, value);
    }
    record.serviceHost = hostWithoutPort(request.get_header_value("Host"));
    record.body = std::move(body);
    if (request.is_multipart_form_data()) {
        record.form = std::move(parts);
    } else if (lowerMediaType(request.get_header_value("Content-Type")) ==
               "application/x-www-form-urlencoded") {
        record.form = decodedForm(record.body);
    }
    record.action = record.field("action").value_or("");
    record.req = record.field("req").value_or("");
    record.apiversion = record.field("apiversion").value_or("");
    record.reqhash = record.field("reqhash").value_or("");
    if (!record.req.empty()) {
        auto parsed = platform::Json::parse(record.req, nullptr, false);
        if (!parsed.is_discarded()) record.reqJson = std::move(parsed);
    }
    if (salt) record.reqhashValid = md5Hex(record.req + *salt) == record.reqhash;
    return record;
}

void apply(const HarnessAnswer& answer, httplib::Response& response) {
    response.status = answer.status;
    for (const auto& [name, value] : answer.headers) response.set_header(name, value);
    if (answer.cutAfter) {
        auto body = std::make_shared<std::string>(answer.body);
        size_t cut = std::min(*answer.cutAfter, body->size());
        response.set_content_provider(body->size(), answer.contentType,
                                      [body, cut](size_t offset, size_t length, httplib::DataSink& sink) {
                                          if (offset >= cut) return false;  // drops the connection
                                          sink.write(body->data() + offset, std::min(length, cut - offset));
                                          return true;
                                      });
    } else if (!answer.contentType.empty()) {
        response.set_content(answer.body, answer.contentType);
    } else {
        response.body = answer.body;
        response.set_header(kNoContentType, "1");
    }
}

HarnessAnswer plainAnswer(int status, const std::string& body) {
    HarnessAnswer answer;
    answer.status = status;
    answer.contentType = "text/plain";
    answer.body = body;
    return answer;
}

}  // namespace

struct HarnessServer::Impl {
    struct Scripted {
        HarnessAnswer answer;
        bool used = false;
    };

    void handle(const httplib::Request& request, std::string body, Fields parts,
                httplib::Response& response) {
        HarnessAnswer answer;
        size_t index = 0;
        bool isHeld = false;
        {
            std::lock_guard lock(mutex);
            HarnessRequest record = recordOf(request, std::move(body), std::move(parts), salt);
            index = record.index = log.size();
            isHeld = record.held = holding.count(record.action) > 0;
            if (isHeld) {
                held.emplace(index, std::nullopt);
            } else {
                answer = nextAnswer(record.action);
            }
            log.push_back(std::move(record));
        }
        if (waiting.load()) platform::RunLoop::main().post([] {});  // wakes waitForRequests
        if (isHeld) {
            std::unique_lock lock(mutex);
            answered.wait(lock, [&] { return stopping || held.at(index).has_value(); });
            answer = held.at(index) ? std::move(*held.at(index)) : plainAnswer(503, "server stopped");
            held.erase(index);
        }
        apply(answer, response);
    }

    HarnessAnswer nextAnswer(const std::string& action) {
        auto found = scripts.find(action);
        if (found == scripts.end() || found->second.empty()) return defaultAnswer;
        auto& queue = found->second;
        if (queue.size() > 1) {
            HarnessAnswer answer = std::move(queue.front().answer);
            queue.pop_front();
            return answer;
        }
        queue.front().used = true;
        return queue.front().answer;
    }

    void addAnswer(const std::string& action, HarnessAnswer answer) {
        std::lock_guard lock(mutex);
        auto& queue = scripts[action];
        // An answer that has served already gives way to a newer one.
        if (queue.size() == 1 && queue.front().used) queue.pop_front();
        queue.push_back({std::move(answer), false});
    }

    ListeningServer server;
    std::thread listener;
    int port = 0;

    mutable std::mutex mutex;
    std::condition_variable answered;
    std::vector<HarnessRequest> log;
    std::map<size_t, std::optional<HarnessAnswer>> held;
    std::map<std::string, std::deque<Scripted>> scripts;
    std::set<std::string> holding;
    HarnessAnswer defaultAnswer = plainAnswer(404, "no answer scripted");
    std::optional<std::string> salt;
    bool stopping = false;
    std::atomic<bool> waiting{false};
};

HarnessServer::HarnessServer() : impl_(std::make_unique<Impl>()) {}

HarnessServer::~HarnessServer() {
    stop();
}

void HarnessServer::start() {
    if (impl_->listener.joinable()) throw std::logic_error("harness server started twice");
    ListeningServer& server = impl_->server;
    server.new_task_queue = [] { return new ThreadPerConnection; };
    // Without it a reused connection waits ~40 ms per request (delayed ACK).
    server.set_tcp_nodelay(true);
    auto withoutBody = [this](const httplib::Request& request, httplib::Response& response) {
        impl_->handle(request, request.body, {}, response);
    };
    // Reading the body ourselves skips the library's 8 KB cap on form bodies.
    auto withBody = [this](const httplib::Request& request, httplib::Response& response,
                           const httplib::ContentReader& reader) {
        std::string body;
        Fields parts;
        if (request.is_multipart_form_data()) {
            reader(
                [&](const httplib::MultipartFormData& part) {
                    parts.emplace_back(part.name, "");
                    return true;
                },
                [&](const char* data, size_t size) {
                    if (!parts.empty()) parts.back().second.append(data, size);
                    return true;
                });
        } else {
            reader([&](const char* data, size_t size) {
                body.append(data, size);
                return true;
            });
        }
        impl_->handle(request, std::move(body), std::move(parts), response);
    };
    server.Get(".*", withoutBody);
    server.Options(".*", withoutBody);
    server.Post(".*", withBody);
    server.Put(".*", withBody);
    server.Patch(".*", withBody);
    server.Delete(".*", withBody);
    // The library gives a body without a type "text/plain"; an answer scripted
    // without one must arrive without one.
    server.set_post_routing_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.has_header(kNoContentType)) {
            response.headers.erase("Content-Type");
            response.headers.erase(kNoContentType);
        }
    });

    impl_->port = server.bind_to_any_port("127.0.0.1");
    if (impl_->port <= 0) throw std::runtime_error("harness server could not bind");
    ::listen(server.listeningSocket(), SOMAXCONN);
    impl_->listener = std::thread([&server] { server.listen_after_bind(); });
    // The library signals nothing when it is ready; stop() before this would be lost.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server.is_running()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("harness server did not start");
        std::this_thread::yield();
    }
}

void HarnessServer::stop() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->answered.notify_all();
    if (impl_->listener.joinable()) {
        impl_->server.endIdleConnections();
        impl_->server.stop();
        impl_->listener.join();
    }
}

int HarnessServer::port() const {
    return impl_->port;
}

std::string HarnessServer::connectTo() const {
    return "127.0.0.1:" + std::to_string(impl_->port);
}

std::string HarnessServer::baseUrl() const {
    return "http://" + connectTo();
}

void HarnessServer::setSigningSalt(std::string salt) {
    std::lock_guard lock(impl_->mutex);
    impl_->salt = std::move(salt);
}

void HarnessServer::answer(const std::string& action, int status, const std::string& contentType,
                           const std::string& body) {
    HarnessAnswer scripted;
    scripted.status = status;
    scripted.contentType = contentType;
    scripted.body = body;
    impl_->addAnswer(action, std::move(scripted));
}

void HarnessServer::answer(const std::string& action, HarnessAnswer answer) {
    impl_->addAnswer(action, std::move(answer));
}

void HarnessServer::answerJson(const std::string& action, const platform::Json& value) {
    impl_->addAnswer(action, HarnessAnswer::json(value));
}

void HarnessServer::answerDefault(HarnessAnswer answer) {
    std::lock_guard lock(impl_->mutex);
    impl_->defaultAnswer = std::move(answer);
}

void HarnessServer::hold(const std::string& action) {
    std::lock_guard lock(impl_->mutex);
    impl_->holding.insert(action);
}

void HarnessServer::stopHolding(const std::string& action) {
    std::lock_guard lock(impl_->mutex);
    impl_->holding.erase(action);
}

void HarnessServer::respond(size_t index, int status, const std::string& contentType,
                            const std::string& body) {
    HarnessAnswer answer;
    answer.status = status;
    answer.contentType = contentType;
    answer.body = body;
    respond(index, std::move(answer));
}

void HarnessServer::respond(size_t index, HarnessAnswer answer) {
    {
        std::lock_guard lock(impl_->mutex);
        auto found = impl_->held.find(index);
        if (found == impl_->held.end() || found->second.has_value()) {
            ADD_FAILURE() << "request " << index << " is not waiting for an answer";
            return;
        }
        found->second = std::move(answer);
    }
    impl_->answered.notify_all();
}

void HarnessServer::respondJson(size_t index, const platform::Json& value) {
    respond(index, HarnessAnswer::json(value));
}

std::vector<HarnessRequest> HarnessServer::requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->log;
}

std::vector<HarnessRequest> HarnessServer::requests(const std::string& action) const {
    std::lock_guard lock(impl_->mutex);
    std::vector<HarnessRequest> matching;
    for (const auto& request : impl_->log) {
        if (request.action == action) matching.push_back(request);
    }
    return matching;
}

std::optional<HarnessRequest> HarnessServer::lastRequest(const std::string& action) const {
    std::lock_guard lock(impl_->mutex);
    for (auto it = impl_->log.rbegin(); it != impl_->log.rend(); ++it) {
        if (it->action == action) return *it;
    }
    return std::nullopt;
}

size_t HarnessServer::requestCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->log.size();
}

bool HarnessServer::waitForRequests(size_t n, double realTimeoutSeconds) {
    impl_->waiting.store(true);
    bool arrived =
        platform::RunLoop::main().pumpUntil([this, n] { return requestCount() >= n; }, realTimeoutSeconds);
    impl_->waiting.store(false);
    return arrived;
}
