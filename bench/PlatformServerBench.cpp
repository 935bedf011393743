#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/foundation/Json.h"
#include "platform/ui/Image.h"
#include "service/Base64.h"
#include "service/Deployment.h"
#include "tools/PlatformProcess.h"
#include "tools/PlatformWire.h"

using platform::Json;

// The built quorvi-platform, a fresh server for each run, serving 32 customers at once, each on
// a keep-alive connection of its own sending its next request as soon as the last is answered:
// requests a second with reads only, with one write in ten, and with writes only; and what 32
// uploads of 4.1 MB at once raise its memory by. The server is the binary QUORVI_BENCH_PLATFORM
// names (another build to compare with), else the one built here; QUORVI_BENCH_SECONDS sets how
// long each run sends (3 by default).

namespace {

constexpr int kClients = 32;
constexpr long long kCustomer = 10001;  // the sample account
constexpr long long kFirstProduct = 2001;

// A signed service request as the app sends it, whole, to send again and again.
std::string request(std::string_view host, const std::string& action, const Json& req) {
    const std::string form = quorvi::PlatformWire::form(action, req);
    return "POST " + std::string(quorvi::deployment::kServicePath) + " HTTP/1.1\r\nHost: " + std::string(host) +
           "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(form.size()) +
           "\r\n\r\n" + form;
}

// What a customer browsing sends: a deal's page, a page of merchants, a merchant's reviews.
std::vector<std::string> readRequests() {
    using namespace quorvi::deployment;
    return {request(kProductHost, "GetProductDetail",
                    {{"customerid", std::to_string(kCustomer)}, {"productid", "2004"}}),
            request(kPartnerHost, "GetPartnerList",
                    {{"longitude", "113.678500"}, {"latitude", "34.763100"}, {"citycode", "00122001"},
                     {"ordertype", "0"}, {"isasc", "false"}, {"pagesize", "10"}, {"pageindex", "1"}}),
            request(kPartnerHost, "GetCommentList", {{"partnerid", "1001"}, {"pagesize", "10"}, {"pageindex", "1"}})};
}

// A favourite added and taken away again: each client its own deal, so every one is a write.
std::vector<std::string> writeRequests(int client) {
    std::vector<std::string> requests;
    for (const int operation : {1, 0})
        requests.push_back(request(quorvi::deployment::kCustomerHost, "ManageFavorites",
                                   {{"customerid", std::to_string(kCustomer)},
                                    {"id", std::to_string(kFirstProduct + client)},
                                    {"type", "2"},
                                    {"optype", std::to_string(operation)}}));
    return requests;
}

// A keep-alive connection that sends a request and reads its whole answer.
class Connection {
  public:
    explicit Connection(int port) : port_(port) {}
    ~Connection() { close(); }

    // Whether the answer was whole and 200; a closed connection is opened again for the next.
    bool exchange(const std::string& text) {
        if (fd_ < 0 && !open()) return false;
        for (size_t sent = 0; sent < text.size();) {
            const ssize_t wrote = ::send(fd_, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
            if (wrote <= 0) return close();
            sent += static_cast<size_t>(wrote);
        }
        received_.clear();
        size_t headEnd = std::string::npos;
        size_t whole = 0;
        while (whole == 0 || received_.size() < whole) {
            char buffer[16384];
            const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
            if (got <= 0) return close();
            received_.append(buffer, static_cast<size_t>(got));
            if (headEnd == std::string::npos && (headEnd = received_.find("\r\n\r\n")) != std::string::npos) {
                const size_t length = received_.find("Content-Length: ");
                if (length == std::string::npos || length > headEnd) return close();
                whole = headEnd + 4 + std::strtoull(received_.c_str() + length + 16, nullptr, 10);
            }
        }
        const bool ok = received_.starts_with("HTTP/1.1 200");
        const size_t closing = received_.find("Connection: close");
        if (closing != std::string::npos && closing < headEnd) close();
        return ok;
    }

  private:
    bool open() {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port_));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int on = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return true;
        return close();
    }
    bool close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        return false;
    }

    int port_;
    int fd_ = -1;
    std::string received_;
};

// A review photo's upload as large as one comes: a small photo followed by random bytes, 4.1 MB as a form.
std::string largeUpload() {
    std::vector<std::uint8_t> bytes = platform::jpegData(
        *platform::Image::fromPixels(40, 30, std::vector<std::uint8_t>(40u * 30u * 4u, 90)), 0.5);
    std::mt19937 random(7);
    while (bytes.size() < 2'900'000) bytes.push_back(static_cast<std::uint8_t>(random()));
    const std::string files = quorvi::base64StringFromData(std::span<const std::uint8_t>(bytes), 0).value_or("");
    return request(quorvi::deployment::kBaseDataHost, "uploadcommentfile",
                   {{"customerid", std::to_string(kCustomer)}, {"fileextension", "jpg"}, {"files", files}});
}

