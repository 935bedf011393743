#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "deals/GroupPurchaseDetailContentCellDelegate.h"
#include "deals/GroupPurchaseNewDetailImageCellDelegate.h"
#include "platform/foundation/Json.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "shell/BaseViewController.h"

namespace platform {
class Button;
class Label;
class TableView;
class Timer;
}  // namespace platform

namespace quorvi {

class CommentInfo;
class GroupPurchaseDetailInfo;

// The page of one deal, the entry of every purchase: its pictures turning every 5 s, the price
// with the buy button, the body with the store and the first comments, and the merchant's other
// deals. From here the user buys, favourites, shares, calls, sees the store on the map, lists the
// other stores, reads and writes reviews and opens the full details. A deal opened from the
// travel pages shows the travel body.
class GroupPurchaseDetailViewController : public BaseViewController,
                                          public platform::TableViewDataSource,
                                          public platform::TableViewDelegate,
                                          public platform::ActionSheetDelegate,
                                          public GroupPurchaseNewDetailImageCellDelegate,
                                          public GroupPurchaseDetailContentCellDelegate {
    PLATFORM_CLASS(GroupPurchaseDetailViewController)

  public:
    static constexpr double kPageTurnInterval = 5.0;
    // The phone panel waits this long, then slides away in as long.
    static constexpr double kPhonePanelSeconds = 0.2;
    static constexpr int kPhoneSheetTag = 1;
    static constexpr int kLashouChannel = 3001;
    static constexpr int kBlockedOrderType = 8;
    static constexpr int kSalonSubCategory = 140;
    static constexpr const char* kTravelTitle = "旅游信息";
    static constexpr const char* kSoldOutMessage = "该团购产品已售完";

    using BaseViewController::BaseViewController;
    ~GroupPurchaseDetailViewController() override;

    static void bindings(platform::LayoutBindings& b);

    int productId() const { return productId_; }
    void setProductId(int productId) { productId_ = productId; }
    bool isScoreCanBuy() const { return isScoreCanBuy_; }
    void setIsScoreCanBuy(bool isScoreCanBuy) { isScoreCanBuy_ = isScoreCanBuy; }
    bool isFromTravel() const { return isFromTravel_; }
    void setIsFromTravel(bool isFromTravel) { isFromTravel_ = isFromTravel; }

    void viewDidLoad() override;

    void loadData();
    void loadCommentInfo();
    void loadFavorateState();
    // A review was sent somewhere: the deal and its comments again.
    void commentSent();
    void disableActionButton();
    // Turns the pager when its row is on screen.
    void pageTurn();
    void backButtonAction(platform::Button& sender);

    void buyButtonAction(platform::Button& sender);
    void favoriteAction(platform::Button& sender);
    void shareButtonAction(platform::Button& sender);
    void mapButtonAction(platform::Button& sender);
    // Write a review.
    void commentButtonAction(platform::Button& sender);
    void callPhone(platform::Button& sender);
    void cancel(platform::Button& sender);

    void didShowPhotoBookViewController(const std::vector<std::string>& pictures) override;
    void didOtherShopButtonClicked(GroupPurchaseDetailContentCell& cell, platform::Button& sender) override;
    void didPhoneButtonClicked(GroupPurchaseDetailContentCell& cell, platform::Button& sender) override;
    void didEnterShopButtonClicked(GroupPurchaseDetailContentCell& cell, platform::Button& sender) override;
    void didCommentButtonClicked(GroupPurchaseDetailContentCell& cell, platform::Button& sender) override;
    void didDetailButtonClicked(GroupPurchaseDetailContentCell& cell, platform::Button& sender) override;
    void moreCommentClicked(GroupPurchaseDetailContentCell& cell, platform::Button* sender) override;
    void clickedButtonAtIndex(platform::ActionSheet& actionSheet, int buttonIndex) override;

    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::View> viewForHeaderInSection(platform::TableView& tableView, int section) override;
    bool shouldHighlightRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;

    // "tuan" of the deal's web page becomes "tuan/detail", the first one only.
    static std::optional<std::string> detailPageAddress(const std::optional<std::string>& productsShow);
    // The greeting, a blank and the deal's link (empty when there is none).
    static std::string shareText(const std::string& productshow);

    const std::shared_ptr<GroupPurchaseDetailInfo>& detailInfo() const { return detailInfo_; }
    const std::optional<std::vector<std::shared_ptr<CommentInfo>>>& commentList() const { return commentList_; }
    const std::optional<platform::Json>& otherProductList() const { return otherProductList_; }
    const std::string& productshow() const { return productshow_; }
    const std::vector<std::string>& adArray() const { return adArray_; }
    const std::shared_ptr<platform::Timer>& carouselTimer() const { return carouselTimer_; }

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::Label> titleLabel;
    std::shared_ptr<platform::TableView> tableView;
    std::shared_ptr<platform::Button> mapButton;
    std::shared_ptr<platform::Button> favoritebtn;
    std::shared_ptr<platform::Button> shareButton;
    std::shared_ptr<platform::View> phoneView;
    std::shared_ptr<platform::Label> partnerPhoneLabel;
    std::shared_ptr<platform::View> layoverView;

  private:
    // Slides the telephone panel and its dimming view out of sight.
    void hidePhonePanel();

    int productId_ = 0;
    bool isScoreCanBuy_ = false;
    bool isFromTravel_ = false;
    std::shared_ptr<GroupPurchaseDetailInfo> detailInfo_;
    std::string productshow_;
    std::optional<std::vector<std::shared_ptr<CommentInfo>>> commentList_;
    std::optional<platform::Json> otherProductList_;
    std::vector<std::string> adArray_;
    std::shared_ptr<platform::Timer> carouselTimer_;
};

}  // namespace quorvi
