#pragma once

#include <optional>
#include <string>

namespace quorvi {

// Dialling a shop's number: the "tel://" address the system opens, and which devices can call.
class TelephoneCall {
  public:
    // "tel://" and the number with everything but digits and "+-*,." percent-encoded; none when the
    // number holds no digit, so nothing undialable is opened.
    static std::optional<std::string> telephoneURL(const std::string& number);
    // Devices without a telephone: "iPod touch", "iPad" and "iPhone Simulator".
    static bool deviceCanCall();
    // Opens the number's address; false when there is nothing to dial.
    static bool dial(const std::string& number);
};

}  // namespace quorvi
