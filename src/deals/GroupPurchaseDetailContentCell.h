#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Button;
class ImageView;
class Label;
class View;
}  // namespace platform

namespace quorvi {

class CommentInfo;
class GeneralRatingView;
class GroupPurchaseDetailContentCellDelegate;
class GroupPurchaseDetailInfo;

// The body of the deal detail: title and summary, the refund guarantees, the sold count and the
// time left, the nearest store with its buttons, the details and the tips, and up to three
// comments under a star rating with a more row. The travel layout names the details an itinerary,
// drops the store's distance and the other stores, and sums the comments up in one line.
// The screen asks a cell for one of the two layouts only; the heights repeat each layout's
// arithmetic on the record alone.
class GroupPurchaseDetailContentCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(GroupPurchaseDetailContentCell)

  public:
    static constexpr const char* kIdentifier = "GroupPurchaseDetailContentCell";
    static constexpr int kMaxShownComments = 3;
    static constexpr double kMoreRowHeight = 40;

    static void bindings(platform::LayoutBindings& b);
    void awakeFromLayout() override;

    static double cellHeight(const std::shared_ptr<GroupPurchaseDetailInfo>& info,
                             const std::vector<std::shared_ptr<CommentInfo>>& comments);
    static double travelCellHeight(const std::shared_ptr<GroupPurchaseDetailInfo>& info);
    // "%d天 %d小时 %d分钟" of what is left until the end; an end passed or unreadable gives zeros.
    static std::string remainTimeText(const std::optional<std::string>& endDate, double now);
    // "%dm" below 1000, whole "%dkm" below 20000, else ">20km".
    static std::string distanceText(int metres);
    // "点评（%d条）  好评度%.0f%%", or "--" for the share without comments.
    static std::string travelCommentText(int commentCount, int goodCommentCount);

    // Set commentArray first.
    void configCell(const std::shared_ptr<GroupPurchaseDetailInfo>& info);
    void configTravelCell(const std::shared_ptr<GroupPurchaseDetailInfo>& info);

    void otherShopButtonAction(platform::Button& sender);
    void phoneButtonAction(platform::Button& sender);
    void enterShopButtonAction(platform::Button& sender);
    void commentButtonAction(platform::Button& sender);
    void detailButtonAction(platform::Button& sender);
    void moreCommentAction(platform::Button& sender);

    std::vector<std::shared_ptr<CommentInfo>> commentArray;
    bool isFromTravel = false;
    std::shared_ptr<GroupPurchaseDetailInfo> detailInfo;
    std::weak_ptr<GroupPurchaseDetailContentCellDelegate> delegate;

    std::shared_ptr<platform::Label> productNameLabel;
    std::shared_ptr<platform::Label> summaryLabel;
    std::shared_ptr<platform::View> productBgView;
    std::shared_ptr<platform::View> infoBgView;
    std::shared_ptr<platform::ImageView> isRefundImage;
    std::shared_ptr<platform::Label> isRefundLabel;
    std::shared_ptr<platform::ImageView> isExpiredfundImage;
    std::shared_ptr<platform::Label> isExpiredfundLabel;
    std::shared_ptr<platform::ImageView> orderNumberImage;
    std::shared_ptr<platform::Label> orderNumberLabel;
    std::shared_ptr<platform::ImageView> remainTimeImage;
    std::shared_ptr<platform::Label> remainTimeLabel;
    std::shared_ptr<platform::View> partnerBgView;
    std::shared_ptr<platform::ImageView> partnerBgImage;
    std::shared_ptr<platform::Label> distanceLabel;
    std::shared_ptr<platform::Label> partnerNameLabel;
    std::shared_ptr<platform::Label> partnerAddressLabel;
    std::shared_ptr<platform::Button> otherShopButton;
    std::shared_ptr<platform::Button> phoneButton;
    std::shared_ptr<platform::Label> phoneLabel;
    std::shared_ptr<platform::Button> enterShopButton;
    std::shared_ptr<platform::Button> commentButton;
    std::shared_ptr<platform::Label> commentLabel;
    std::shared_ptr<platform::View> commentRoundView;
    std::shared_ptr<platform::Label> aroundLabel;
    std::shared_ptr<platform::Label> distanLabel;
    std::shared_ptr<platform::ImageView> distanImageView;
    std::shared_ptr<platform::View> otherStoresView;
    std::shared_ptr<platform::View> aroundView;
    std::shared_ptr<platform::View> detailBgView;
    std::shared_ptr<platform::ImageView> detailBgImage;
    std::shared_ptr<platform::Label> detailTitleLabel;
    std::shared_ptr<platform::Label> detailInfoLabel;
    std::shared_ptr<platform::ImageView> detailSeparatorIamge;
    std::shared_ptr<platform::Button> detailButton;
    std::shared_ptr<platform::View> tipsBgView;
    std::shared_ptr<platform::ImageView> tipsBgImage;
    std::shared_ptr<platform::Label> tipsTitleLabel;
    std::shared_ptr<platform::Label> tipsInfoLabel;
    std::shared_ptr<platform::View> mDetailView;
    std::shared_ptr<platform::Button> mapButton;
    std::shared_ptr<platform::View> commentView;
    std::shared_ptr<platform::ImageView> commentBGImageView;
    std::shared_ptr<platform::View> commentContainerView;
    std::shared_ptr<platform::View> otherView;
    std::shared_ptr<platform::View> otherGroupView;

    // The rating card of the last standard configuration.
    const std::shared_ptr<GeneralRatingView>& ratingCard() const { return ratingCard_; }

  private:
    // Shared by both layouts: the title block; returns Y at its bottom.
    int layoutTitle(const std::shared_ptr<GroupPurchaseDetailInfo>& info);
    // The guarantees, the sold count and the time left.
    void fillInfo(const std::shared_ptr<GroupPurchaseDetailInfo>& info);
    // The details text and its separator at y Y; returns the block's height Z.
    int layoutDetail(const std::shared_ptr<GroupPurchaseDetailInfo>& info);
    // The details block at y, Z high, with mDetailView at its bottom.
    void placeDetailBlock(int y, int height);
    // The tips block at y; returns its height Z.
    int layoutTips(const std::string& tips, int y);
    void layoutComments(int y);
    // The travel layout's moves and removals, made once per cell.
    void shapeForTravel();

    std::shared_ptr<GeneralRatingView> ratingCard_;
    bool shapedForTravel_ = false;
};

}  // namespace quorvi
