#include "model/PhoneMask.h"

#include <vector>

#include "platform/foundation/Utf16.h"

namespace quorvi {

// A number too short to mask (under seven characters) shows its first characters and the stars.
std::string PhoneMask::masked(const std::string& phone) {
    const std::vector<std::string> characters = platform::Utf16::characters(phone);
    std::string masked;
    for (size_t i = 0; i < characters.size() && i < 3; ++i) masked += characters[i];
    masked += "***";
    for (size_t i = 7; i < characters.size(); ++i) masked += characters[i];
    return masked;
}

std::string PhoneMask::reviewerName(const std::string& name) {
    if (name.size() < 7) return name;
    for (char c : name)
        if (c < '0' || c > '9') return name;
    return masked(name);
}

}  // namespace quorvi
