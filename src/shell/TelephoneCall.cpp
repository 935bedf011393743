#include "shell/TelephoneCall.h"

#include <cstdio>

#include "platform/foundation/Device.h"
#include "platform/ui/Application.h"

namespace quorvi {

std::optional<std::string> TelephoneCall::telephoneURL(const std::string& number) {
    std::string url = "tel://";
    bool digits = false;
    for (unsigned char c : number) {
        if (c >= '0' && c <= '9') {
            digits = true;
            url += static_cast<char>(c);
        } else if (c == '+' || c == '-' || c == '*' || c == ',' || c == '.') {
            url += static_cast<char>(c);
        } else {
            char encoded[4];
            // Each other byte becomes '%' and two upper-case hex digits, which with the terminator
            // exactly fill the four-byte buffer: a space (0x20) becomes "%20".
            std::snprintf(encoded, sizeof encoded, "%%%02X", c);
            url += encoded;
        }
    }
    if (!digits) return std::nullopt;
    return url;
}

bool TelephoneCall::deviceCanCall() {
    const std::string model = platform::Device::current().model();
    return model != "iPod touch" && model != "iPad" && model != "iPhone Simulator";
}

bool TelephoneCall::dial(const std::string& number) {
    auto url = telephoneURL(number);
    if (!url) return false;
    return platform::Application::sharedApplication().openURL(*url);
}

}  // namespace quorvi
