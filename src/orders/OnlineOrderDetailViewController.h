#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "orders/VoucherCodeText.h"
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
class OrderDetailInfo;

// One bought order as the server records it: its voucher's number and password, the product's
// name and picture, the validity, the order and payment times and the pay mode, with ways on to
// the merchant map, the merchant page and the product page.
class OnlineOrderDetailViewController : public BaseViewController {
    PLATFORM_CLASS(OnlineOrderDetailViewController)

  public:
    // A code of number and password joined by "-", and a cinema ticket.
    static constexpr int kCodeChannel = VoucherCodeText::kPasswordChannel;
    static constexpr int kCinemaChannel = VoucherCodeText::kCinemaChannel;
    static constexpr const char* kOrderAction = "GetOrderDetail";
    static constexpr const char* kProductAction = "GetProductDetail";

    using BaseViewController::BaseViewController;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;

    void loadOrderDetail();
    void loadProductDetail();
    void fillOrderDetail();

    void backButtonAction(platform::Button& sender);
    void mapButtonAction(platform::Button& sender);
    void partnerInfoButtonAction(platform::Button& sender);
    void orderInfoButtonAction(platform::Button& sender);
    void detailProductTarget(platform::Button& sender);

    // Set by the opener.
    std::optional<std::string> orderId;
    int productId = 0;
    bool isOnlinePay = false;
    std::optional<std::string> couponCode;
    std::shared_ptr<GroupPurchaseDetailInfo> detailInfo;

    std::shared_ptr<OrderDetailInfo> orderDetailInfo;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::ScrollView> scrollView;
    std::shared_ptr<platform::ImageView> imageView;
    std::shared_ptr<platform::Label> productNameLabel;
    std::shared_ptr<platform::View> passView;
    std::shared_ptr<platform::Label> numberLabel;
    std::shared_ptr<platform::Label> passwordLabel;
    std::shared_ptr<platform::View> noticeView;
    std::shared_ptr<platform::View> bgView;
    std::shared_ptr<platform::Label> validityTermLabel;
    std::shared_ptr<platform::Label> payModeLabel;
    std::shared_ptr<platform::Label> placeOrderTimeLabel;
    std::shared_ptr<platform::Label> payTimeLabel;
    std::shared_ptr<platform::ImageView> payBgView;
    std::shared_ptr<platform::ImageView> nextBgView;
    std::shared_ptr<platform::Button> partnerButton;
    std::shared_ptr<platform::Button> orderButton;

  private:
    // The voucher part of the filling; the order's own fields are filled whatever it finds.
    void fillVoucher();
    void fitScrollContent();
    void openProduct();
};

}  // namespace quorvi
