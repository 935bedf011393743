#pragma once

#include <memory>
#include <vector>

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

class CommentInfo;
class CouponDetail;
class CouponInfo;
class GeneralRatingView;

// The earlier page of one coupon on one long scroll view: picture, brief, policy and validity,
// the merchant, the review block and the enter-shop button. The user downloads the coupon (a
// popup confirms, and the downloaded coupon waits one page to the right), likes and shares it,
// reads and writes reviews, sees the merchant on a map, its other stores, its page, and calls it.
// No screen opens it.
class CouponDetailViewController : public BaseViewController, public platform::ActionSheetDelegate {
    PLATFORM_CLASS(CouponDetailViewController)

  public:
    static constexpr int kShareSheetTag = 0;
    static constexpr double kPolicyTop = 410;
    static constexpr double kPageWidth = 320;
    static constexpr double kInitialContentHeight = 780;
    // The embedded downloaded coupon is made this long after the popup starts.
    static constexpr double kEmbedDelay = 0.1;
    static constexpr double kPhonePanelDuration = 0.2;
    // The main screen's application frame (the screen less the status bar).
    static constexpr double kApplicationFrameHeight = 548;

    static void bindings(platform::LayoutBindings& b);
    ~CouponDetailViewController() override;

    void viewDidLoad() override;

    // Loading and layout.
    void loadDataWithCouponid(int couponId);
    void commentSent();
    void setShareButtonState();
    void disableActionButton();
    void setCouponDetail();
    void loadCommentInfo();
    void setCommentData();

    // Actions.
    void downloadAction(platform::Button& sender);
    void showPopUP();
    void hidePopUp(platform::View& sender);
    void hidePopUp();
    void useNow(platform::Button& sender);
    void initDetailController();
    void goBack();
    void loadFavorateState();
    void favoriteAction(platform::Button& sender);
    void shareAction(platform::Button& sender);
    void clickedButtonAtIndex(platform::ActionSheet& actionSheet, int buttonIndex) override;
    void browseComment(platform::Button& sender);
    void commentAction(platform::Button& sender);
    void partnerLocation(platform::Button& sender);
    void otherPartner(platform::Button& sender);
    void enterShop(platform::Button& sender);
    void enteringShop(platform::Button& sender);
    void callPartnerPhone(platform::Button& sender);
    void callPhone(platform::Button& sender);
    void cancel(platform::Button& sender);

    int couponId = 0;
    std::shared_ptr<CouponDetail> couponDetailInfo;
    std::vector<std::shared_ptr<CommentInfo>> commentList;
    int orderId = 0;
    std::shared_ptr<platform::ViewController> detailController;
    // Held for the opener; never read.
    int category = 0;
    std::shared_ptr<CouponInfo> couponInfo;
    std::shared_ptr<platform::ViewController> shareViewController;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::ScrollView> scrollView;
    std::shared_ptr<platform::Label> titleLabel;
    std::shared_ptr<platform::ImageView> couponImageView;
    std::shared_ptr<platform::Label> policybriefsLabel;
    std::shared_ptr<platform::Label> policydetailLabel;
    std::shared_ptr<platform::ImageView> dividingImgview;
    std::shared_ptr<platform::View> roundedView;
    std::shared_ptr<platform::View> partnerView;
    std::shared_ptr<platform::Label> partnerName;
    std::shared_ptr<platform::Label> partnerAddress;
    std::shared_ptr<platform::Label> partnerDistance;
    std::shared_ptr<platform::View> commentView;
    std::shared_ptr<platform::Label> commentLabel;
    std::shared_ptr<platform::View> commentContentView;
    std::shared_ptr<platform::ImageView> commentBGImageView;
    std::shared_ptr<platform::Button> enterShopbtn;
    std::shared_ptr<platform::Button> shareButton;
    std::shared_ptr<platform::Button> favoritebtn;
    std::shared_ptr<platform::Button> downloadbtn;
    std::shared_ptr<platform::Button> mapButton;
    std::shared_ptr<platform::View> phoneView;
    std::shared_ptr<platform::Label> partnerPhoneLabel;
    std::shared_ptr<platform::View> layoverView;
    std::shared_ptr<platform::View> popupView;
    std::shared_ptr<platform::Label> validateDateLabel;
    std::shared_ptr<platform::ScrollView> containerView;

  private:
    void pushOnOwnContainer(const std::shared_ptr<platform::ViewController>& screen, bool animated = true);
    void share(int index);

    std::shared_ptr<GeneralRatingView> ratingRow_;
};

}  // namespace quorvi
