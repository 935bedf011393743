#pragma once

#include <string>

namespace platform {
struct WebRequest;
}

namespace quorvi {

// Where the console's web views get their pages: a GET of the address, or the POST of a form,
// sent (as the service requests are) to QUORVI_CONNECT_TO when it is set, keeping the address's
// host in the Host header.
class WebPages {
  public:
    // Makes this the page provider of every web view.
    static void install();
    // The page of an http address; a load error when the server cannot be reached or says no.
    static std::string fetch(const std::string& address, int* status);
    // The same for any request: a POST sends the form's fields as its body.
    static std::string fetch(const platform::WebRequest& request, int* status);
};

}  // namespace quorvi
