#pragma once

#include "platform/foundation/JsonFwd.h"

namespace quorvi {

class ChooseTypeViewController;

// A cinema order on the payment screen: the film's lines and the seat lock's countdown, one
// second a tick, ending in the timeout alert once the lock has run out.
class FilmOrderCountdown {
  public:
    // The film, seats, time and hall of the order's answer; a lock still running starts the countdown.
    static void showFilmOrder(ChooseTypeViewController& screen, const platform::Json& answer);
    // One second less; stops once the order is paid or the screen has left the stack.
    static void tick(ChooseTypeViewController& screen);
    static void stop(ChooseTypeViewController& screen);
    // Unless paid or gone: "支付超时,该订单已失效,请重新选座购买".
    static void showTimeoutAlert(ChooseTypeViewController& screen);
    static bool inNavigationStack(const ChooseTypeViewController& screen);
};

}  // namespace quorvi
