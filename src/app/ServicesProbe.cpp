/*
 * Checks the routed services by opening TCP connections: routedAddress reads the address from the
 * environment, and whyNotAnswering resolves host and port, tries each resolved address in turn and
 * stops at the first that connects.
 */
#include "app/ServicesProbe.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace quorvi {

std::optional<std::string> ServicesProbe::routedAddress() {
    const char* routed = std::getenv("QUORVI_CONNECT_TO");
    // An unset or empty variable both mean requests are not routed.
    if (!routed || !*routed) return std::nullopt;
    return std::string(routed);
}

std::optional<std::string> ServicesProbe::whyNotAnswering(const std::string& hostPort) {
    const size_t colon = hostPort.rfind(':');
    if (colon == std::string::npos) return "the address has no port";
    const std::string host = hostPort.substr(0, colon), port = hostPort.substr(colon + 1);
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0 || !found) return "the host is not known";
    std::optional<std::string> why = "it takes no connection";
    for (addrinfo* a = found; a; a = a->ai_next) {
        const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        int error = 0;
        if (::connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
            error = errno;
            // A non-blocking connect usually reports EINPROGRESS; poll then waits up to
            // kConnectLimit seconds for the socket to become writable, and SO_ERROR holds the
            // connect's outcome, while a timed-out or failed poll counts as ETIMEDOUT.
            if (error == EINPROGRESS) {
                pollfd waiting{fd, POLLOUT, 0};
                socklen_t size = sizeof error;
                error = ::poll(&waiting, 1, kConnectLimit * 1000) == 1 &&
                                ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0
                            ? error
                            : ETIMEDOUT;
            }
        }
        ::close(fd);
        if (error == 0) {
            why.reset();
            break;
        }
        // Each failing address overwrites why, so the reason returned is that of the last address
        // tried.
        why = error == ECONNREFUSED ? "connection refused" : std::strerror(error);
    }
    freeaddrinfo(found);
    return why;
}

}  // namespace quorvi
