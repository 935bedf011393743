#pragma once

#include <optional>
#include <string>

namespace quorvi {

// Whether the services the requests are routed to (QUORVI_CONNECT_TO) take a connection, so
// the console can say why screens stay empty while the stand-in platform is down.
class ServicesProbe {
  public:
    // How long a connection may take before the services count as not answering, in seconds.
    static constexpr int kConnectLimit = 1;

    // The routed address ("127.0.0.1:8080"), none when requests are not routed.
    static std::optional<std::string> routedAddress();
    // Why the address takes no connection ("connection refused"), none when it takes one.
    static std::optional<std::string> whyNotAnswering(const std::string& hostPort);
};

}  // namespace quorvi
