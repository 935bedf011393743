/*
 * Builds and configures the cells of the merchant detail table from the row descriptions and the
 * loaded detail. Each builder first dequeues a cell by its identifier and loads it from its layout
 * only when none is free; the plain text rows also reset what a previous use left behind. textRow
 * chooses the look from the row's kind, and the header falls back from the full detail to the
 * listed partner.
 */
#include "merchants/PartnerDetailsCells.h"

#include <cstdlib>

#include "merchants/PartnerHeaderCell.h"
#include "model/GroupPurchaseInfo.h"
#include "model/PartnerInfo.h"
#include "model/ProductInfo.h"
#include "platform/foundation/Utf16.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TableView.h"
#include "shell/GeneralRatingView.h"
#include "shell/GroupPurchaseTableViewCell.h"
#include "shell/NewCommentCell.h"
#include "shell/PartnerDetailCell.h"
#include "shell/RatingView.h"

using namespace platform;

namespace quorvi {

namespace {

using CellKind = PartnerDetailRow::Kind;
using Look = PartnerDetailCell::Look;

// The deal row draws deal records; a product of the merchant's list brings its id, name and type.
std::shared_ptr<GroupPurchaseInfo> asDealRecord(const PartnerProduct& product) {
    // A deal record is used as it is.
    if (const auto* deal = std::get_if<std::shared_ptr<GroupPurchaseInfo>>(&product)) return *deal;
    const auto& item = std::get<std::shared_ptr<ProductInfo>>(product);
    auto record = std::make_shared<GroupPurchaseInfo>();
    // A null product gives an empty record with none of the three fields set.
    if (item) {
        record->productId = item->productId;
        record->productName = item->productName;
        record->productType = item->productType;
    }
    return record;
}

void giveSelectedBackground(TableViewCell& cell) {
    // A warm beige (235, 226, 212) shown while the row is pressed.
    static const Color kSelectedRowColor = Color::rgba(235 / 255.0, 226 / 255.0, 212 / 255.0, 1);
    auto background = std::make_shared<View>(cell.bounds());
    background->setBackgroundColor(kSelectedRowColor);
    cell.setSelectedBackgroundView(background);
}

// Returns null only when no cell can be dequeued or loaded.
std::shared_ptr<PartnerDetailCell> reusedDetailCell(TableView& table) {
    auto cell = std::dynamic_pointer_cast<PartnerDetailCell>(
        table.dequeueReusableCellWithIdentifier(PartnerDetailCell::kIdentifier));
    if (!cell) cell = LayoutResource::loadFirst<PartnerDetailCell>(PartnerDetailCell::kIdentifier);
    if (!cell) return nullptr;
    // A reused rating row leaves its stars behind.
    for (const auto& subview : cell->contentView()->subviews()) {
        if (std::dynamic_pointer_cast<GeneralRatingView>(subview)) subview->removeFromSuperview();
    }
    // Interaction is switched back on because titles and rating rows turn it off and the cell may
    // be reused for a tappable row.
    cell->setUserInteractionEnabled(true);
    giveSelectedBackground(*cell);
    return cell;
}

// The first contact row wraps when its text is longer than kOneLineLength UTF-16 units; the second
// is plain; any later one is a title that cannot be tapped.
void configContact(PartnerDetailCell& cell, const PartnerDetailRow& row, const std::optional<std::string>& icon) {
    cell.setTag(row.tag);
    if (row.index == 0) {
        Look look = PartnerDetailCell::plainLook(row.text);
        look.wraps = Utf16::length(row.text) > PartnerDetailCell::kOneLineLength;
        cell.configCell(look);
    } else if (row.index == 1) {
        cell.configCell(PartnerDetailCell::plainLook(row.text));
    } else {
        cell.configCell(PartnerDetailCell::titleLook(row.text));
        cell.setUserInteractionEnabled(false);
    }
    // The icon image is set only when the caller gives one.
    if (icon) {
        cell.markImgView->setHidden(true);
        cell.markImgView->setImage(Image::named(*icon));
    }
}

// The stars are placed at the given x and 4 points from the top, with the score name cleared.
void addStars(PartnerDetailCell& cell, double x, const std::string& praiseRate) {
    auto stars = LayoutResource::loadFirst<GeneralRatingView>("GeneralRatingView");
    if (!stars) return;
    Rect frame = stars->frame();
    frame.origin = Point{x, 4};
    stars->setFrame(frame);
    if (stars->scoreNameLabel) stars->scoreNameLabel->setText("");
    if (stars->ratingView) {
        stars->ratingView->reduceDis(10);
        const double rate = std::atof(praiseRate.c_str());
        // The praise rate is a percentage cut down to whole stars: "87" gives 87 / 100 × 5 = 4.35,
        // shown as 4. A text that is not a number reads as 0.
        stars->ratingView->displayRating(static_cast<float>(static_cast<int>(rate / 100 * 5)));
    }
    cell.contentView()->addSubview(stars);
}

}  // namespace

std::shared_ptr<PartnerHeaderCell> PartnerDetailsCells::header(TableView& table,
                                                               const std::shared_ptr<LayoutOwner>& owner,
                                                               bool salonHeader,
                                                               const std::shared_ptr<PartnerDetail>& detail,
                                                               const std::shared_ptr<PartnerInfo>& listed) {
    auto cell = std::dynamic_pointer_cast<PartnerHeaderCell>(
        table.dequeueReusableCellWithIdentifier(PartnerHeaderCell::kIdentifier));
    if (!cell) {
        // The salon header is the first cell in the header layout; any other merchant uses the
        // last.
        cell = salonHeader ? LayoutResource::loadFirst<PartnerHeaderCell>(PartnerHeaderCell::kIdentifier, owner)
                           : LayoutResource::loadLast<PartnerHeaderCell>(PartnerHeaderCell::kIdentifier, owner);
    }
    if (!cell) return nullptr;
    // The full detail wins; without it only the listed partner's name, icon and alliance logo are
    // shown; with neither the cell keeps whatever it showed before.
    if (detail) {
        cell->configCell(detail, detail->category);
    } else if (listed) {
        cell->partnerNameLabel->setText(listed->partnerName.value_or(""));
        WebImageLoader::shared().setImageWithURL(cell->partnerImgView, listed->iconUrl.value_or(""),
                                                 Image::named("mine_pic_bg.png"));
        cell->allianceLogoImageView->setHidden(!listed->isAlliance);
    }
    return cell;
}

std::shared_ptr<TableViewCell> PartnerDetailsCells::product(TableView& table,
                                                            const std::optional<std::vector<PartnerProduct>>& products,
                                                            size_t index) {
    auto cell = std::dynamic_pointer_cast<GroupPurchaseTableViewCell>(
        table.dequeueReusableCellWithIdentifier(GroupPurchaseTableViewCell::kIdentifier));
    if (!cell) cell = LayoutResource::loadFirst<GroupPurchaseTableViewCell>(GroupPurchaseTableViewCell::kIdentifier);
    // With no products or an index past the end, the cell keeps what it showed before; it is null
    // only if loading fails.
    if (cell && products && index < products->size()) cell->configDetailCell(asDealRecord((*products)[index]));
    return cell;
}

std::shared_ptr<TableViewCell> PartnerDetailsCells::review(TableView& table, const PartnerDetailRow& row,
                                                           const PartnerDetail* detail) {
    auto cell = std::dynamic_pointer_cast<NewCommentCell>(
        table.dequeueReusableCellWithIdentifier(NewCommentCell::kIdentifier));
    if (!cell) cell = LayoutResource::loadFirst<NewCommentCell>(NewCommentCell::kIdentifier);
    // A cell is always returned, even when the layout cannot be loaded.
    if (!cell) cell = std::make_shared<NewCommentCell>();
    cell->setHidden(row.hidden);
    cell->setUserInteractionEnabled(false);
    giveSelectedBackground(*cell);
    // Only the first review is shown; a hidden row or a detail without reviews leaves the cell
    // unfilled.
    if (!row.hidden && detail && detail->commentArray && !detail->commentArray->empty()) {
        cell->commentInfo = detail->commentArray->front();
        cell->configCell();
    }
    return cell;
}

std::shared_ptr<TableViewCell> PartnerDetailsCells::textRow(TableView& table, const PartnerDetailRow& row,
                                                            const TextRowLook& look) {
    auto cell = reusedDetailCell(table);
    if (!cell) return nullptr;
    switch (row.kind) {
        case CellKind::Contact:
            configContact(*cell, row, look.contactIcon);
            break;
        case CellKind::Store:
        case CellKind::Rating:
            // Store and rating rows share the title icon, size 16 text, arrow and title separator.
            cell->configCell(Look{.text = row.text, .icon = PartnerDetailCell::kTitleIcon, .fontSize = 16,
                                  .showsArrow = true, .separator = PartnerDetailCell::kTitleSeparator});
            // A rating row cannot be tapped, hides its arrow and shows stars in its place.
            if (row.kind == CellKind::Rating) {
                cell->setUserInteractionEnabled(false);
                cell->arrowImgView->setHidden(true);
                addStars(*cell, look.ratingX, look.praiseRate);
            }
            break;
        case CellKind::NearbyTitle:
        case CellKind::StylistTitle: {
            Look title = PartnerDetailCell::titleLook(row.text);
            // The stylist title starts further right, at x = 50.
            if (row.kind == CellKind::StylistTitle) title.textX = 50;
            cell->configCell(title);
            cell->setUserInteractionEnabled(false);
            break;
        }
        case CellKind::AllStylists: {
            Look link = PartnerDetailCell::plainLook(row.text);
            // The "show more stylists" link is indented to x = 20.
            link.textX = 20;
            cell->configCell(link);
            break;
        }
        // Any other kind gets the plain look with the row's text.
        default:
            cell->configCell(PartnerDetailCell::plainLook(row.text));
            break;
    }
    return cell;
}

}  // namespace quorvi
