/*
 * Builds the rows and the price header of the deal page's table for the controller that serves as
 * its data source, as static helpers that keep no state of their own. The caller keeps the picture
 * list across reloads and passes the deal, its comments and the travel flag in a Body, which
 * rowHeight and bodyCell read. Rows of the other-deals section map onto the caller's JSON array
 * through otherDealCount and otherDeal, with row 0 kept for the title.
 */
#include "deals/GroupPurchaseDetailSections.h"

#include <utility>

#include "deals/GroupPurchaseDetailContentCell.h"
#include "deals/GroupPurchaseDetailContentHeader.h"
#include "deals/GroupPurchaseDetailViewController.h"
#include "deals/GroupPurchaseNewDetailImageCell.h"
#include "model/CommentInfo.h"
#include "model/GroupPurchaseDetailInfo.h"
#include "model/RecordReader.h"
#include "model/RecordText.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TableView.h"
#include "service/AppContext.h"
#include "service/LocalCalendar.h"
#include "shell/PartnerDetailCell.h"

using namespace platform;

namespace quorvi {

namespace {

// Height of the picture row while images are shown; rowHeight gives 0 otherwise, so the row
// collapses.
constexpr double kPictureRowHeight = 170;
constexpr double kOtherDealRowHeight = 44;
constexpr int kLogoTag = 3001;
// Marks a cell set up as the title row, so otherDealCell can tell it apart when the table hands it
// back for reuse.
constexpr int kTitleRowTag = 77;

// The end date lies before the moment 0.1 s from now; a missing or unreadable one has not passed.
bool dealHasEnded(const std::optional<std::string>& endDate) {
    auto end = LocalCalendar::parse(endDate.value_or(""), true);
    return end && *end < LocalCalendar::now() + 0.1;
}

}  // namespace

// Every row outside the first two sections is kOtherDealRowHeight, the title row included; the
// body height comes from the content cell's own measuring, which is given the comments only in the
// non-travel case.
double GroupPurchaseDetailSections::rowHeight(int section, const Body& body) {
    if (section == kPictureSection)
        return AppContext::sharedContext()->isDisplayImage() ? kPictureRowHeight : 0;
    if (section == kBodySection) {
        if (body.fromTravel) return GroupPurchaseDetailContentCell::travelCellHeight(body.info);
        return GroupPurchaseDetailContentCell::cellHeight(body.info, body.comments);
    }
    return kOtherDealRowHeight;
}

std::shared_ptr<TableViewCell> GroupPurchaseDetailSections::pictureCell(
    TableView& table, const GroupPurchaseDetailInfo& info, std::vector<std::string>& pictures,
    const std::shared_ptr<GroupPurchaseNewDetailImageCellDelegate>& delegate) {
    // A dequeued cell is used only if it is the image cell type; otherwise the last matching
    // object of the layout resource is loaded, and null comes back when both fail.
    auto cell = std::dynamic_pointer_cast<GroupPurchaseNewDetailImageCell>(
        table.dequeueReusableCellWithIdentifier(GroupPurchaseNewDetailImageCell::kIdentifier));
    if (!cell)
        cell = LayoutResource::loadLast<GroupPurchaseNewDetailImageCell>(
            GroupPurchaseNewDetailImageCell::kIdentifier);
    if (!cell) return nullptr;
    cell->setUserInteractionEnabled(true);
    cell->delegate = delegate;

    const auto& detailPictures = info.imgdetailurl;
    if (detailPictures && !detailPictures->empty()) {
        // Filled only while empty, so later reloads reuse the same list; e.g. imgdetailurl "a;b"
        // with imageUrl "m" gives m, a, b.
        if (pictures.empty()) {
            pictures = componentsSeparatedByString(*detailPictures, ";");
            if (info.imageUrl && !info.imageUrl->empty()) pictures.insert(pictures.begin(), *info.imageUrl);
        }
        cell->configCellWithData(pictures);
    } else if (pictures.empty()) {
        cell->configcellWithDefaultImage(info.imageUrl.value_or(""));
        if (cell->image) cell->image->setFrame(Rect{0, -5, 320, 180});
    } else {
        return cell;
    }
    // The logo is added once per cell; a reused cell that already holds a view tagged kLogoTag is
    // left as it is.
    if (info.channelId == GroupPurchaseDetailViewController::kLashouChannel && !cell->viewWithTag(kLogoTag)) {
        auto logo = std::make_shared<ImageView>(Rect{264, 0, 56, 19});
        logo->setImage(Image::named("icon_lashou.png"));
        logo->setTag(kLogoTag);
        cell->addSubview(logo);
    }
    return cell;
}

std::shared_ptr<TableViewCell> GroupPurchaseDetailSections::bodyCell(
    TableView& table, const Body& body,
    const std::shared_ptr<GroupPurchaseDetailContentCellDelegate>& delegate) {
    auto cell = std::dynamic_pointer_cast<GroupPurchaseDetailContentCell>(
        table.dequeueReusableCellWithIdentifier(GroupPurchaseDetailContentCell::kIdentifier));
    if (!cell) {
        cell = LayoutResource::loadFirst<GroupPurchaseDetailContentCell>(
            GroupPurchaseDetailContentCell::kIdentifier);
        if (!cell) return nullptr;
        // Only a freshly loaded cell gets isFromTravel set; a dequeued cell keeps the value it
        // already had.
        if (body.fromTravel) cell->isFromTravel = true;
    }
    QLOG("isfromtravel %d", body.fromTravel ? 1 : 0);
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    // The comments are in place before configCell or configTravelCell runs.
    cell->commentArray = body.comments;
    if (body.fromTravel)
        cell->configTravelCell(body.info);
    else
        cell->configCell(body.info);
    // Runs after the config call, so the red note replaces whatever text configuration put in
    // detailInfoLabel.
    if (body.info->channelId == GroupPurchaseDetailViewController::kLashouChannel) {
        cell->detailInfoLabel->setTextColor(Color::red());
        cell->detailInfoLabel->setText("注：本券由拉手网提供");
    }
    cell->delegate = delegate;
    return cell;
}

std::shared_ptr<TableViewCell> GroupPurchaseDetailSections::otherDealCell(TableView& table, int row,
                                                                          const Json* entry) {
    auto cell = std::dynamic_pointer_cast<PartnerDetailCell>(
        table.dequeueReusableCellWithIdentifier(PartnerDetailCell::kIdentifier));
    // A title row has its own pictures and font; an entry row starts from the layout's.
    if (!cell || (row > 0 && cell->tag() == kTitleRowTag))
        cell = LayoutResource::loadFirst<PartnerDetailCell>(PartnerDetailCell::kIdentifier);
    if (!cell) return nullptr;
    cell->setSelectionStyle(TableViewCellSelectionStyle::Blue);
    // Title row: fixed pictures, 16-point font, no arrow and no touches; it returns before the
    // entry setup below.
    if (row == 0) {
        cell->setTag(kTitleRowTag);
        cell->markImgView->setImage(Image::named("group_detail_icon_other.png"));
        cell->separateImgView->setImage(Image::named("group_detail_redline.png"));
        cell->showLabel->setFont(Font::systemFont(16));
        cell->showLabel->setText("其他团购");
        cell->arrowImgView->setHidden(true);
        cell->setUserInteractionEnabled(false);
        return cell;
    }
    // Entry rows set the label to x = 20 and turn touches and the arrow back on, since a dequeued
    // cell may have been set up otherwise; a missing entry or title leaves the label empty.
    Rect label = cell->showLabel->frame();
    label.origin.x = 20;
    cell->showLabel->setFrame(label);
    cell->showLabel->setText(entry ? readText(*entry, "title").value_or("") : "");
    cell->setUserInteractionEnabled(true);
    cell->arrowImgView->setHidden(false);
    QLOG(" cell.showLabel.text =%s ", cell->showLabel->text().c_str());
    return cell;
}

std::shared_ptr<View> GroupPurchaseDetailSections::bodyHeader(
    const std::shared_ptr<GroupPurchaseDetailInfo>& info, int productId, bool isScoreCanBuy,
    std::weak_ptr<void> owner, std::function<void(Button&)> buy) {
    auto header =
        LayoutResource::loadLast<GroupPurchaseDetailContentHeader>(GroupPurchaseDetailContentHeader::kLayout);
    if (!header) return nullptr;
    // Either condition only stops touches on the buy button; the target below is attached all the
    // same.
    if (dealHasEnded(info->endDate)) header->buyButton->setUserInteractionEnabled(false);
    if (info->allowordertype == GroupPurchaseDetailViewController::kBlockedOrderType)
        header->buyButton->setUserInteractionEnabled(false);
    // The closure takes ownership of buy and casts the sender back to Button before calling it.
    header->buyButton->addTarget(
        std::move(owner), [buy = std::move(buy)](Control& sender) { buy(static_cast<Button&>(sender)); },
        ControlEvents::TouchUpInside);
    header->isScoreCanBuy = isScoreCanBuy;
    header->configView(info, productId);
    return header;
}

int GroupPurchaseDetailSections::otherDealCount(const std::optional<Json>& others) {
    // A missing list or a non-array value counts as no other deals.
    if (!others || !others->is_array()) return 0;
    return static_cast<int>(others->size());
}

const Json* GroupPurchaseDetailSections::otherDeal(const std::optional<Json>& others, int row) {
    // Row r maps to element r - 1, since row 0 is the title; e.g. with 3 deals, rows 1 to 3 give
    // elements 0 to 2, and row 0 or row 4 gives null.
    if (row < 1 || row > otherDealCount(others)) return nullptr;
    return &(*others)[static_cast<size_t>(row - 1)];
}

}  // namespace quorvi
