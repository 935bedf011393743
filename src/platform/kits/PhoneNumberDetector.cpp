/*
 * Finds every valid phone number in a UTF-8 text with libphonenumber. Numbers written without a
 * country code are read by the detector's region. Each match reports its position, its text as
 * written and its E.164 form.
 */
#include "platform/kits/PhoneNumberDetector.h"

#include <phonenumbers/phonenumber.pb.h>
#include <phonenumbers/phonenumbermatch.h>
#include <phonenumbers/phonenumbermatcher.h>
#include <phonenumbers/phonenumberutil.h>

#include <climits>

namespace platform {

using i18n::phonenumbers::PhoneNumberMatch;
using i18n::phonenumbers::PhoneNumberMatcher;
using i18n::phonenumbers::PhoneNumberUtil;

PhoneNumberDetector::PhoneNumberDetector(std::string regionCode) : regionCode_(std::move(regionCode)) {}

std::vector<PhoneNumberDetector::Match> PhoneNumberDetector::matchesInString(const std::string& text) const {
    std::vector<Match> matches;
    if (text.empty()) return matches;
    const PhoneNumberUtil& util = *PhoneNumberUtil::GetInstance();
    // VALID keeps only numbers that are valid for their region, and INT_MAX puts no limit on the
    // tries.
    PhoneNumberMatcher matcher(util, text, regionCode_, PhoneNumberMatcher::VALID, INT_MAX);
    PhoneNumberMatch found;
    while (matcher.HasNext() && matcher.Next(&found)) {
        Match match;
        match.start = static_cast<size_t>(found.start());
        match.text = found.raw_string();
        util.Format(found.number(), PhoneNumberUtil::E164, &match.e164);
        matches.push_back(std::move(match));
    }
    return matches;
}

}  // namespace platform
