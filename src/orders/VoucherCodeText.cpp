/*
 * Splits a voucher code at its "-" and maps a voucher's state to a caption and colour, each by
 * channel. Every method is static and keeps no state.
 */
#include "orders/VoucherCodeText.h"

#include <vector>

#include "model/RecordText.h"

using namespace platform;

namespace quorvi {

namespace {

constexpr int kVoucherUnused = 1;
constexpr int kVoucherExpired = 2;
constexpr int kVoucherUsed = 32;

}  // namespace

VoucherCodeText::Parts VoucherCodeText::parts(int channelid, const std::string& code) {
    const size_t dash = code.find('-');
    // A code without "-" is all number and has no password, whatever the channel.
    if (dash == std::string::npos) return {code, std::nullopt};
    Parts parts{code.substr(0, dash), std::nullopt};
    // 3001 keeps everything after the first dash, so "123-ab-cd" gives password "ab-cd". 3004
    // takes only the second piece, "ab".
    if (channelid == kPasswordChannel) parts.password = code.substr(dash + 1);
    if (channelid == kCinemaChannel) parts.password = componentsSeparatedByString(code, "-")[1];
    return parts;
}

std::optional<std::pair<std::string, std::string>> VoucherCodeText::firstTwoParts(const std::string& code) {
    const std::vector<std::string> pieces = componentsSeparatedByString(code, "-");
    // "123" alone yields nothing, while "123-ab-cd" yields "123" and "ab".
    if (pieces.size() < 2) return std::nullopt;
    return std::make_pair(pieces[0], pieces[1]);
}

std::optional<VoucherCodeText::State> VoucherCodeText::stateText(int channelid, int couponStatus) {
    switch (couponStatus) {
        case kVoucherUnused:
            return State{"未使用", channelid == kPasswordChannel ? Color::green() : Color::blue()};
        case kVoucherExpired:
            return State{"已过期", Color::gray()};
        case kVoucherUsed:
            // A used cinema ticket shows no state.
            if (channelid == kCinemaChannel) return std::nullopt;
            return State{"已使用", Color::gray()};
        default:
            return std::nullopt;
    }
}

}  // namespace quorvi