std::string platformBinary() {
    if (const char* named = std::getenv("QUORVI_BENCH_PLATFORM")) return named;
    return QUORVI_PLATFORM_BINARY;
}

// The server on a data folder of its own, seeded afresh and removed after it.
class FreshServer {
  public:
    FreshServer()
        : folder_(std::filesystem::temp_directory_path() / ("quorvi-bench-platform-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder_);
        process_ = std::make_unique<quorvi::PlatformProcess>(platformBinary(), folder_.string());
    }
    ~FreshServer() {
        process_.reset();
        std::filesystem::remove_all(folder_);
    }
    FreshServer(const FreshServer&) = delete;
    FreshServer& operator=(const FreshServer&) = delete;

    // 0 when it did not start.
    int port() const { return process_->port(); }
    const quorvi::PlatformProcess& process() const { return *process_; }

  private:
    std::filesystem::path folder_;
    std::unique_ptr<quorvi::PlatformProcess> process_;
};

std::chrono::milliseconds runLength() {
    const char* seconds = std::getenv("QUORVI_BENCH_SECONDS");
    return std::chrono::milliseconds(seconds ? static_cast<long long>(std::atof(seconds) * 1000) : 3000);
}

// state.range(0): writes in every ten requests.
void PlatformRequests(benchmark::State& state) {
    const int writesInTen = static_cast<int>(state.range(0));
    const std::vector<std::string> reads = readRequests();
    for (auto _ : state) {
        // Its log goes to a pipe the harness reads, as a terminal would take it.
        const FreshServer server;
        if (server.port() == 0) {
            state.SkipWithError("the server did not start");
            break;
        }
        std::atomic<bool> stop = false;
        std::atomic<long long> answered = 0;
        std::atomic<long long> failed = 0;
        std::vector<std::thread> clients;
        const auto begun = std::chrono::steady_clock::now();
        for (int client = 0; client < kClients; ++client)
            clients.emplace_back([&, client] {
                const std::vector<std::string> writes = writeRequests(client);
                Connection connection(server.port());
                long long done = 0;
                long long lost = 0;
                size_t nextWrite = 0;
                for (int n = client; !stop; ++n) {
                    const bool write = n % 10 < writesInTen;
                    const std::string& text = write ? writes[nextWrite++ % writes.size()] : reads[n % reads.size()];
                    if (connection.exchange(text)) {
                        ++done;
                    } else {
                        ++lost;
                    }
                }
                answered += done;
                failed += lost;
            });
        std::this_thread::sleep_for(runLength());
        stop = true;
        for (std::thread& thread : clients) thread.join();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        state.SetIterationTime(seconds);
        state.counters["requests_per_second"] = static_cast<double>(answered) / seconds;
        state.counters["failed"] = static_cast<double>(failed);
    }
}

// 32 uploads at once, again and again: the server's peak memory above what it held before, and
// uploads taken a second.
void PlatformUploads(benchmark::State& state) {
    const std::string upload = largeUpload();
    for (auto _ : state) {
        const FreshServer server;
        if (server.port() == 0) {
            state.SkipWithError("the server did not start");
            break;
        }
        // What a first request costs is not the uploads'.
        Connection(server.port()).exchange(readRequests().front());
        const long before = server.process().peakKilobytes();
        std::atomic<long long> taken = 0;
        std::atomic<long long> refused = 0;
        const auto begun = std::chrono::steady_clock::now();
        const auto end = begun + runLength();
        std::vector<std::thread> clients;
        for (int client = 0; client < kClients; ++client)
            clients.emplace_back([&] {
                Connection connection(server.port());
                while (std::chrono::steady_clock::now() < end) {
                    if (connection.exchange(upload)) {
                        ++taken;
                    } else {
                        ++refused;
                    }
                }
            });
        for (std::thread& thread : clients) thread.join();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        state.SetIterationTime(seconds);
        state.counters["peak_growth_MB"] = static_cast<double>(server.process().peakKilobytes() - before) / 1024;
        state.counters["held_MB"] = static_cast<double>(server.process().residentKilobytes()) / 1024;
        state.counters["uploads_per_second"] = static_cast<double>(taken) / seconds;
        state.counters["refused"] = static_cast<double>(refused);
    }
}

}  // namespace

BENCHMARK(PlatformUploads)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK(PlatformRequests)
    ->ArgName("writes_in_ten")
    ->Arg(0)
    ->Arg(1)
    ->Arg(10)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
