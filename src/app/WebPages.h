#pragma once

#include <string>

namespace quorvi {

// Where the console's web views get their pages: a plain GET of the address, sent (as the service
// requests are) to QUORVI_CONNECT_TO when it is set, keeping the address's host in the Host header.
class WebPages {
  public:
    // Makes this the page provider of every web view.
    static void install();
    // The page of an http address; a load error when the server cannot be reached or says no.
    static std::string fetch(const std::string& address, int* status);
};

}  // namespace quorvi
