/*
 * Fetches the pages that web views show, over plain HTTP. Each address is split into a host and a
 * target path. The socket goes to QUORVI_CONNECT_TO when that is set, or else to the address's own
 * host, on port 80 when none is given; the Host header always carries the address's host. install
 * hands every web view a provider that turns each fetch into either a page or a load error, using
 * status 0 to mean that no answer came.
 */
#include "app/WebPages.h"

#include <httplib.h>

#include <cstdlib>

#include "platform/ui/WebView.h"

namespace quorvi {

namespace {

// Serves as both the connection timeout and the read timeout, so a silent server fails a load once
// one of them runs out.
constexpr time_t kWebPagesTimeoutSeconds = 10;

}  // namespace

std::string WebPages::fetch(const std::string& address, int* status) {
    return fetch(platform::WebRequest{address}, status);
}

// The status is zeroed first, so every early return reports 0, which install reads as "no server
// found".
std::string WebPages::fetch(const platform::WebRequest& request, int* status) {
    *status = 0;
    const std::string& address = request.url;
    const std::string scheme = "http://";
    // Only http addresses are fetched; https or any other scheme gives an empty page with status
    // 0.
    if (address.compare(0, scheme.size(), scheme) != 0) return "";
    const std::string rest = address.substr(scheme.size());
    const size_t slash = rest.find('/');
    const std::string hostPort = rest.substr(0, slash);
    std::string target = slash == std::string::npos ? "/" : rest.substr(slash);
    if (const size_t hash = target.find('#'); hash != std::string::npos) target.erase(hash);
    const char* routed = std::getenv("QUORVI_CONNECT_TO");
    // A non-empty QUORVI_CONNECT_TO overrides the address's host entirely; otherwise a host with
    // no port gets :80 appended.
    const std::string connect = routed && *routed ? routed : (hostPort.find(':') == std::string::npos ? hostPort + ":80" : hostPort);
    // The split is at the last colon, so localhost:9000 connects to host localhost on port 9000.
    const size_t colon = connect.rfind(':');
    httplib::Client client(connect.substr(0, colon), std::atoi(connect.substr(colon + 1).c_str()));
    client.set_connection_timeout(kWebPagesTimeoutSeconds);
    client.set_read_timeout(kWebPagesTimeoutSeconds);
    // The Host header keeps the address's own host and port even when the connection goes
    // elsewhere.
    const httplib::Headers headers{{"Host", hostPort}};
    // Any method other than POST is sent as a GET; a POST sends the body form-encoded.
    auto result = request.method == "POST"
                      ? client.Post(target, headers, request.body, "application/x-www-form-urlencoded")
                      : client.Get(target, headers);
    if (!result) return "";
    *status = result->status;
    return result->body;
}

void WebPages::install() {
    platform::WebView::setRequestProvider([](const platform::WebRequest& request) {
        platform::WebView::Page page;
        int status = 0;
        page.html = fetch(request, &status);
        // As a browser does, a page that says no is still shown; only no page at all fails.
        if (status == 0 || ((status < 200 || status >= 300) && page.html.empty())) {
            page.html.clear();
            page.error = platform::WebError{platform::WebError::kCannotFindHost,
                                            status == 0 ? "A server with the specified hostname could not be found."
                                                        : "The server answered " + std::to_string(status) + "."};
        }
        return page;
    });
}

}  // namespace quorvi
