#pragma once

#include <string>
#include <vector>

namespace platform {

// The platform's phone-number data detector: finds phone numbers anywhere in free
// text, read with the numbering plan of a region (ISO 3166 code such as "CN").
class PhoneNumberDetector {
  public:
    struct Match {
        size_t start = 0;  // byte offset in the searched text
        std::string text;  // the number as it appears in the text
        std::string e164;  // the number in international form, e.g. "+8613812345678"
    };

    explicit PhoneNumberDetector(std::string regionCode);

    std::vector<Match> matchesInString(const std::string& text) const;

    const std::string& regionCode() const { return regionCode_; }

  private:
    std::string regionCode_;
};

}  // namespace platform
