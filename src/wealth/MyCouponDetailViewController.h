#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/ActionSheet.h"
#include "shell/BaseViewController.h"

namespace platform {
class Button;
class ImageView;
class Label;
class ScrollView;
class View;
}  // namespace platform

namespace quorvi {

class CouponDetail;
class MyPreferInfo;
class OrderDetailInfo;

// One coupon the customer downloaded: its code as a QR picture and as text, the product and its
// merchant, the facts of the download (last use, validity and state, uses and balance left), the
// terms and the merchant block. From here the user opens the merchant (map, page, other stores),
// the reviews and the review writer, calls the merchant, shares the coupon, downloads it again
// and likes it.
class MyCouponDetailViewController : public BaseViewController, public platform::ActionSheetDelegate {
    PLATFORM_CLASS(MyCouponDetailViewController)

  public:
    static constexpr double kTopHeight = 341;
    static constexpr double kBlockGap = 15;
    static constexpr int kInfoRowTag = 100;
    static constexpr int kShareSheetTag = 2;

    using BaseViewController::BaseViewController;
    ~MyCouponDetailViewController() override;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;

    void loadDataWithProductid(int productId);
    void loadDataWithOrderId(int orderId);
    // Fills and lays out the screen from whichever records have arrived.
    void setCouponDetail();

    // The top distance: none hides it (0 m); a negative distance keeps the text.
    static std::optional<std::string> distanceText(int metres);
    // The merchant block's distance: metres below 1 km, whole km below 200 km, then ">20km".
    static std::string partnerDistanceText(int metres);

    void partnerLocation(platform::Button& sender);
    void otherPartner(platform::Button& sender);
    void callPartnerPhone(platform::Button& sender);
    void browseComment(platform::Button& sender);
    void enterShop(platform::Button& sender);
    void enteringShop(platform::Button& sender);
    void shareAction(platform::Button& sender);
    void commentAction(platform::Button& sender);
    void downloadAction(platform::Button& sender);
    void favoriteAction(platform::Button& sender);
    void clickedButtonAtIndex(platform::ActionSheet& actionSheet, int buttonIndex) override;

    int productId = 0;
    int orderId = 0;
    int couponId = 0;
    std::shared_ptr<MyPreferInfo> preferInfo;
    std::shared_ptr<CouponDetail> couponDetailInfo;
    std::shared_ptr<OrderDetailInfo> orderDetail;
    bool infosViewSet = false;

    // A host that shows the screen inside its own page rewires it.
    std::shared_ptr<platform::Button> backButton;
    std::shared_ptr<platform::ScrollView> scrollView;
    std::shared_ptr<platform::Label> couponNameLabel;
    std::shared_ptr<platform::Label> policybriefsLabel;
    std::shared_ptr<platform::ImageView> orderVecImageView;
    std::shared_ptr<platform::Label> orderNumLabel;
    std::shared_ptr<platform::Label> praiserateLabel;
    std::shared_ptr<platform::Label> commentCountLabel;
    std::shared_ptr<platform::Button> commentInfoButton;
    std::shared_ptr<platform::ImageView> roundBgImageView;
    std::shared_ptr<platform::Label> partnerNameLabel;
    std::shared_ptr<platform::ImageView> distanceImgView;
    std::shared_ptr<platform::Label> distanceLabel;
    std::shared_ptr<platform::Label> addressLabel;
    std::shared_ptr<platform::Label> phoneLabel;
    std::shared_ptr<platform::Button> phonebtn;
    std::shared_ptr<platform::View> infosView;
    std::shared_ptr<platform::ImageView> infoBgImageView;
    std::shared_ptr<platform::View> conditionView;
    std::shared_ptr<platform::Label> conditionLabel;
    std::shared_ptr<platform::ImageView> conBgImageView;
    std::shared_ptr<platform::View> roundedView;
    std::shared_ptr<platform::Button> enterShopbtn;
    std::shared_ptr<platform::View> partnerView;
    std::shared_ptr<platform::Label> partnerName;
    std::shared_ptr<platform::Label> partnerAddress;
    std::shared_ptr<platform::Label> partnerDistance;
};

}  // namespace quorvi
