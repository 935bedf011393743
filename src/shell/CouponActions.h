#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class ActionSheetDelegate;
class Button;
class ViewController;
}  // namespace platform

namespace quorvi {

class BaseViewController;
class CouponDetail;

// What both coupon pages do for the user beyond showing the coupon: the login check, the
// download, the favourite and the call to the merchant. Each request owns its overlay, its
// acceptance rule, the refusal notice and the network failure.
class CouponActions {
  public:
    // The tag of the call sheet, told apart from a share sheet by its delegate.
    static constexpr int kCallSheetTag = 1;

    // With nobody logged in, presents the login screen in its own container and answers false.
    static bool ensureLogin();

    // "CreateOrder" of one free coupon, paid online; `downloaded` gets the order id.
    static void download(const std::shared_ptr<BaseViewController>& page, int couponId,
                         std::function<void(int orderId)> downloaded);
    // "GetFavoriteProduct": the button is disabled while asking and shows the answer.
    static void loadFavoriteState(const std::shared_ptr<BaseViewController>& page, int couponId,
                                  const std::shared_ptr<platform::Button>& favoritebtn);
    // "ManageFavorites" adding the coupon the page was opened with.
    static void addFavorite(const std::shared_ptr<BaseViewController>& page, int couponId,
                            const std::shared_ptr<platform::Button>& favoritebtn);
    // "已喜欢", disabled: a liked coupon is never unliked here.
    static void showLiked(platform::Button& favoritebtn);

    // A coupon is shared with its picture, name, page and merchant address; none may be empty.
    static bool canShare(const CouponDetail* coupon);
    // The share screen for target 0 to 3 (Sina, Tencent, a WeChat friend, WeChat moments) with
    // the name given; the two WeChat targets also pick the chat scene. None for another index.
    static std::shared_ptr<platform::ViewController> shareScreen(int index, const CouponDetail* coupon,
                                                                 const std::optional<std::string>& shareName);

    // Without a number the alert "暂无联系电话！"; else the call sheet in the window.
    static void offerCall(const std::optional<std::string>& phone,
                          std::weak_ptr<platform::ActionSheetDelegate> delegate);
    // "tel://" and the number percent-encoded; none when nothing dialable is left.
    static std::optional<std::string> telephoneAddress(const std::string& phone);
    static void dial(const std::optional<std::string>& phone);
};

}  // namespace quorvi
