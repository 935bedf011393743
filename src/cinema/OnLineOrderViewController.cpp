/*
 * Hosts a showtime's seat page in a web view and turns the page's bridge links into an order.
 * shouldStartLoadWithRequest checks each navigation: a close link goes back, and a clicked lock
 * link starts lockSeats, which posts "lockseat" with the link's pairs. lockAnswered then checks
 * the answer and stores its code, product and count, loadProductDetail fetches the ticket product,
 * createOrder makes the order, and doAfterSubmitOrderSuccess pushes the payment screen. The
 * ordering_ flag is set at the lock and cleared at every stop and when the order is made, so only
 * one confirmation runs the chain at a time. The loading overlay goes up at the lock and comes
 * down on each way out.
 */
#include "cinema/OnLineOrderViewController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cinema/SeatOrderBridge.h"
#include "model/GroupPurchaseDetailInfo.h"
#include "model/LoginInfo.h"
#include "model/PlayInfo.h"
#include "model/RecordReader.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/WebView.h"
#include "service/APIClient.h"
#include "service/CoordinateText.h"
#include "service/LoginSession.h"
#include "service/SeatPageHosts.h"
#include "service/TTLocationService.h"
#include "shell/AppDelegate.h"
#include "shell/ScreenRequest.h"
#include "shell/StatusBar.h"
#include "shell/routes/ChooseTypeRoute.h"

using namespace platform;

