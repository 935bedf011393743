#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Json.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "shell/AWActionSheetDelegate.h"
#include "shell/BaseViewController.h"

namespace platform {
class Button;
class Label;
class TableView;
class View;
}  // namespace platform

namespace quorvi {

class CommentInfo;
class CouponDetail;

// The page of one coupon: its picture, the offer with the download button, validity and policy,
// the nearest merchant (enter shop, call), up to three reviews and the merchant's other coupons.
// The user downloads it (a popup confirms and offers to use it now), likes and shares it.
class NewCouponDetailViewController : public BaseViewController,
                                      public platform::TableViewDataSource,
                                      public platform::TableViewDelegate,
                                      public platform::ActionSheetDelegate,
                                      public AWActionSheetDelegate {
    PLATFORM_CLASS(NewCouponDetailViewController)

  public:
    enum Section { kPictureSection, kCouponSection, kCommentSection, kOtherCouponSection, kSectionCount };
    static constexpr double kPictureHeight = 200;
    static constexpr double kRowHeight = 44;
    static constexpr double kCommentBlockExtra = 40;
    // A full first page of reviews means there are more.
    static constexpr int kCommentPageSize = 4;

    static void bindings(platform::LayoutBindings& b);

    int couponId() const { return couponId_; }
    void setCouponId(int couponId) { couponId_ = couponId; }

    void viewDidLoad() override;

    void loadDataWithCouponid(int couponId);
    void loadCommentInfo();
    void loadFavorateState();
    void setOtherView();
    void setShareButtonState();
    void disableActionButton();
    void commentSent();

    // Download and its popup.
    void downloadAction(platform::Button& sender);
    void showPopUP();
    // Also run 3.0 s after the popup shows.
    void hidePopUp(platform::View& sender);
    void hidePopUp();
    void useNow(platform::Button& sender);
    // The other actions.
    void favoriteAction(platform::Button& sender);
    void shareAction(platform::Button& sender);
    void DidTapOnItemAtIndex(int index) override;
    void callPartnerPhone(platform::Button& sender);
    void clickedButtonAtIndex(platform::ActionSheet& actionSheet, int buttonIndex) override;
    void enterShop(platform::Button& sender);

    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(
        platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    std::shared_ptr<platform::View> viewForHeaderInSection(platform::TableView& tableView, int section) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int section) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;

    int orderId = 0;
    std::shared_ptr<CouponDetail> couponDetailInfo;
    std::optional<std::vector<std::shared_ptr<CommentInfo>>> commentList;
    // The answer's "otherproductlist" items as sent.
    std::vector<platform::Json> otherGroupArray;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::Label> titleLabel;
    std::shared_ptr<platform::Button> favoritebtn;
    std::shared_ptr<platform::Button> shareButton;
    std::shared_ptr<platform::TableView> cTable;
    std::shared_ptr<platform::View> popupView;
    std::shared_ptr<platform::Label> validateDateLabel;

  private:
    const std::vector<std::shared_ptr<CommentInfo>>& comments() const;
    // The other coupon of a row of section 3, none for the title row or past the list.
    const platform::Json* otherCoupon(int row) const;

    int couponId_ = 0;
};

}  // namespace quorvi
