/*
 * Collects the coupon pages' shared server actions and dialogs: login gating, ordering a coupon,
 * reading and setting its favourite state, building a share screen, and offering or dialling the
 * merchant's phone. Each request posts to the shared API client with every parameter as a string;
 * download and addFavorite show the page's loading overlay around the request, report a refused
 * answer in an alert with the server's message, and report a network failure with a toast and a
 * log line. Actions that need an account call ensureLogin first and stop when it presents the
 * login screen. offerCall tags its sheet with kCallSheetTag so the delegate receiving the tap can
 * tell it apart and call dial.
 */
#include "coupons/CouponActions.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "account/LoginViewController.h"
#include "model/CouponDetail.h"
#include "model/LoginInfo.h"
#include "more/ShareViewController.h"
#include "model/ResponseState.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Log.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "service/APIClient.h"
#include "shell/AppDelegate.h"
#include "shell/BaseViewController.h"
#include "shell/SysFunction.h"

using namespace platform;

namespace quorvi {

namespace {

// Accepts the order id as a string or a number; a missing key or any other type yields "0".
std::string readOrderId(const Json& answer) {
    auto it = answer.find("orderid");
    if (it == answer.end()) return "0";
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number()) return std::to_string(it->get<long long>());
    return "0";
}

void showNetworkToast(BaseViewController& page) {
    page.showToast("网络不给力！");
}

}  // namespace

// 0 means not logged in, whether the app delegate or its login record is missing.
int CouponActions::loggedInCustomerId() {
    auto delegate = AppDelegate::shared();
    auto login = delegate ? delegate->loginInfo() : nullptr;
    return login ? login->customerId : 0;
}

// Returns false even after presenting the login screen, so the caller drops the current tap and
// the user repeats it after logging in.
bool CouponActions::ensureLogin() {
    if (loggedInCustomerId() != 0) return true;
    auto delegate = AppDelegate::shared();
    auto window = delegate ? delegate->window() : nullptr;
    // Falls back to the key window when the app delegate has no window.
    if (!window) window = Application::sharedApplication().keyWindow();
    // With no window or root controller to present from, nothing is shown and the action is
    // refused.
    if (!window || !window->rootViewController()) return false;
    auto login = std::make_shared<LoginViewController>();
    auto container = std::make_shared<NavigationController>(login);
    container->setNavigationBarHidden(true);
    window->rootViewController()->presentViewController(container, true, {});
    return false;
}

void CouponActions::download(const std::shared_ptr<BaseViewController>& page, int couponId,
                             std::function<void(int orderId)> downloaded) {
    if (!ensureLogin()) return;
    page->showLoadingViewWithMessage(std::string("加载中..."));
    Json parameters = Json::object();
    parameters["customerid"] = std::to_string(loggedInCustomerId());
    parameters["isonline"] = "true";
    parameters["productid"] = std::to_string(couponId);
    parameters["count"] = "1";
    APIClient::sharedClient().postAction(
        "CreateOrder", parameters,
        [page, downloaded = std::move(downloaded)](const APIOperation&, const std::optional<Json>& answer) {
            // A missing answer is read as an empty Json before the response state is built from
            // it.
            const Json body = answer.value_or(Json());
            auto state = ResponseState::responseStateWithDic(body);
            // The overlay goes before either outcome is reported, so the alert or the callback
            // finds the page uncovered.
            page->hideLoadingView();
            if (!state->success()) {
                SysFunction::AlertWithMessage(state->responseMessage.value_or(""));
                return;
            }
            // atoi reads leading digits only: "0", non-numeric text or a missing id give 0, and
            // "12ab" gives 12.
            downloaded(std::atoi(readOrderId(body).c_str()));
        },
        [page](const APIOperation&, const APIError& error) {
            page->hideLoadingView();
            showNetworkToast(*page);
            QLOG("Response error is %s", error.description.c_str());
        });
}

void CouponActions::loadFavoriteState(const std::shared_ptr<BaseViewController>& page, int couponId,
                                      const std::shared_ptr<Button>& favoritebtn) {
    if (!favoritebtn) return;
    // Disabled until the answer settles the state; a network failure only logs and leaves the
    // button disabled.
    favoritebtn->setEnabled(false);
    Json parameters = Json::object();
    parameters["customerid"] = std::to_string(loggedInCustomerId());
    parameters["productid"] = std::to_string(couponId);
    parameters["producttype"] = "1";
    parameters["pageindex"] = "1";
    parameters["pagesize"] = "10";
    APIClient::sharedClient().postAction(
        "GetFavoriteProduct", parameters,
        [page, favoritebtn](const APIOperation&, const std::optional<Json>& answer) {
            // Any non-null "info" means liked, whatever "result" says.
            const bool liked = answer && answer->is_object() && answer->contains("info") &&
                               !(*answer)["info"].is_null();
            if (liked) {
                showLiked(*favoritebtn);
                return;
            }
            // Not liked: both control states read the like title and the button is enabled again.
            favoritebtn->setTitle(std::string("喜欢"), ControlState::Normal);
            favoritebtn->setTitle(std::string("喜欢"), ControlState::Highlighted);
            favoritebtn->setEnabled(true);
        },
        [page](const APIOperation&, const APIError& error) {
            QLOG("failed:%s", error.description.c_str());
        });
}

