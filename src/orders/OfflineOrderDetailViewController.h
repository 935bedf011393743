#pragma once

#include <memory>
#include <optional>
#include <string>

#include "shell/BaseViewController.h"

namespace platform {
class Button;
class ImageView;
class Label;
class ScrollView;
class View;
}  // namespace platform

namespace quorvi {

class GroupPurchaseDetailInfo;
class MyPreferInfo;
class OrderDetailInfo;

// One order paid at the shop: the product, the pay mode, the order's state and expiry, the
// voucher code as a QR picture with the code beneath it, the two refund badges and the
// merchant's description; buttons lead to the merchant, the deal map and the product.
class OfflineOrderDetailViewController : public BaseViewController {
    PLATFORM_CLASS(OfflineOrderDetailViewController)

  public:
    static constexpr double kContentWidth = 320;
    static constexpr double kMostDescriptionHeight = 1000;
    // The description's background reaches this far round the text (3 above, 4 below).
    static constexpr double kDescriptionPadding = 7;

    using BaseViewController::BaseViewController;
    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    // Fits the description block to its text and places the scroll content.
    void viewDidLayoutSubviews();

    void loadOrderDetail();
    void loadProductDetail(int productId);
    void configView();
    void configOrderState();
    // The bracketed text of an order state; none for a state without one.
    static std::optional<std::string> orderStateText(int orderState);

    void backButtonAction(platform::View& sender);
    void mapButtonAction(platform::Button& sender);
    void partnerInfoButtonAction(platform::Button& sender);
    void orderDetailButtonAction(platform::Button& sender);

    // Set by an opener.
    std::optional<std::string> orderId;
    int productId = 0;
    // The code to show; when empty the order's first voucher gives it (and its id).
    std::optional<std::string> couponCode;
    int couponId = 0;
    std::shared_ptr<GroupPurchaseDetailInfo> detailInfo;
    std::shared_ptr<MyPreferInfo> preferInfo;

    // None until the order has come.
    std::shared_ptr<OrderDetailInfo> orderDetailInfo;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::ScrollView> scrollView;
    std::shared_ptr<platform::View> roundedView;
    std::shared_ptr<platform::Label> productNameLabel;
    std::shared_ptr<platform::Label> payModeLabel;
    std::shared_ptr<platform::Label> orderStateLabel;
    std::shared_ptr<platform::Label> expiredTimeLabel;
    std::shared_ptr<platform::ImageView> barCodeImage;
    std::shared_ptr<platform::Label> passwordLabel;
    std::shared_ptr<platform::ImageView> isRefundImage;
    std::shared_ptr<platform::Label> isRefundLabel;
    std::shared_ptr<platform::ImageView> isExpiredRefundImage;
    std::shared_ptr<platform::Label> isExpiredRefundLabel;
    std::shared_ptr<platform::View> partnerDescriptionBg;
    std::shared_ptr<platform::Label> partnerDescriptionLabel;
    std::shared_ptr<platform::View> bgView;
    std::shared_ptr<platform::ImageView> payBgView;
    std::shared_ptr<platform::Button> partnerButton;
    std::shared_ptr<platform::Button> orderButton;

  private:
    // The code shown: the opener's, else the first voucher's (whose id is then kept).
    std::optional<std::string> takeVoucherCode();
};

}  // namespace quorvi
