#pragma once

#include <string>

namespace quorvi {

// A customer's phone number as others may see it: the first three characters, "***", then the
// number from its eighth character on ("138***5678").
class PhoneMask {
  public:
    static std::string masked(const std::string& phone);
    // A reviewer's name as shown to other customers: a name that is a phone number (seven or more
    // digits, as a login name stands in for a missing nickname) is masked, any other is kept.
    static std::string reviewerName(const std::string& name);
};

}  // namespace quorvi
