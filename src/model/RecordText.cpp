/*
 * Text helpers for records: splitting texts and offer names, zero-filling codes by UTF-16 length,
 * strictly parsing the services' date text into a clock time, and forming console lines. The date
 * parser reads fixed fields one by one and checks the calendar before converting to seconds.
 */
#include "model/RecordText.h"

#include "platform/foundation/Utf16.h"

#include <ctime>

#include "model/RecordReader.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/TimeZone.h"

namespace quorvi {

std::vector<std::string> componentsSeparatedByString(const std::string& text, std::string_view separator) {
    std::vector<std::string> parts;
    if (separator.empty()) {
        parts.push_back(text);
        return parts;
    }
    size_t start = 0;
    while (true) {
        const size_t found = text.find(separator, start);
        if (found == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        // Adjacent or trailing separators give empty parts: "a】】b】" splits into "a", "", "b", "".
        parts.push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
}

OfferName splitOfferName(const std::string& name) {
    const std::vector<std::string> parts = componentsSeparatedByString(name, "】");
    OfferName split;
    split.partCount = parts.size();
    if (parts.size() >= 2) {
        split.merchant = parts[0] + "】";
        // A name ending in "】" gets an empty offer, not nothing. "【Shop】Cut" gives "【Shop】" and
        // "Cut" with partCount 2.
        split.offer = parts[1];
    } else {
        split.merchant = name;
    }
    return split;
}

std::string zeroFilled(const std::string& text, size_t length) {
    // "42" filled to 5 gives "00042"; a text already that long or longer is returned unchanged.
    const size_t units = platform::Utf16::length(text);
    if (units >= length) return text;
    return std::string(length - units, '0') + text;
}

namespace {

// Reads between `minDigits` and `maxDigits` decimal digits at `pos`.
bool readNumber(std::string_view text, size_t& pos, size_t minDigits, size_t maxDigits, int& value) {
    size_t digits = 0;
    value = 0;
    while (pos < text.size() && digits < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++digits;
    }
    // Digits past maxDigits are left for the next reader, which then fails on them, so a
    // five-digit year is rejected.
    return digits >= minDigits;
}

bool readSeparator(std::string_view text, size_t& pos, char separator) {
    if (pos >= text.size() || text[pos] != separator) return false;
    ++pos;
    return true;
}

int daysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

}  // namespace

std::optional<Date> dateFromServiceText(std::string_view text) {
    size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // Every field must match in order and nothing may follow, so a trailing "Z" or missing seconds
    // gives nothing. The year takes exactly four digits; the other fields take one or two.
    const bool matched = readNumber(text, pos, 4, 4, year) && readSeparator(text, pos, '-') &&
                         readNumber(text, pos, 1, 2, month) && readSeparator(text, pos, '-') &&
                         readNumber(text, pos, 1, 2, day) && readSeparator(text, pos, ' ') &&
                         readNumber(text, pos, 1, 2, hour) && readSeparator(text, pos, ':') &&
                         readNumber(text, pos, 1, 2, minute) && readSeparator(text, pos, ':') &&
                         readNumber(text, pos, 1, 2, second) && pos == text.size();
    // The month range is checked before daysInMonth, whose table needs a month from 1 to 12. Day
    // 30 of month 2 fails in any year, and hours need no lower check since digits never read
    // negative.
    if (!matched || year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    const double seconds = platform::TimeZone::date(year, month, day, hour, minute, second);
    // The clock reaches the years 1678 to 2261: a later date (the 9999 of an offer that
    // never ends) is its last moment, an earlier one no date.
    constexpr double reach =
        static_cast<double>(std::chrono::duration_cast<std::chrono::seconds>(Date::duration::max()).count());
    if (seconds >= reach) return Date::max();
    if (seconds <= -reach) return std::nullopt;
    return std::chrono::system_clock::from_time_t(static_cast<std::time_t>(seconds));
}

std::string consoleText(const std::optional<std::string>& text) {
    return text ? *text : "(null)";
}

std::string consoleJson(const platform::Json& value) {
    // dump recurses once per level, hence the depth check. The replace handler substitutes invalid
    // UTF-8 instead of throwing, and the indent of -1 keeps the output on one line.
    if (nestsDeeperThan(value, 256)) return "(nested too deep to show)";
    return value.dump(-1, ' ', false, platform::Json::error_handler_t::replace);
}

void recordLog(const char* function, int line, const std::string& message) {
    // The message goes through "%s", so any '%' in it is printed as it is rather than read as a
    // format directive.
    platform::Log::format(function, line, "%s", message.c_str());
}

}  // namespace quorvi
