#pragma once

#include <memory>

namespace platform {
class LayoutBuilder;
class View;
}  // namespace platform

namespace quorvi {

// Pieces the two coupon pages' layouts share.
class CouponLayout {
  public:
    // The orange bar with back, title, like and share, bound to "navBgView", "titleLabel",
    // "favoritebtn" and "shareButton" and to "backAction:", "favoriteAction:" and "shareAction:".
    static std::shared_ptr<platform::View> navigationBar(platform::LayoutBuilder& b);
    // The download popup, hidden below a 568-point page: "popupView", "validateDateLabel",
    // "useNow:" and "hidePopUp:".
    static std::shared_ptr<platform::View> popup(platform::LayoutBuilder& b);
};

}  // namespace quorvi
