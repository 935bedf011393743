#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/foundation/Json.h"

namespace quorvi {

// The loopback stand-in of the platform's nine services: every service host
// answers its actions at /services/default.aspx (the Host header names the
// service), and the picture host serves the pictures the answers name. Each
// request is logged as one line on stderr.
class PlatformServer {
  public:
    struct Options {
        int port = 0;                      // 0: a free port
        std::filesystem::path dataFolder;  // holds the SQLite file, seeded when absent
        bool log = true;
    };

    explicit PlatformServer(Options options);  // opens (or seeds) the database; throws on failure
    ~PlatformServer();                         // stops
    PlatformServer(const PlatformServer&) = delete;
    PlatformServer& operator=(const PlatformServer&) = delete;

    // Listens on 127.0.0.1; returns the port once connections are accepted. Uploaded photos no
    // review named are swept away then, and every kSweepInterval after.
    int start();
    void stop();
    int port() const;
    // The most bytes of request bodies held at once since the server was made: never above the
    // budget that keeps many large uploads at once from taking the memory.
    size_t bodyBytesPeak() const;

    // The answer to one posted form addressed to a service host: a refusal
    // ("result" "0" with a notice) for a bad signature, an unreadable req or an
    // action the host does not answer.
    platform::Json answer(const std::string& host, std::string formBody);

    static constexpr std::chrono::minutes kSweepInterval{10};
    // Decoded review photos kept to serve again: a dozen of the largest an upload brings, a few
    // hundred of the photos the app takes.
    static constexpr size_t kPhotoCacheBytes = 32u << 20;
    // A request's parameters: a few dozen at most, a review's list of photos among them. Decoding
    // an object costs the square of its members (44,444 took 1.5 s, 444,444 minutes).
    static constexpr size_t kMaxRequestMembers = 1000;

    static constexpr const char* kBadSignatureNotice = "请求校验失败";
    static constexpr const char* kBadRequestNotice = "请求格式错误";
    static constexpr const char* kUnknownActionNotice = "不支持的请求";
    static constexpr const char* kServerErrorNotice = "服务器繁忙，请稍后再试";

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace quorvi
