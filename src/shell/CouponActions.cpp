#include "shell/CouponActions.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "model/CouponDetail.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Log.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Window.h"
#include "service/LoginSession.h"
#include "shell/AppDelegate.h"
#include "shell/BaseViewController.h"
#include "shell/FavouriteRequest.h"
#include "shell/LoginPrompt.h"
#include "shell/ScreenRequest.h"
#include "shell/routes/ShareRoute.h"

using namespace platform;

namespace quorvi {

namespace {

// The order id may come as a string or a number; a missing field or any other type gives "0". For
// example, {"orderid": 42} gives "42".
std::string readOrderId(const Json& answer) {
    auto it = answer.find("orderid");
    if (it == answer.end()) return "0";
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number()) return std::to_string(it->get<long long>());
    return "0";
}

}  // namespace

bool CouponActions::ensureLogin() {
    return LoginPrompt::loggedInOrPresent();
}

void CouponActions::download(const std::shared_ptr<BaseViewController>& page, int couponId,
                             std::function<void(int orderId)> downloaded) {
    if (!ensureLogin()) return;
    Json parameters = Json::object();
    parameters["customerid"] = LoginSession::customerIdText();
    parameters["isonline"] = "true";
    parameters["productid"] = std::to_string(couponId);
    parameters["count"] = "1";
    ScreenRequest::send(*page, "CreateOrder", parameters,
                        ScreenRequest::Style{.overlayText = "加载中...",
                                             .rule = AnswerRule::ResponseState,
                                             .refusal = ScreenRequest::RefusalNotice::Alert,
                                             .failure = ScreenRequest::FailureNotice::Toast,
                                             .failureText = "网络不给力！"},
                        [downloaded = std::move(downloaded)](const Json& answer) {
                            // atoi turns a non-numeric string into 0, so downloaded receives 0
                            // whenever no usable id came back.
                            downloaded(std::atoi(readOrderId(answer).c_str()));
                        });
}

void CouponActions::loadFavoriteState(const std::shared_ptr<BaseViewController>& page, int couponId,
                                      const std::shared_ptr<Button>& favoritebtn) {
    if (!favoritebtn) return;
    // The button is disabled until the answer comes; a liked coupon stays disabled through
    // showLiked.
    favoritebtn->setEnabled(false);
    FavouriteRequest::loadLiked(couponId, "1", [page, favoritebtn](bool liked) {
        if (liked) return showLiked(*favoritebtn);
        favoritebtn->setTitle(std::string("喜欢"), ControlState::Normal);
        favoritebtn->setTitle(std::string("喜欢"), ControlState::Highlighted);
        favoritebtn->setEnabled(true);
    });
}

void CouponActions::addFavorite(const std::shared_ptr<BaseViewController>& page, int couponId,
                                const std::shared_ptr<Button>& favoritebtn) {
    if (!ensureLogin()) return;
    // The coupon id goes as decimal text with kProductType; the toast and the liked look run in
    // the callback that FavouriteRequest::add invokes.
    FavouriteRequest::add(*page, std::to_string(couponId), FavouriteRequest::kProductType, [page, favoritebtn] {
        page->showToast("你已喜欢该优惠券");
        if (favoritebtn) showLiked(*favoritebtn);
    });
}

void CouponActions::showLiked(Button& favoritebtn) {
    favoritebtn.setTitle(std::string("已喜欢"), ControlState::Normal);
    favoritebtn.setTitle(std::string("已喜欢"), ControlState::Highlighted);
    favoritebtn.setEnabled(false);
}

bool CouponActions::canShare(const CouponDetail* coupon) {
    // A field counts only when it is present and non-empty; a null coupon can never be shared.
    auto filled = [](const std::optional<std::string>& text) { return text && !text->empty(); };
    return coupon && filled(coupon->imageurl) && filled(coupon->couponName) && filled(coupon->productsShow) &&
           filled(coupon->partnerAddress);
}

std::shared_ptr<ViewController> CouponActions::shareScreen(int index, const CouponDetail* coupon,
                                                           const std::optional<std::string>& shareName) {
    // Every share carries flag 3 and the sheet index; a missing name goes as an empty string.
    ShareRoute share{.sheetItem = index, .flag = 3, .shareName = shareName.value_or("")};
    if (coupon) {
        share.contentUrl = coupon->productsShow.value_or("");
        // Only index 2 and above carry the coupon's picture; indexes 0 and 1 send the page link
        // and the name alone.
        if (index >= 2) share.imageUrl = coupon->imageurl.value_or("");
    }
    return Route<ShareRoute>::make(share);
}

void CouponActions::offerCall(const std::optional<std::string>& phone, std::weak_ptr<ActionSheetDelegate> delegate) {
    if (!phone) {
        // The no-number alert has no delegate, so its button only closes it.
        auto alert = std::make_shared<AlertView>(std::nullopt, std::string("暂无联系电话！"),
                                                 std::weak_ptr<AlertViewDelegate>(), std::string("我知道了"));
        alert->show();
        return;
    }
    auto sheet = std::make_shared<ActionSheet>("电话：" + *phone, std::move(delegate), std::string("取消"),
                                               std::string("拨打电话"));
    sheet->setTag(kCallSheetTag);
    auto app = AppDelegate::shared();
    // The app's window is preferred and the application's key window is the fallback; with
    // neither, the sheet is never shown.
    auto window = app && app->window() ? app->window() : Application::sharedApplication().keyWindow();
    if (window) sheet->showInView(window);
}

std::optional<std::string> CouponActions::telephoneAddress(const std::string& phone) {
    bool dialable = false;
    std::string encoded;
    // Each byte is kept or escaped on its own, so a multibyte character becomes several %XX
    // groups.
    for (unsigned char c : phone) {
        // Only a digit makes the number dialable; letters and symbols alone give none.
        if (c >= '0' && c <= '9') dialable = true;
        const bool keep = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          c == '-' || c == '.' || c == '_' || c == '~' || c == '+' || c == '*' || c == ',' ||
                          c == ';';
        if (keep) {
            encoded += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            encoded += escaped;
        }
    }
    if (!dialable) return std::nullopt;
    return "tel://" + encoded;
}

void CouponActions::dial(const std::optional<std::string>& phone) {
    // Nothing happens when there is no number or nothing dialable.
    if (!phone) return;
    if (auto address = telephoneAddress(*phone)) Application::sharedApplication().openURL(*address);
}

}  // namespace quorvi
