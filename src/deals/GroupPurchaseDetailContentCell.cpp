/*
 * Lays out the content cell of a deal's detail page from a GroupPurchaseDetailInfo, in a standard
 * or a travel form, and computes the row height each form needs. configCell and configTravelCell
 * stack white blocks from the top; each layout step returns or moves the running y for the next
 * block. cellHeight and travelCellHeight add the same measured texts to fixed sizes, so a table
 * can size the row before any cell is configured. Both use the truncating adds the layout uses.
 * commentArray must be filled before configCell, because layoutComments reads it. shapeForTravel
 * changes the view tree once per cell, recorded in shapedForTravel_. Every button tap is forwarded
 * to the weak delegate.
 */
#include "deals/GroupPurchaseDetailContentCell.h"

#include <cstdio>

#include "deals/GroupPurchaseDetailContentCellDelegate.h"
#include "model/CommentInfo.h"
#include "model/GroupPurchaseDetailInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "service/LocalCalendar.h"
#include "shell/CommentView.h"
#include "shell/FrameEdit.h"
#include "shell/GeneralRatingView.h"
#include "shell/RatingView.h"
#include "shell/RefundBadge.h"
#include "shell/ScreenLayout.h"
#include "shell/TextBox.h"

using namespace platform;

namespace quorvi {

namespace {

// The summary label's width, with a cap on how tall its text may be measured.
constexpr double kSummaryWidth = 280;
constexpr double kSummaryMaxHeight = 1000;
// The same width as the detail and tips labels in the layout below, so measured and laid-out text
// wrap alike.
constexpr double kBodyTextWidth = 265;
constexpr double kBodyTextMaxHeight = 2000;
// The store block loses this much in the travel layout.
constexpr double kTravelStoreCut = 70;

// The height the standard layout and its height both measure the details and tips by.
double bodyTextHeight(const std::optional<std::string>& text, LineBreakMode mode = LineBreakMode::WordWrap) {
    // A missing text measures as the empty string, which keeps that block at its minimum.
    return TextBox::height(text.value_or(""), Font::systemFont(12), kBodyTextWidth, kBodyTextMaxHeight, mode);
}

// Heights add up in whole points.
int addTruncated(int base, double measured) {
    // The sum is truncated, not rounded. Example: 344 + 30.7 gives 374. Using this in both the
    // heights and the layout keeps them equal.
    return static_cast<int>(base + measured);
}

// A label keeping its x and width at y, as high as its text in its own font.
int fitLabel(Label& label, const std::string& text, int y, double maxHeight) {
    label.setText(text);
    const Rect frame = label.frame();
    // Measured at the label's own width and font, so the frame fits its actual wrapping.
    const double height = TextBox::height(text, label.font(), frame.width(), maxHeight);
    label.setFrame(Rect{frame.origin.x, static_cast<double>(y), frame.width(), height});
    // Returns the label's bottom. Example: y 25 with text 40.6 high returns 65.
    return addTruncated(y, height);
}

}  // namespace

void GroupPurchaseDetailContentCell::bindings(LayoutBindings& b) {
    using C = GroupPurchaseDetailContentCell;
    b.outlet("productNameLabel", &C::productNameLabel)
        .outlet("summaryLabel", &C::summaryLabel)
        .outlet("productBgView", &C::productBgView)
        .outlet("infoBgView", &C::infoBgView)
        .outlet("isRefundImage", &C::isRefundImage)
        .outlet("isRefundLabel", &C::isRefundLabel)
        .outlet("isExpiredfundImage", &C::isExpiredfundImage)
        .outlet("isExpiredfundLabel", &C::isExpiredfundLabel)
        .outlet("orderNumberImage", &C::orderNumberImage)
        .outlet("orderNumberLabel", &C::orderNumberLabel)
        .outlet("remainTimeImage", &C::remainTimeImage)
        .outlet("remainTimeLabel", &C::remainTimeLabel)
        .outlet("partnerBgView", &C::partnerBgView)
        .outlet("partnerBgImage", &C::partnerBgImage)
        .outlet("distanceLabel", &C::distanceLabel)
        .outlet("partnerNameLabel", &C::partnerNameLabel)
        .outlet("partnerAddressLabel", &C::partnerAddressLabel)
        .outlet("otherShopButton", &C::otherShopButton)
        .outlet("phoneButton", &C::phoneButton)
        .outlet("phoneLabel", &C::phoneLabel)
        .outlet("enterShopButton", &C::enterShopButton)
        .outlet("commentButton", &C::commentButton)
        .outlet("commentLabel", &C::commentLabel)
        .outlet("commentRoundView", &C::commentRoundView)
        .outlet("aroundLabel", &C::aroundLabel)
        .outlet("distanLabel", &C::distanLabel)
        .outlet("distanImageView", &C::distanImageView)
        .outlet("otherStoresView", &C::otherStoresView)
        .outlet("aroundView", &C::aroundView)
        .outlet("detailBgView", &C::detailBgView)
        .outlet("detailBgImage", &C::detailBgImage)
        .outlet("detailTitleLabel", &C::detailTitleLabel)
        .outlet("detailInfoLabel", &C::detailInfoLabel)
        .outlet("detailSeparatorIamge", &C::detailSeparatorIamge)
        .outlet("detailButton", &C::detailButton)
        .outlet("tipsBgView", &C::tipsBgView)
        .outlet("tipsBgImage", &C::tipsBgImage)
        .outlet("tipsTitleLabel", &C::tipsTitleLabel)
        .outlet("tipsInfoLabel", &C::tipsInfoLabel)
        .outlet("mDetailView", &C::mDetailView)
        .outlet("mapButton", &C::mapButton)
        .outlet("commentView", &C::commentView)
        .outlet("commentBGImageView", &C::commentBGImageView)
        .outlet("commentContainerView", &C::commentContainerView)
        .outlet("otherView", &C::otherView)
        .outlet("otherGroupView", &C::otherGroupView)
        .action("otherShopButtonAction:", &C::otherShopButtonAction)
        .action("phoneButtonAction:", &C::phoneButtonAction)
        .action("enterShopButtonAction:", &C::enterShopButtonAction)
        .action("commentButtonAction:", &C::commentButtonAction)
        .action("detailButtonAction:", &C::detailButtonAction);
}

// Runs once the layout is loaded, so the three outlets it rounds must already be bound.
void GroupPurchaseDetailContentCell::awakeFromLayout() {
    frames::roundCorners(*commentButton, 5);
    frames::roundCorners(*detailButton, 4);
    frames::roundCorners(*otherStoresView, 5);
}

double GroupPurchaseDetailContentCell::cellHeight(const std::shared_ptr<GroupPurchaseDetailInfo>& info,
                                                  const std::vector<std::shared_ptr<CommentInfo>>& comments) {
    // No info gives a zero-height row, matching configCell, which does nothing for null.
    if (!info) return 0;
    // 344 is where the standard layout places the detail block. The detail and tips heights are
    // measured from there with the same function the layout uses.
    int height = 344;
    height = addTruncated(height, bodyTextHeight(info->detail));
    height += 128;
    height = addTruncated(height, bodyTextHeight(info->tips));
    // Measures at most kMaxShownComments comments, adds one more row when there are further
    // comments, and adds 40 for the container. Example: two comments of 60 and 70.5 under the cap
    // add 170. No comments add nothing, matching the hidden container.
    if (!comments.empty()) {
        double shown = 0;
        for (size_t i = 0; i < comments.size() && i < kMaxShownComments; ++i)
            shown += CommentView::heightForInfo(comments[i], true);
        if (comments.size() > kMaxShownComments) shown += kMoreRowHeight;
        height = addTruncated(height, shown + 40);
    }
    return height;
}

double GroupPurchaseDetailContentCell::travelCellHeight(const std::shared_ptr<GroupPurchaseDetailInfo>& info) {
    if (!info) return 0;
    int height = 38;
    // The travel summary is measured at 14 points and 280 wide, the summary label's font and
    // width.
    height = addTruncated(height, TextBox::height(info->summary.value_or(""), Font::systemFont(14), kSummaryWidth,
                                                  kSummaryMaxHeight));
    height += 280;
    // Character wrap here, unlike the word wrap of cellHeight, so travel rows are measured with a
    // different line breaking.
    height = addTruncated(height, bodyTextHeight(info->detail, LineBreakMode::CharWrap));
    height += 124;
    height = addTruncated(height, bodyTextHeight(info->tips, LineBreakMode::CharWrap));
    return height + 50;
}

std::string GroupPurchaseDetailContentCell::remainTimeText(const std::optional<std::string>& endDate, double now) {
    // An end date that cannot be parsed counts as 0, so the time left is negative, clamped to
    // zero, and shown as "0天 0小时 0分钟".
    const double end = LocalCalendar::parse(endDate.value_or(""), true).value_or(0);
    long long left = static_cast<long long>(end - now);
    if (left < 0) left = 0;
    // Example: 90061 seconds left is 1 day (86400), 1 hour (3600) and 1 minute (60), with the 1
    // remaining second dropped.
    const long long days = left / 86400;
    const long long hours = left % 86400 / 3600;
    const long long minutes = left % 86400 % 3600 / 60;
    return std::to_string(days) + "天 " + std::to_string(hours) + "小时 " + std::to_string(minutes) + "分钟";
}

std::string GroupPurchaseDetailContentCell::distanceText(int metres) {
    // Kilometres use integer division: 1500 shows "1km" and 19999 shows "19km". 20000 and above
    // show ">20km", and a negative distance stays in metres.
    if (metres < 1000) return std::to_string(metres) + "m";
    if (metres < 20000) return std::to_string(metres / 1000) + "km";
    return ">20km";
}

std::string GroupPurchaseDetailContentCell::travelCommentText(int commentCount, int goodCommentCount) {
    // Guards the division below, so a deal with no comments shows "--" in place of a share.
    if (commentCount == 0) return "点评（0条）  好评度--";
    char share[32];
    // Rounded to a whole percent: 7 good of 9 comments is 77.8, shown as "78%".
    std::snprintf(share, sizeof share, "%.0f%%", goodCommentCount * 100.0 / commentCount);
    return "点评（" + std::to_string(commentCount) + "条）  好评度" + share;
}

int GroupPurchaseDetailContentCell::layoutTitle(const std::shared_ptr<GroupPurchaseDetailInfo>& info) {
    frames::roundCorners(*partnerBgView, 3);
    // Kept for layoutComments, which reads the comment counts from it for the stars.
    detailInfo = info;
    productNameLabel->setText(info->productName.value_or(""));
    // The summary's top is read before it is resized; the origin stays unchanged and only the
    // height follows the text.
    const int y = static_cast<int>(summaryLabel->frame().origin.y);
    summaryLabel->setText(info->summary.value_or(""));
    const Rect summary = summaryLabel->frame();
    const double height =
        TextBox::height(summaryLabel->text(), summaryLabel->font(), summary.width(), kSummaryMaxHeight);
    summaryLabel->setFrame(Rect{summary.origin.x, summary.origin.y, summary.width(), height});
    // Example: summary at y 30 measuring 34.5 gives 64, plus 4, so the product block is 68 high.
    const int bottom = addTruncated(y, height) + 4;
    productBgView->setFrame(Rect{0, 0, 320, static_cast<double>(bottom)});
    return bottom;
}

void GroupPurchaseDetailContentCell::fillInfo(const std::shared_ptr<GroupPurchaseDetailInfo>& info) {
    // The text is passed along with the flag, and showRefundBadge sets the image and label of each
    // guarantee.
    showRefundBadge(*isRefundImage, *isRefundLabel, info->isRefund, "随时退款");
    showRefundBadge(*isExpiredfundImage, *isExpiredfundLabel, info->isExpiredfund, "过期退款");
    orderNumberLabel->setText(std::to_string(info->orderNumber) + "人已购买");
    // Computed once per configuration against the current time; the text does not count down
    // afterwards.
    remainTimeLabel->setText(remainTimeText(info->endDate, LocalCalendar::now()));
}

int GroupPurchaseDetailContentCell::layoutDetail(const std::shared_ptr<GroupPurchaseDetailInfo>& info) {
    int z = static_cast<int>(detailInfoLabel->frame().origin.y);
    // The detail label's y inside its block is kept. Its bottom plus a 10-point gap is where the
    // separator goes.
    z = fitLabel(*detailInfoLabel, info->detail.value_or(""), z, kBodyTextMaxHeight) + 10;
    frames::setY(*detailSeparatorIamge, z);
    z = addTruncated(z, detailSeparatorIamge->frame().height());
    // Returns the block's full height, including the separator and the button strip. Example:
    // label at 25 measuring 40 gives 75, then plus 1 and plus 24 gives 100.
    return addTruncated(z, mDetailView->frame().height());
}

void GroupPurchaseDetailContentCell::placeDetailBlock(int y, int height) {
    frames::roundCorners(*detailBgView, 3);
    const Rect block = detailBgView->frame();
    detailBgView->setFrame(Rect{block.origin.x, static_cast<double>(y), block.width(), static_cast<double>(height)});
    frames::setHeight(*detailBgImage, height);
    // The strip is pinned to the block's new bottom, so the detail button follows the text height.
    frames::setY(*mDetailView, detailBgView->frame().height() - mDetailView->frame().height());
}

int GroupPurchaseDetailContentCell::layoutTips(const std::string& tips, int y) {
    int z = static_cast<int>(tipsInfoLabel->frame().origin.y);
    z = fitLabel(*tipsInfoLabel, tips, z, kBodyTextMaxHeight) + 10;
    const Rect block = tipsBgView->frame();
    // The block is placed at y and is as tall as the label's bottom plus 10. Its background is 4
    // points taller still.
    tipsBgView->setFrame(Rect{block.origin.x, static_cast<double>(y), block.width(), static_cast<double>(z)});
    frames::setHeight(*tipsBgImage, z + 4);
    return z;
}

void GroupPurchaseDetailContentCell::configCell(const std::shared_ptr<GroupPurchaseDetailInfo>& info) {
    if (!info) return;
    // A 5-point gap under the product block. The travel form has no gap here.
    int y = layoutTitle(info) + 5;
    infoBgView->setFrame(Rect{0, static_cast<double>(y), 320, infoBgView->frame().height()});
    fillInfo(info);
    partnerNameLabel->setText(info->partnerName.value_or(""));
    distanceLabel->setText(distanceText(info->distance));
    partnerAddressLabel->setText(info->address.value_or(""));

    // The guarantees block has a fixed height, so only the summary above it moves the store block.
    y = addTruncated(y, infoBgView->frame().height());
    partnerBgView->setFrame(Rect{10, static_cast<double>(y), 300, partnerBgView->frame().height()});
    phoneLabel->setText(info->phone.value_or(""));
    commentLabel->setText("(" + std::to_string(info->commentCount) + "条)");
    // The store block plus a 20-point gap. The detail and tips blocks below use the same gap.
    y = addTruncated(y, partnerBgView->frame().height() + 20);

    // The detail is laid out first because its height decides the block's frame.
    placeDetailBlock(y, layoutDetail(info));
    y = addTruncated(y, detailBgView->frame().height() + 20);

    // Written back, so a height computed later measures the same line.
    if (!info->tips || info->tips->empty()) info->tips = "无";
    layoutTips(*info->tips, y);
    y = addTruncated(y, tipsBgView->frame().height() + 20);
    // The comments start 10 points higher, taking back part of the gap under the tips.
    layoutComments(y - 10);
}

void GroupPurchaseDetailContentCell::layoutComments(int y) {
    // Old comment views are removed on each call, so a reused cell never stacks comment rows.
    const auto old = commentView->subviews();
    for (const auto& view : old) view->removeFromSuperview();
    // With no comments the container is hidden and no rating card is built.
    if (commentArray.empty()) {
        commentContainerView->setHidden(true);
        return;
    }
    const size_t count = commentArray.size();
    // Example: with more comments than the cap, one extra row is made at index kMaxShownComments;
    // that row is the more row.
    const size_t rows = count > kMaxShownComments ? kMaxShownComments + 1 : count;
    // A weak pointer, so the buttons' handlers do not keep the cell alive.
    std::weak_ptr<GroupPurchaseDetailContentCell> weakSelf =
        std::static_pointer_cast<GroupPurchaseDetailContentCell>(shared_from_this());
    double offset = 0;
    for (size_t i = 0; i < rows; ++i) {
        auto view = LayoutResource::loadFirst<CommentView>(CommentView::kLayout);
        // A view that fails to load is skipped and adds nothing to the offset.
        if (!view) continue;
        const bool moreRow = i == kMaxShownComments;
        // The more row gets a null comment. The second argument is false only for the first row.
        view->configCell(moreRow ? nullptr : commentArray[i], i != 0);
        view->moreButton->addTarget(
            weakSelf,
            [weakSelf](Control& sender) {
                if (auto self = weakSelf.lock()) self->moreCommentAction(static_cast<Button&>(sender));
            },
            ControlEvents::TouchUpInside);
        if (drawsUnderStatusBar()) view->moreButton->setHidden(false);
        const Rect own = view->frame();
        view->setFrame(Rect{0, offset, own.width(), own.height()});
        commentView->addSubview(view);
        // The more row counts as kMoreRowHeight, the same figure cellHeight adds for it.
        offset += moreRow ? kMoreRowHeight : view->frame().height();
    }

    // Any card from an earlier configuration is removed before a new one is loaded, so at most one
    // card shows.
    if (ratingCard_) ratingCard_->removeFromSuperview();
    ratingCard_ = LayoutResource::loadFirst<GeneralRatingView>("GeneralRatingView");
    if (ratingCard_) {
        if (ratingCard_->ratingView) ratingCard_->ratingView->reduceDis(10);
        if (ratingCard_->scoreNameLabel) ratingCard_->scoreNameLabel->setText("");
        const Rect card = ratingCard_->frame();
        ratingCard_->setFrame(Rect{15, -2, card.width(), card.height()});
        commentContainerView->addSubview(ratingCard_);
        if (ratingCard_->ratingView) {
            ratingCard_->ratingView->setUserInteractionEnabled(false);
            // Integer division rounds down: 7 good of 9 comments gives 35 / 9 = 3 stars. No
            // comments gives 0 and avoids dividing by zero.
            const int stars =
                detailInfo->commentCount == 0 ? 0 : 5 * detailInfo->goodCommentCount / detailInfo->commentCount;
            ratingCard_->ratingView->displayRating(static_cast<float>(stars));
        }
    }

    const Rect container = commentContainerView->frame();
    // The container is the rows' total height plus 40. Its background matches, and the inner
    // comment view holds only the rows.
    commentContainerView->setFrame(
        Rect{container.origin.x, static_cast<double>(y), container.width(), offset + 40});
    frames::setHeight(*commentBGImageView, offset + 40);
    frames::setHeight(*commentView, offset);
    commentContainerView->setHidden(false);
}

void GroupPurchaseDetailContentCell::shapeForTravel() {
    // Runs at most once per cell, because each later move would shift the views again.
    if (shapedForTravel_) return;
    shapedForTravel_ = true;
    frames::setY(*aroundView, aroundView->frame().origin.y - 20);
    // The comment view moves up by the other-stores block plus 25, as that block is removed just
    // below.
    frames::setY(*commentView, commentView->frame().origin.y - (otherStoresView->frame().height() + 25));
    for (const auto& gone : {infoBgView, otherStoresView}) {
        gone->removeFromSuperview();
        // A removed block gets a zero frame, so any later reading of its height sees nothing.
        gone->setFrame(Rect{0, 0, 0, 0});
    }
    for (const auto& gone : std::initializer_list<std::shared_ptr<View>>{aroundLabel, distanceLabel, distanImageView})
        gone->removeFromSuperview();
    // The store background shrinks by kTravelStoreCut, the same amount configTravelCell raises the
    // detail block by.
    frames::setHeight(*partnerBgImage, partnerBgImage->frame().height() - kTravelStoreCut);
}

void GroupPurchaseDetailContentCell::configTravelCell(const std::shared_ptr<GroupPurchaseDetailInfo>& info) {
    if (!info) return;
    // No 5-point gap here: the travel form places the next block right under the title.
    const int y = layoutTitle(info);
    // Once out of the cell the block keeps its zero frame.
    if (!shapedForTravel_) infoBgView->setFrame(Rect{0, static_cast<double>(y), 320, infoBgView->frame().height()});
    fillInfo(info);
    // Comes after fillInfo, which still fills the labels of the guarantees block before it leaves
    // the cell.
    shapeForTravel();
    detailButton->setTitle(std::string("行程介绍"));
    detailTitleLabel->setText("行程特色");
    partnerNameLabel->setText(info->partnerName.value_or(""));
    partnerAddressLabel->setText(info->address.value_or(""));
    phoneLabel->setText(info->phone.value_or(""));
    commentLabel->setText(travelCommentText(info->commentCount, info->goodCommentCount));
    frames::roundCorners(*commentRoundView, 3);

    int block = addTruncated(y, partnerBgView->frame().height() + 20);
    // The detail block is raised by the cut taken from the store block.
    placeDetailBlock(block - static_cast<int>(kTravelStoreCut), layoutDetail(info));
    block = addTruncated(block, detailBgView->frame().height() + 20);
    // The tips are placed 68 points above the running y. Unlike configCell, a missing tip is not
    // replaced with "无", and no comments are laid out.
    layoutTips(info->tips.value_or(""), block - 68);
}

void GroupPurchaseDetailContentCell::otherShopButtonAction(Button& sender) {
    // Each action forwards only while the delegate is alive; otherwise the tap does nothing.
    if (auto target = delegate.lock()) target->didOtherShopButtonClicked(*this, sender);
}

void GroupPurchaseDetailContentCell::phoneButtonAction(Button& sender) {
    if (auto target = delegate.lock()) target->didPhoneButtonClicked(*this, sender);
}

void GroupPurchaseDetailContentCell::enterShopButtonAction(Button& sender) {
    if (auto target = delegate.lock()) target->didEnterShopButtonClicked(*this, sender);
}

void GroupPurchaseDetailContentCell::commentButtonAction(Button& sender) {
    if (auto target = delegate.lock()) target->didCommentButtonClicked(*this, sender);
}

void GroupPurchaseDetailContentCell::detailButtonAction(Button& sender) {
    if (auto target = delegate.lock()) target->didDetailButtonClicked(*this, sender);
}

void GroupPurchaseDetailContentCell::moreCommentAction(Button& sender) {
    // The more row reuses the comment button's delegate call, so both open the same comments.
    if (auto target = delegate.lock()) target->didCommentButtonClicked(*this, sender);
}

// Blocks from the top: title, guarantees and time, the store with its buttons, details, tips and
// the comments; a travel deal loses the guarantees block and the other stores.
PLATFORM_LAYOUT(void, "GroupPurchaseDetailContentCell", b) {
    auto cell = b.top(std::make_shared<GroupPurchaseDetailContentCell>());
    cell->setFrame(Rect{0, 0, 320, 600});
    cell->setReuseIdentifier(GroupPurchaseDetailContentCell::kIdentifier);
    const Color dark = Color::rgb255(64, 64, 64);
    const Color grey = Color::rgb255(128, 128, 128);
    // Adds the view to its parent, binds it on the cell under the outlet name, and returns it for
    // further set-up.
    auto place = [&]<class T>(const std::shared_ptr<View>& parent, std::shared_ptr<T> view, const char* outlet) {
        parent->addSubview(view);
        b.outlet(cell, outlet, view);
        return view;
    };
    auto label = [](Rect frame, const Font& font, Color color, const char* text = "") {
        auto made = std::make_shared<Label>(frame);
        made->setFont(font);
        made->setTextColor(color);
        made->setText(text);
        return made;
    };
    auto picture = [](Rect frame, const char* name) {
        auto made = std::make_shared<ImageView>(frame);
        // An empty name leaves the image unset; the refund badges get theirs from showRefundBadge.
        if (*name) made->setImage(Image::named(name));
        return made;
    };
    auto button = [](Rect frame, const char* title) {
        auto made = std::make_shared<Button>(frame);
        if (*title) made->setTitle(std::string(title));
        made->setTitleColor(Color::rgb255(64, 64, 64));
        return made;
    };
    auto content = cell->contentView();
    auto block = [](Rect frame) {
        auto made = std::make_shared<View>(frame);
        made->setBackgroundColor(Color::white());
        return made;
    };

    auto product = place(content, block(Rect{0, 0, 320, 56}), "productBgView");
    place(product, label(Rect{10, 6, 300, 20}, Font::boldSystemFont(16), Color::black()), "productNameLabel");
    auto summary = label(Rect{10, 30, 280, 22}, Font::systemFont(14), dark);
    summary->setNumberOfLines(0);
    place(product, summary, "summaryLabel");

    auto info = place(content, block(Rect{0, 61, 320, 60}), "infoBgView");
    place(info, picture(Rect{15, 8, 14, 14}, ""), "isRefundImage");
    place(info, label(Rect{32, 6, 120, 18}, Font::systemFont(12), grey), "isRefundLabel");
    place(info, picture(Rect{165, 8, 14, 14}, ""), "isExpiredfundImage");
    place(info, label(Rect{182, 6, 130, 18}, Font::systemFont(12), grey), "isExpiredfundLabel");
    place(info, picture(Rect{15, 34, 14, 14}, "group_detail_people.png"), "orderNumberImage");
    place(info, label(Rect{32, 32, 120, 18}, Font::systemFont(12), grey), "orderNumberLabel");
    place(info, picture(Rect{165, 34, 14, 14}, "group_detail_time.png"), "remainTimeImage");
    place(info, label(Rect{182, 32, 135, 18}, Font::systemFont(12), grey), "remainTimeLabel");

    auto store = place(content, block(Rect{10, 121, 300, 203}), "partnerBgView");
    place(store, picture(Rect{0, 0, 300, 203}, "group_detail_partner_bg.png"), "partnerBgImage");
    place(store, label(Rect{10, 8, 220, 20}, Font::systemFont(15), Color::black()), "partnerNameLabel");
    place(store, picture(Rect{236, 12, 10, 12}, "icon_location.png"), "distanImageView");
    place(store, label(Rect{248, 8, 50, 20}, Font::systemFont(11), grey), "distanceLabel");
    place(store, label(Rect{10, 32, 230, 20}, Font::systemFont(12), grey), "partnerAddressLabel");
    auto enter = place(store, button(Rect{250, 30, 44, 24}, "进店"), "enterShopButton");
    // The map button is hidden from the start, and this file never shows it.
    place(store, button(Rect{200, 30, 44, 24}, ""), "mapButton")->setHidden(true);
    auto phone = place(store, button(Rect{0, 60, 300, 40}, ""), "phoneButton");
    phone->setAccessibilityLabel("拨打电话");
    place(store, label(Rect{34, 70, 200, 20}, Font::systemFont(14), dark), "phoneLabel");
    auto others = place(store, block(Rect{0, 100, 300, 40}), "otherStoresView");
    auto otherShop = place(others, button(Rect{0, 0, 300, 40}, ""), "otherShopButton");
    otherShop->setAccessibilityLabel("其他分店");
    place(others, label(Rect{10, 10, 150, 20}, Font::systemFont(14), dark, "附近其他分店"), "aroundLabel");
    place(others, label(Rect{200, 10, 90, 20}, Font::systemFont(12), grey), "distanLabel");
    place(store, block(Rect{0, 140, 300, 23}), "aroundView");
    auto roundView = place(store, block(Rect{0, 163, 300, 40}), "commentRoundView");
    auto comments = place(roundView, button(Rect{0, 0, 300, 40}, ""), "commentButton");
    comments->setAccessibilityLabel("查看点评");
    place(roundView, label(Rect{80, 10, 210, 20}, Font::systemFont(13), grey), "commentLabel");

    auto detail = place(content, block(Rect{10, 344, 300, 80}), "detailBgView");
    place(detail, picture(Rect{0, 0, 300, 80}, "group_detail_block_bg.png"), "detailBgImage");
    place(detail, label(Rect{10, 4, 200, 20}, Font::boldSystemFont(14), Color::black(), "团购详情"),
          "detailTitleLabel");
    auto detailText = label(Rect{10, 25, 265, 20}, Font::systemFont(12), dark);
    detailText->setNumberOfLines(0);
    place(detail, detailText, "detailInfoLabel");
    place(detail, picture(Rect{0, 55, 300, 1}, "group_detail_line.png"), "detailSeparatorIamge");
    auto strip = place(detail, block(Rect{0, 56, 300, 24}), "mDetailView");
    auto details = place(strip, button(Rect{0, 0, 300, 24}, "查看图文详情"), "detailButton");

    auto tips = place(content, block(Rect{10, 444, 300, 60}), "tipsBgView");
    place(tips, picture(Rect{0, 0, 300, 64}, "group_detail_block_bg.png"), "tipsBgImage");
    place(tips, label(Rect{10, 4, 200, 20}, Font::boldSystemFont(14), Color::black(), "购买须知"), "tipsTitleLabel");
    auto tipsText = label(Rect{10, 25, 265, 20}, Font::systemFont(12), dark);
    tipsText->setNumberOfLines(0);
    place(tips, tipsText, "tipsInfoLabel");

    auto container = place(content, block(Rect{10, 520, 300, 40}), "commentContainerView");
    // The comments container stays hidden until layoutComments has at least one comment to show.
    container->setHidden(true);
    place(container, picture(Rect{0, 0, 300, 40}, "group_detail_block_bg.png"), "commentBGImageView");
    // Starts 40 points down with zero height. layoutComments gives it the rows' height.
    place(container, std::make_shared<View>(Rect{0, 40, 300, 0}), "commentView");
    place(content, std::make_shared<View>(Rect{0, 0, 0, 0}), "otherView");
    place(content, std::make_shared<View>(Rect{0, 0, 0, 0}), "otherGroupView");

    b.action(cell, otherShop, "otherShopButtonAction:");
    b.action(cell, phone, "phoneButtonAction:");
    b.action(cell, enter, "enterShopButtonAction:");
    b.action(cell, comments, "commentButtonAction:");
    b.action(cell, details, "detailButtonAction:");
}

}  // namespace quorvi