void CouponActions::addFavorite(const std::shared_ptr<BaseViewController>& page, int couponId,
                                const std::shared_ptr<Button>& favoritebtn) {
    if (!ensureLogin()) return;
    page->showLoadingViewWithMessage(std::string("提交中..."));
    Json parameters = Json::object();
    parameters["customerid"] = std::to_string(loggedInCustomerId());
    parameters["id"] = std::to_string(couponId);
    parameters["type"] = "2";
    parameters["optype"] = "1";
    APIClient::sharedClient().postAction(
        "ManageFavorites", parameters,
        [page, favoritebtn](const APIOperation&, const std::optional<Json>& answer) {
            page->hideLoadingView();
            auto state = ResponseState::responseStateWithDic(answer.value_or(Json()));
            if (!state->success()) {
                SysFunction::AlertWithMessage(state->responseMessage.value_or(""));
                return;
            }
            // On success the button takes the liked state; the null check covers pages without the
            // button.
            page->showToast("你已喜欢该优惠券");
            if (favoritebtn) showLiked(*favoritebtn);
        },
        [page](const APIOperation&, const APIError& error) {
            page->hideLoadingView();
            showNetworkToast(*page);
            QLOG("Response error is %s", error.description.c_str());
        });
}

// Disabling the button is what stops a liked coupon from being liked again; loadFavoriteState and
// addFavorite both end here when the coupon is liked.
void CouponActions::showLiked(Button& favoritebtn) {
    favoritebtn.setTitle(std::string("已喜欢"), ControlState::Normal);
    favoritebtn.setTitle(std::string("已喜欢"), ControlState::Highlighted);
    favoritebtn.setEnabled(false);
}

bool CouponActions::canShare(const CouponDetail* coupon) {
    // A text counts only when present and non-empty, and a null coupon is never shareable.
    auto filled = [](const std::optional<std::string>& text) { return text && !text->empty(); };
    return coupon && filled(coupon->imageurl) && filled(coupon->couponName) && filled(coupon->productsShow) &&
           filled(coupon->partnerAddress);
}

std::shared_ptr<ShareViewController> CouponActions::shareScreen(int index, const CouponDetail* coupon,
                                                                const std::optional<std::string>& shareName) {
    // Indexes 2 and 3 share type 3 and are the two WeChat targets; an index outside 0..3 gives no
    // screen.
    static constexpr int kShareTypes[] = {1, 2, 3, 3};
    if (index < 0 || index > 3) return nullptr;
    const bool weChat = index >= 2;
    auto screen = std::make_shared<ShareViewController>();
    screen->shareType = kShareTypes[index];
    screen->flag = 3;
    screen->shareName = shareName.value_or("");
    if (coupon) {
        screen->contentUrl = coupon->productsShow.value_or("");
        // Only the WeChat targets carry the coupon image.
        if (weChat) screen->imageUrl = coupon->imageurl.value_or("");
    }
    if (weChat)
        if (auto delegate = AppDelegate::shared()) delegate->setScene(index == 2 ? 0 : 1);
    return screen;
}

void CouponActions::offerCall(const std::optional<std::string>& phone, std::weak_ptr<ActionSheetDelegate> delegate) {
    // Only a missing number shows the alert; an empty string still opens the call sheet.
    if (!phone) {
        auto alert = std::make_shared<AlertView>(std::nullopt, std::string("暂无联系电话！"),
                                                 std::weak_ptr<AlertViewDelegate>(), std::string("我知道了"));
        alert->show();
        return;
    }
    auto sheet = std::make_shared<ActionSheet>("电话：" + *phone, std::move(delegate), std::string("取消"),
                                               std::string("拨打电话"));
    // The tag lets the sheet's delegate tell this sheet from the others it handles.
    sheet->setTag(kCallSheetTag);
    auto app = AppDelegate::shared();
    auto window = app && app->window() ? app->window() : Application::sharedApplication().keyWindow();
    if (window) sheet->showInView(window);
}

std::optional<std::string> CouponActions::telephoneAddress(const std::string& phone) {
    bool dialable = false;
    std::string encoded;
    // Reading bytes as unsigned char keeps each escape at two hex digits, including the bytes of
    // multi-byte characters, which are escaped one by one.
    for (unsigned char c : phone) {
        if (c >= '0' && c <= '9') dialable = true;
        const bool keep = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          c == '-' || c == '.' || c == '_' || c == '~' || c == '+' || c == '*' || c == ',' ||
                          c == ';';
        if (keep) {
            encoded += static_cast<char>(c);
        } else {
            // Room for "%XX" and the terminating null.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            encoded += escaped;
        }
    }
    if (!dialable) return std::nullopt;
    return "tel://" + encoded;
}

void CouponActions::dial(const std::optional<std::string>& phone) {
    if (!phone) return;
    // Nothing opens for a missing number or for one without digits.
    if (auto address = telephoneAddress(*phone)) Application::sharedApplication().openURL(*address);
}

}  // namespace quorvi
