#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "merchants/PartnerDetailRow.h"
#include "merchants/PartnerDetailsActions.h"
#include "merchants/PartnerDetailsLoad.h"
#include "platform/foundation/Json.h"
#include "platform/kits/MessageComposeViewController.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "shell/BaseViewController.h"

namespace platform {
class Button;
class LayoutBuilder;
class Label;
class TableView;
class View;
}  // namespace platform

namespace quorvi {

class PartnerDetail;
class PartnerHeaderCell;
class PartnerInfo;
class ProductInfo;

// The page of one merchant: header with picture, name and scores, address and phone, its deals
// and coupons, links to its trade details, its newest review with a link to all, and nearby
// items. The user can call, favourite, share, review, open the map and invite to a group dinner
// by chat or SMS. Openers set partnerId (and partnerInfo from a list, a position from a store list).
class PartnerDetailsViewController : public BaseViewController,
                                     public platform::TableViewDataSource,
                                     public platform::TableViewDelegate,
                                     public platform::ActionSheetDelegate,
                                     public platform::MessageComposeViewControllerDelegate {
    PLATFORM_CLASS(PartnerDetailsViewController)

  public:
    static constexpr const char* kDetailAction = PartnerDetailsLoad::kDetailAction;
    static constexpr const char* kProductsAction = PartnerDetailsLoad::kProductsAction;
    static constexpr const char* kFavoriteStateAction = PartnerDetailsLoad::kFavoriteStateAction;
    static constexpr const char* kFavoriteAction = "ManageFavorites";
    static constexpr const char* kCommentSentNotification = "comment_sent";
    static constexpr int kAddressRow = 2010;
    static constexpr int kPhoneRow = 2011;
    static constexpr int kDealsTitleRow = 2012;
    static constexpr int kGroupDinnerSheetTag = PartnerDetailsActions::kGroupDinnerSheetTag;
    static constexpr int kPhoneSheetTag = PartnerDetailsActions::kPhoneSheetTag;
    static constexpr double kHeaderHeight = 115;
    static constexpr double kRowHeight = 44;
    static constexpr double kDealRowHeight = 100;
    static constexpr double kCouponRowHeight = 85;
    // Deals and coupons beyond this many offer "点击查看更多".
    static constexpr size_t kShownProducts = 4;

    using BaseViewController::BaseViewController;
    ~PartnerDetailsViewController() override;

    static void bindings(platform::LayoutBindings& b);
    // The page's layout: both merchant pages carry the same outlets.
    static void buildPageLayout(platform::LayoutBuilder& b);

    void viewDidLoad() override;

    int partnerId() const { return partnerId_; }
    void setPartnerId(int partnerId) { partnerId_ = partnerId; }
    // The list row the detail was opened from, when there is one.
    const std::shared_ptr<PartnerInfo>& partnerInfo() const { return partnerInfo_; }
    void setPartnerInfo(std::shared_ptr<PartnerInfo> info) { partnerInfo_ = std::move(info); }
    // 0 means the opener gave none: the current position is sent.
    double longitude() const { return longitude_; }
    void setLongitude(double longitude) { longitude_ = longitude; }
    double latitude() const { return latitude_; }
    void setLatitude(double latitude) { latitude_ = latitude; }

    // Requests.
    void loadPartnerDetailData(int partnerId, double longitude, double latitude);
    void loadPartnersAllProduct();
    void loadFavorateState();
    void commentSent();

    // Rebuilding from the record.
    void refreshData();
    void setOthersInfo();
    void reloadTableView();
    void disableActionButton();
    void refurbish();

    // User actions.
    void partnerLocation(platform::Button& sender);
    virtual void shareAction(platform::Button& sender);
    void commentAction(platform::Button& sender);
    void favoriteAction(platform::Button& sender);
    void groupDinnerAction(platform::Button& sender);

    // Table answers.
    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(
        platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;

    void clickedButtonAtIndex(platform::ActionSheet& actionSheet, int buttonIndex) override;
    void didFinishWithResult(platform::MessageComposeViewController& controller,
                             platform::MessageComposeResult result) override;

    std::shared_ptr<PartnerDetail> partnerDetail;
    // Products of "GetPartnersAllProduct"; none until its first answer.
    std::optional<std::vector<std::shared_ptr<ProductInfo>>> productArray;
    // Nearby items ("recentproductlist"), each with "title" and "productid".
    platform::Json otherGroupArray = platform::Json::array();
    std::vector<std::string> detailArray;
    // The icon and kind of each row of detailArray, in order.
    struct DetailMark {
        std::string icon;
        int kind = 0;
    };
    std::vector<DetailMark> detailImgArray;
    std::vector<std::string> othersArray;
    // Trade-detail entries handed to the trade-details screen.
    std::vector<std::string> infoArray;
    int commentSectionRows = 1;
    std::weak_ptr<PartnerHeaderCell> partnerHeaderCell;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::TableView> tableView;
    std::shared_ptr<platform::Button> shareButton;
    std::shared_ptr<platform::Button> favoritebtn;
    std::shared_ptr<platform::Button> commentbtn;
    std::shared_ptr<platform::Button> groupDinnerbtn;
    std::shared_ptr<platform::Button> mapButton;
    std::shared_ptr<platform::View> phoneView;
    std::shared_ptr<platform::Label> partnerPhoneLabel;
    std::shared_ptr<platform::View> layoverView;

  protected:
    using Sections = std::vector<std::vector<PartnerDetailRow>>;

    // What the salon page changes.
    struct PageStyle {
        double headerHeight = kHeaderHeight;
        // The salon header is the first object of the header layout, the ordinary one the last.
        bool salonHeader = false;
        // "其他门店" follows "门店信息".
        bool listsOtherStores = false;
        // x of the stars in the "用户点评" row.
        double ratingX = 0;
    };
    PageStyle pageStyle;

    // The page's sections, from the state as it stands.
    virtual Sections sections();
    // Asked at load beside the record: the products here, the stylists on the salon page.
    virtual void loadSecondRequest();
    virtual std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView& tableView,
                                                                const PartnerDetailRow& row);
    virtual void didSelectRow(const PartnerDetailRow& row);
    // The rows every page shares.
    std::vector<PartnerDetailRow> headerSection() const;
    std::vector<PartnerDetailRow> contactSection() const;
    std::vector<PartnerDetailRow> dealSection() const;
    std::vector<PartnerDetailRow> couponSection() const;
    std::vector<PartnerDetailRow> storeSection() const;
    std::vector<PartnerDetailRow> moreSection() const;
    bool hasReviews() const;
    // Rebuilds the rows and reloads the table.
    void reloadRows();
    void pushScreen(const std::shared_ptr<platform::ViewController>& screen);
    void openTradeDetails();
    void openMap(int fromType);
    void openAllReviews();
    // The sheet of the kit with the page's text.
    void showShareSheet(const std::string& text);

  private:
    // The row at `indexPath`, none outside the sections.
    const PartnerDetailRow* rowAt(const platform::IndexPath& indexPath) const;
    void showPhoneSheet();
    void sendGroupDinnerMessage();
    void mergeProducts();

    int partnerId_ = 0;
    std::shared_ptr<PartnerInfo> partnerInfo_;
    double longitude_ = 0;
    double latitude_ = 0;
    Sections sections_;
};

}  // namespace quorvi