namespace quorvi {

namespace {

// A lock answer's order code names a lock unless it is missing, empty, zero or neither text nor number:
// the cinema's codes may hold letters ("L5501"), and the code goes on to the order as it came.
bool seatLockCode(const Json& code) {
    // A text code names a lock when it holds any character other than '0': "" and "000" do not,
    // while "L5501" and "05" do.
    if (code.is_string()) {
        const std::string& text = code.get_ref<const std::string&>();
        return text.find_first_not_of('0') != std::string::npos;
    }
    // Unsigned is tried before signed, so a large unsigned code is read as unsigned long long and
    // not forced into long long.
    if (code.is_number_unsigned()) return code.get<unsigned long long>() != 0;
    if (code.is_number_integer()) return code.get<long long>() != 0;
    // A float code counts only when it is non-zero, so 0.0 names no lock. Booleans, null, arrays
    // and objects all fall through to false.
    if (code.is_number_float()) return code.get<double>() != 0;
    return false;
}

// The logged-in customer's number as the order requests send it.
std::string seatPhone() {
    auto login = AppDelegate::currentLogin();
    // With no login, or a login without a number, the order requests send an empty string.
    return login ? login->phonenum.value_or("") : "";
}

}  // namespace

void OnLineOrderViewController::bindings(LayoutBindings& b) {
    // Adds this screen's two outlets and its test: action to the base bindings. The layout at the
    // end of the file binds the same outlet names.
    BaseViewController::bindings(b);
    b.outlet("webView", &OnLineOrderViewController::webView)
        .outlet("navBgView", &OnLineOrderViewController::navBgView)
        .action("test:", &OnLineOrderViewController::test);
}

std::string OnLineOrderViewController::seatPageAddress(const std::string& playId) {
    return "http://" + std::string(deployment::kSeatPageHost) + "/moviewap/" + "?play_id=" + playId;
}

void OnLineOrderViewController::viewDidLoad() {
    fitBarBelowStatusBar(navBgView.get());
    BaseViewController::viewDidLoad();
    // Without a bound web view nothing loads. With no playId, the page is still requested, with an
    // empty play_id.
    if (!webView) return;
    webView->setDelegate(sharedAs<WebViewDelegate>());
    webView->loadRequest(WebRequest{seatPageAddress(playId.value_or(""))});
}

// ---- the page

bool OnLineOrderViewController::shouldStartLoadWithRequest(WebView&, const WebRequest& request,
                                                           WebViewNavigationType navigationType) {
    const std::string& address = request.url;
    // The close link is checked before the navigation type, so it leaves the page however it was
    // reached, even by a redirect or a script. Lock links act only when the user clicks them.
    if (SeatOrderBridge::isCloseLink(address)) {
        backAction();
        return false;
    }
    // Any navigation that is not a click, such as the first load or a redirect, goes ahead
    // untouched, even to a bridge address.
    if (navigationType != WebViewNavigationType::LinkClicked) return true;
    // A clicked bridge link is never loaded: its pairs become a seat lock instead.
    if (auto prefix = SeatOrderBridge::prefixOf(address)) {
        lockSeats(address, *prefix);
        return false;
    }
    // Other clicked links load inside the page and are only logged.
    QLOG("seat page link %s", address.c_str());
    return true;
}

void OnLineOrderViewController::webViewDidStartLoad(WebView&) {
    // Each page load puts up the loading overlay, and finishing or failing takes it down. A page
    // load during a lock can therefore also take down the lock's overlay.
    showLoadingViewWithMessage(std::nullopt);
}

void OnLineOrderViewController::webViewDidFinishLoad(WebView&) {
    hideLoadingView();
}

void OnLineOrderViewController::didFailLoadWithError(WebView&, const WebError&) {
    // The page could not be had: the overlay its load put up goes, the user may go back.
    hideLoadingView();
}

void OnLineOrderViewController::test(Button&) {
    // Runs the payment step at once with whatever orderId, lock values and product the screen
    // holds, without the lock or order requests.
    doAfterSubmitOrderSuccess();
}

// ---- the order sequence

void OnLineOrderViewController::lockSeats(const std::string& address, const std::string& prefix) {
    // One confirmation makes one lock and one order: a second one waits for the first's answer.
    if (ordering_) {
        QLOG("seats confirmed again while ordering: ignored");
        return;
    }
    // Set before any request goes out. Every failing path below clears it, and so does a made
    // order.
    ordering_ = true;
    showLoadingViewWithMessage(std::nullopt);
    // The link's pairs are merged into params, which lives as long as the screen. A later lock
    // overwrites the names it repeats and keeps the ones it does not. Example: the tail
    // "seat=3&show=9" sets params["seat"] to "3" and params["show"] to "9", both as text.
    for (const auto& [name, value] : SeatOrderBridge::pairsOf(SeatOrderBridge::tailOf(address, prefix)))
        params[name] = value;
    // Each callback holds a strong reference, so the screen stays alive until the lock answers,
    // even if it has been popped.
    auto self = sharedAs<OnLineOrderViewController>();
    APIClient::sharedClient().postAction(
        "lockseat", params,
        [self](const APIOperation&, const std::optional<Json>& answer) {
            // A missing answer is passed on as null Json, so lockAnswered finds no result in it.
            self->lockAnswered(answer.value_or(Json()));
        },
        [self](const APIOperation&, const APIError& error) {
            // A failed post ends the sequence with only a log line, and the user may confirm the
            // seats again.
            self->hideLoadingView();
            self->endOrdering();
            QLOG("lockseat failed: %s", error.description.c_str());
        });
}

void OnLineOrderViewController::lockAnswered(const Json& answer) {
    // The lock's own rule: "result" read as an integer, so "true" is a refusal.
    const Json* result = answer.is_object() ? valueForKeyNotNull(answer, "result") : nullptr;
    if (intValue(result) == 0) {
        // On a refusal the flag is cleared and kLockRefused is shown. The page is then left after
        // kRefusedLockBackDelay, 1 second.
        endOrdering();
        showToast(kLockRefused);
        auto self = sharedAs<OnLineOrderViewController>();
        // The delayed back holds only a weak reference, so a screen released in the meantime is
        // neither kept alive nor acted on.
        RunLoop::main().performAfterDelay(self, kRefusedLockBackDelay, [weak = std::weak_ptr(self)] {
            if (auto screen = weak.lock()) screen->backAction();
        });
        return;
    }
    // These three are stored as Json, and createOrder sends them back unchanged, so the lock and
    // the order name the same code, product and count.
    ticketslockOrderId = readPlain(answer, "orderid");
    qlxproductid = readPlain(answer, "qlxproductid");
    seatcount = readPlain(answer, "seatcount");
    // Without all three, with a lock code that names no lock, or with a seat count or price no
    // order can hold, no order is made: say so rather than leave the overlay up, or sell tickets
    // with no seats behind them.
    if (!seatLockCode(ticketslockOrderId) || qlxproductid.is_null() || !lockedSeats() || !seatFen()) {
        hideLoadingView();
        endOrdering();
        showToast(kLockRefused);
        return;
    }
    // The overlay from lockSeats stays up through the product request.
    loadProductDetail();
}

void OnLineOrderViewController::loadProductDetail() {
    const Location here = TTLocationService::sharedService()->location();
    Json parameters = Json::object();
    // If qlxproductid has no text value, an empty product id is sent.
    parameters["productid"] = textValue(&qlxproductid).value_or("");
    parameters["longitude"] = formatCoordinate(here.longitude);
    parameters["latitude"] = formatCoordinate(here.latitude);
    auto self = sharedAs<OnLineOrderViewController>();
    // ScreenRequest ends in one of three callbacks: an accepted answer, a refusal by the answer's
    // response state (shown as a toast with kProductRefused), or a failure that shows nothing.
    ScreenRequest::send(
        *this, "GetProductDetail", parameters,
        ScreenRequest::Style{.overlayText = std::nullopt,
                             .rule = AnswerRule::ResponseState,
                             .refusal = ScreenRequest::RefusalNotice::Toast,
                             .refusalText = kProductRefused,
                             .failure = ScreenRequest::FailureNotice::None},
        [self](const Json& answer) {
            self->hideLoadingView();
            // The product detail is kept for the payment screen before the order is made.
            self->detailInfo = GroupPurchaseDetailInfo::groupPurchaseDetailInfoWithDic(answer);
            self->createOrder();
        },
        // The lock stays: the user may confirm the seats again.
        [self](const Json&) {
            self->hideLoadingView();
            self->endOrdering();
        },
        [self] {
            self->hideLoadingView();
            self->createOrder();
        });
}

void OnLineOrderViewController::createOrder() {
    Json parameters = Json::object();
    parameters["msisdn"] = seatPhone();
    parameters["customerid"] = LoginSession::customerIdText();
    // isonline is sent as the text "true", not as a Json boolean.
    parameters["isonline"] = "true";
    parameters["movieorderid"] = ticketslockOrderId;
    parameters["productid"] = qlxproductid;
    parameters["count"] = seatcount;
    auto self = sharedAs<OnLineOrderViewController>();
    // One handler serves both a refused answer and an accepted answer without an order id. It
    // shows the answer's notice if that is non-empty, and otherwise kNetworkTrouble.
    auto refused = [self](const Json& answer) {
        self->endOrdering();
        const std::optional<std::string> notice =
            answer.is_object() ? readText(answer, "notice") : std::optional<std::string>();
        self->showToast(notice && !notice->empty() ? *notice : kNetworkTrouble);
    };
    // Here a refusal shows its own notice and a failure is shown with kNetworkTrouble, the
    // opposite of the product request's style.
    ScreenRequest::send(*this, "CreateOrder", parameters,
                        ScreenRequest::Style{.overlayText = std::nullopt,
                                             .rule = AnswerRule::ResponseState,
                                             .refusal = ScreenRequest::RefusalNotice::None,
                                             .failure = ScreenRequest::FailureNotice::Toast,
                                             .failureText = kNetworkTrouble},
                        [self, refused](const Json& answer) {
                            const int id = readInt(answer, "orderid");
                            // An acceptance without an order to pay is no order.
                            if (id == 0) return refused(answer);
                            // Stored before the handoff, so the payment route and the log line for
                            // a page already left both see it.
                            self->orderId = id;
                            self->endOrdering();
                            self->doAfterSubmitOrderSuccess();
                        },
                        refused, [self] {
                            self->hideLoadingView();
                            self->endOrdering();
                        });
}

std::optional<int> OnLineOrderViewController::lockedSeats() const {
    const int count = intValue(&seatcount);
    // Example: a count of 2 gives 2, while 0, a negative count or 101 gives none.
    if (count < 1 || count > kMostSeats) return std::nullopt;
    return count;
}

std::optional<Fen> OnLineOrderViewController::seatFen() const {
    const double yuan = doubleValueOfText(price.value_or(""));
    // A yuan value that is not finite gives none before any conversion.
    if (!std::isfinite(yuan)) return std::nullopt;
    // The clamp keeps the value handed to fenOf between -1 and 1e9 yuan, and the fen bounds below
    // then decide the result.
    const Fen fen = PayMoney::fenOf(std::clamp(yuan, -1.0, 1e9));
    if (fen < 1 || fen > kMostSeatFen) return std::nullopt;
    return fen;
}

void OnLineOrderViewController::endOrdering() {
    ordering_ = false;
}

void OnLineOrderViewController::doAfterSubmitOrderSuccess() {
    auto navigation = AppDelegate::outerContainer();
    // The user left the page while the order was made: it waits in the unpaid orders instead of
    // covering the screen the user went to.
    if (!navigation || !isVisible()) {
        QLOG("order %d made after the seat page was left", orderId);
        return;
    }
    // lockAnswered already refused counts outside 1..kMostSeats, so 0 appears here only when test
    // reaches this step without a lock.
    const int count = lockedSeats().value_or(0);
    // Example: buypoint "30" with 2 seats gives scoreValue 30 and scoreSumValue 60. Without info
    // both are 0.
    const int buypoint = info ? intValueOfText(info->buypoint.value_or("")) : 0;
    // Every ticket may go on the phone bill; without the product there is nothing to price it from.
    if (detailInfo) detailInfo->allowPhoneFeePay = 1;
    // isCostPay is 2 with a product and 0 without. totalFen is one seat's fen times the count, for
    // example 3550 × 2 = 7100, or 0 when the price fell outside its bounds.
    auto payment = Route<ChooseTypeRoute>::make({.layout = kPaymentLayout,
                                                 .orderId = orderId,
                                                 .count = count,
                                                 .phonenum = seatPhone(),
                                                 .detailInfo = detailInfo,
                                                 .productName = info ? info->moviename : std::nullopt,
                                                 .isCostPay = detailInfo ? 2 : 0,
                                                 .payType = 2,
                                                 .scoreValue = static_cast<float>(buypoint),
                                                 .scoreSumValue = static_cast<float>(buypoint * count),
                                                 .flag = std::string(ChooseTypeRoute::kFilm),
                                                 .totalFen = seatFen().value_or(0) * count});
    // When the route builds no screen, nothing is pushed and the seat page stays.
    if (!payment) return;
    navigation->pushViewController(payment, true);
}

// The bar with its back button over the page.
PLATFORM_LAYOUT(OnLineOrderViewController, "OnLineOrderViewController", b) {
    // A fixed 320×568 frame: a 44-point orange bar on top and the web view filling the 524 points
    // below it.
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::white());
    auto bar = std::make_shared<View>(Rect{0, 0, 320, 44});
    bar->setBackgroundColor(Color::orange());
    auto back = std::make_shared<Button>(Rect{0, 0, 44, 44});
    back->setImage(Image::named("back_btn.png"));
    auto title = std::make_shared<Label>(Rect{60, 0, 200, 44});
    title->setText("在线选座");
    title->setTextAlignment(TextAlignment::Center);
    title->setFont(Font::boldSystemFont(18));
    title->setTextColor(Color::white());
    bar->addSubview(back);
    bar->addSubview(title);
    auto web = std::make_shared<WebView>(Rect{0, 44, 320, 524});
    web->setScalesPageToFit(true);
    root->addSubview(web);
    // The bar is added after the web view so it is drawn above it.
    root->addSubview(bar);
    b.outlet("view", root);
    b.outlet("navBgView", bar);
    b.outlet("webView", web);
    // The back button runs backAction:, the same step that the close link and a refused lock take.
    b.action(back, "backAction:");
}

}  // namespace quorvi
