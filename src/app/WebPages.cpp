#include "app/WebPages.h"

#include <httplib.h>

#include <cstdlib>

#include "platform/ui/WebView.h"

namespace quorvi {

namespace {

constexpr time_t kWebPagesTimeoutSeconds = 10;

}  // namespace

std::string WebPages::fetch(const std::string& address, int* status) {
    *status = 0;
    const std::string scheme = "http://";
    if (address.compare(0, scheme.size(), scheme) != 0) return "";
    const std::string rest = address.substr(scheme.size());
    const size_t slash = rest.find('/');
    const std::string hostPort = rest.substr(0, slash);
    std::string target = slash == std::string::npos ? "/" : rest.substr(slash);
    if (const size_t hash = target.find('#'); hash != std::string::npos) target.erase(hash);
    const char* routed = std::getenv("QUORVI_CONNECT_TO");
    const std::string connect = routed && *routed ? routed : (hostPort.find(':') == std::string::npos ? hostPort + ":80" : hostPort);
    const size_t colon = connect.rfind(':');
    httplib::Client client(connect.substr(0, colon), std::atoi(connect.substr(colon + 1).c_str()));
    client.set_connection_timeout(kWebPagesTimeoutSeconds);
    client.set_read_timeout(kWebPagesTimeoutSeconds);
    auto result = client.Get(target, httplib::Headers{{"Host", hostPort}});
    if (!result) return "";
    *status = result->status;
    return result->body;
}

void WebPages::install() {
    platform::WebView::setPageProvider([](const std::string& address) {
        platform::WebView::Page page;
        int status = 0;
        page.html = fetch(address, &status);
        if (status < 200 || status >= 300) {
            page.html.clear();
            page.error = platform::WebError{platform::WebError::kCannotFindHost,
                                            status == 0 ? "A server with the specified hostname could not be found."
                                                        : "The server answered " + std::to_string(status) + "."};
        }
        return page;
    });
}

}  // namespace quorvi
