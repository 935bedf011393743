#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/ui/Color.h"

namespace quorvi {

// How a voucher's code and state read wherever an order shows its vouchers (the voucher row, the
// deal order detail, the reservation detail). A channel-3001 code is a number, a "-" and a
// password; a cinema ticket's (3004) password is its second part; any other code is a number.
class VoucherCodeText {
  public:
    static constexpr int kPasswordChannel = 3001;
    static constexpr int kCinemaChannel = 3004;

    // The number before the first "-" (the whole code without one) and, for the channels that
    // carry one, the password: all after the first "-" for 3001, the second part for a ticket.
    struct Parts {
        std::string number;
        std::optional<std::string> password;
    };
    static Parts parts(int channelid, const std::string& code);
    // The first two parts of a code split at "-"; none when it holds no "-".
    static std::optional<std::pair<std::string, std::string>> firstTwoParts(const std::string& code);

    // The state caption and its colour: 1 "未使用" (green for 3001, else blue), 2 "已过期",
    // 32 "已使用" but for a ticket; none for a state the channel does not show.
    struct State {
        std::string text;
        platform::Color color;
    };
    static std::optional<State> stateText(int channelid, int couponStatus);
};

}  // namespace quorvi
