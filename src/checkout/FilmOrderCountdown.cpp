/*
 * Fills the film lines of a cinema order and runs the seat-lock countdown on the payment screen.
 * The countdown's state lives on the screen: `remainTime` holds the seconds left and `countdown_`
 * holds the repeating timer. `showFilmOrder` seeds both, then each timer fire goes through the
 * screen's `changeRemainTimePay`. `tick`, `stop` and `showTimeoutAlert` first check whether the
 * order is paid or the screen has left the navigation stack.
 */
#include "checkout/FilmOrderCountdown.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "checkout/ChooseTypeViewController.h"
#include "model/RecordReader.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Timer.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "service/NSDateEx.h"
#include "service/WallClock.h"

using namespace platform;

namespace quorvi {

namespace {

std::string filmTwoDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}  // namespace

void FilmOrderCountdown::showFilmOrder(ChooseTypeViewController& screen, const Json& answer) {
    const Json* infos = valueForKeyNotNull(answer, "ordermovieinfos");
    // An answer with no usable first film entry returns here, so the labels keep their old text
    // and no countdown starts.
    if (!infos || !infos->is_array() || infos->empty() || !(*infos)[0].is_object()) return;
    const Json& film = (*infos)[0];
    screen.film_NameLabel->setText(readText(film, "moviename").value_or(""));
    screen.film_SeatsLabel->setText(readText(film, "seatinfo").value_or(""));
    screen.film_TimeLabel->setText(readText(film, "playtime").value_or(""));
    screen.film_HallLabel->setText(readText(film, "hallname").value_or(""));
    if (screen.scoreSumValue > 0)
        screen.film_TotalFeeLabel->setText(PayMoney::twoDecimals(screen.core.dueFen) + "元 或 " +
                                           filmTwoDecimals(screen.scoreSumValue));

    // Seconds left are 945 minus the whole seconds since the lock, e.g. locked 100 s ago gives
    // 845, locked 30 s ago gives 915.
    const std::optional<double> locked = NSDateEx::dateFromString(readText(film, "locktime").value_or(""));
    // A lock time that cannot be read cannot be paid against.
    screen.remainTime =
        locked ? ChooseTypeViewController::kLockWindow - std::trunc(WallClock::now() + 0.01 - *locked) : 0;
    if (screen.remainTime <= 0) {
        showTimeoutAlert(screen);
        return;
    }
    // The platform's window is 900 s; the lock time may run ahead of the phone's clock.
    screen.remainTime = std::min<double>(screen.remainTime, ChooseTypeViewController::kPayWindow);
    screen.showAlertWithTitle(PaymentCore::kTitle, "选座票购买后无法退换,请仔细核对购票信息");
    // The timer holds only a weak reference, so it does not keep the screen alive; the old timer
    // is stopped first so only one timer ticks.
    std::weak_ptr<ChooseTypeViewController> weakSelf = screen.sharedAs<ChooseTypeViewController>();
    stop(screen);
    screen.countdown_ = Timer::scheduledTimer(1.0, true, weakSelf, [weakSelf](Timer&) {
        if (auto self = weakSelf.lock()) self->changeRemainTimePay();
    });
    // Runs the first step at once instead of waiting a full second for the label.
    screen.changeRemainTimePay();
}

void FilmOrderCountdown::tick(ChooseTypeViewController& screen) {
    if (!inNavigationStack(screen) || screen.core.paid()) {
        stop(screen);
        return;
    }
    // `remainTime` starts as a whole number, so `left` is exact, e.g. 125 shows "2 : 05".
    screen.remainTime -= 1;
    const int left = static_cast<int>(screen.remainTime);
    if (left <= 0) {
        stop(screen);
        // Only the tick that reaches exactly zero raises the alert.
        if (left == 0) showTimeoutAlert(screen);
        return;
    }
    char text[64];
    std::snprintf(text, sizeof text, "剩余支付时间 %d : %.2d", left / 60, left % 60);
    screen.film_LockTimeLabel->setText(text);
}

void FilmOrderCountdown::stop(ChooseTypeViewController& screen) {
    if (screen.countdown_) screen.countdown_->invalidate();
    screen.countdown_.reset();
}

void FilmOrderCountdown::showTimeoutAlert(ChooseTypeViewController& screen) {
    if (!inNavigationStack(screen) || screen.core.paid()) return;
    auto alert = std::make_shared<AlertView>(std::string(PaymentCore::kTitle),
                                             std::string(ChooseTypeViewController::kTimeoutMessage),
                                             screen.sharedAs<ChooseTypeViewController>(), "确定");
    // The tag lets `clickedButtonAtIndex` tell this alert apart from the screen's other alerts.
    alert->setTag(ChooseTypeViewController::kTimeoutTag);
    alert->show();
}

bool FilmOrderCountdown::inNavigationStack(const ChooseTypeViewController& screen) {
    auto navigation = screen.navigationController();
    if (!navigation) return false;
    const auto& stack = navigation->viewControllers();
    // Matches on the screen's own shared pointer, so a popped screen is not found even if it is
    // still alive.
    return std::find(stack.begin(), stack.end(), screen.shared_from_this()) != stack.end();
}

}  // namespace quorvi
