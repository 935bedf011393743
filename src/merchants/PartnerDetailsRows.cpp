/*
 * Turns the merchant record and the page's own lists into the rows the table shows, one vector per
 * section. The fill functions write the page's text lists for contacts and store rows and must run
 * before the matching row builders read them; fillContacts keeps detailArray and detailImgArray in
 * step, one icon and kind per text. Row builders only read. Each row carries its kind, height,
 * text, a tag and its index in the list it came from, which the page uses later to find the item
 * again.
 */
#include "merchants/PartnerDetailsRows.h"

#include "merchants/PartnerDetailsActions.h"
#include "merchants/PartnerDetailsViewController.h"
#include "model/PartnerDetail.h"
#include "model/RecordReader.h"
#include "platform/ui/LayoutResource.h"
#include "shell/NewCommentCell.h"
#include "shell/PartnerDetailCell.h"

using namespace platform;

namespace quorvi {

namespace {

using RowKind = PartnerDetailRow::Kind;

// An absent list counts as empty.
size_t productCount(const std::optional<std::vector<PartnerProduct>>& list) {
    return list ? list->size() : 0;
}

std::vector<PartnerDetailRow> productRows(const std::optional<std::vector<PartnerProduct>>& list, RowKind kind,
                                          double height) {
    std::vector<PartnerDetailRow> rows;
    // One row per entry, in list order; `index` is the entry's position, which cell and selection
    // code use to look it up again.
    for (size_t i = 0; i < productCount(list); ++i)
        rows.push_back({.kind = kind, .height = height, .text = {}, .tag = 0, .index = i});
    return rows;
}

}  // namespace

bool PartnerDetailsRows::hasReviews(const PartnerDetail* detail) {
    // False for no record, no comment list or an empty one.
    return detail && detail->commentArray && !detail->commentArray->empty();
}

void PartnerDetailsRows::fillContacts(PartnerDetailsViewController& page) {
    // Both lists are emptied first, so a refill never duplicates and a page without a record shows
    // no contact rows.
    page.detailArray.clear();
    page.detailImgArray.clear();
    if (!page.partnerDetail) return;
    const auto& d = *page.partnerDetail;
    if (d.address && !d.address->empty()) {
        // Each text is pushed together with its icon and kind, keeping the two lists the same
        // length and aligned by index.
        page.detailArray.push_back(*d.address);
        page.detailImgArray.push_back({"map_annotation.png", PartnerDetailsViewController::kAddressRow});
    }
    if (PartnerDetailsActions::isDialable(d.phoneNumber)) {
        page.detailArray.push_back(*d.phoneNumber);
        page.detailImgArray.push_back({"coupon_tel_icon.png", PartnerDetailsViewController::kPhoneRow});
    }
    // The "本店团购" title appears only when the record has at least one deal or coupon.
    if (productCount(d.groupPurchaseArray) + productCount(d.couponArray) > 0) {
        page.detailArray.push_back("本店团购");
        page.detailImgArray.push_back({PartnerDetailCell::kTitleIcon, PartnerDetailsViewController::kDealsTitleRow});
    }
}

void PartnerDetailsRows::fillStores(PartnerDetailsViewController& page, bool listsOtherStores) {
    page.othersArray.clear();
    const PartnerDetail* d = page.partnerDetail.get();
    const size_t products = d ? productCount(d->groupPurchaseArray) + productCount(d->couponArray) : 0;
    // Added only when the products outnumber kShownProducts; without a record the count is 0.
    if (products > PartnerDetailsViewController::kShownProducts) page.othersArray.push_back("点击查看更多");
    page.othersArray.push_back("门店信息");
    if (listsOtherStores) page.othersArray.push_back("其他门店");
    // Kept last because stores() marks the last row as the rating row whenever there are reviews.
    if (hasReviews(d)) page.othersArray.push_back("用户点评");
}

std::vector<std::string> PartnerDetailsRows::tradeEntries(const std::string& others) {
    std::vector<std::string> entries;
    // The separator is a full-width semicolon, several bytes in UTF-8, hence stepping past it by
    // separator.size().
    const std::string separator = "；";
    size_t start = 0;
    while (true) {
        const size_t end = others.find(separator, start);
        // E.g. "A；B" gives "A" and "B"; "A；" gives "A" and an empty entry; an empty text gives one
        // empty entry.
        entries.push_back(others.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + separator.size();
    }
    return entries;
}

std::vector<PartnerDetailRow> PartnerDetailsRows::contacts(const PartnerDetailsViewController& page) {
    std::vector<PartnerDetailRow> rows;
    for (size_t i = 0; i < page.detailArray.size(); ++i) {
        // A text without a matching icon entry gets kind 0.
        const int kind = i < page.detailImgArray.size() ? page.detailImgArray[i].kind : 0;
        rows.push_back({.kind = RowKind::Contact, .height = PartnerDetailsViewController::kRowHeight,
                        .text = page.detailArray[i], .tag = kind, .index = i});
    }
    return rows;
}

std::vector<PartnerDetailRow> PartnerDetailsRows::deals(const PartnerDetail* detail) {
    if (!detail) return {};
    return productRows(detail->groupPurchaseArray, RowKind::Deal, PartnerDetailsViewController::kDealRowHeight);
}

std::vector<PartnerDetailRow> PartnerDetailsRows::coupons(const PartnerDetail* detail) {
    if (!detail) return {};
    return productRows(detail->couponArray, RowKind::Coupon, PartnerDetailsViewController::kCouponRowHeight);
}

std::vector<PartnerDetailRow> PartnerDetailsRows::stores(const PartnerDetailsViewController& page) {
    std::vector<PartnerDetailRow> rows;
    const bool reviewed = hasReviews(page.partnerDetail.get());
    for (size_t i = 0; i < page.othersArray.size(); ++i) {
        // With reviews the last row is "用户点评" with the merchant's stars.
        const bool rating = reviewed && i + 1 == page.othersArray.size();
        rows.push_back({.kind = rating ? RowKind::Rating : RowKind::Store,
                        .height = PartnerDetailsViewController::kRowHeight, .text = page.othersArray[i], .tag = 0,
                        .index = i});
    }
    return rows;
}

std::vector<PartnerDetailRow> PartnerDetailsRows::more(const PartnerDetailsViewController& page) {
    constexpr double height = PartnerDetailsViewController::kRowHeight;
    std::vector<PartnerDetailRow> rows;
    const auto& nearbyItems = page.otherGroupArray;
    // Anything other than a JSON array counts as no nearby merchants.
    const size_t nearby = nearbyItems.is_array() ? nearbyItems.size() : 0;
    if (hasReviews(page.partnerDetail.get()))
        rows.push_back({.kind = RowKind::AllReviews, .height = height, .text = "查看更多评论"});
    if (nearby == 0) return rows;
    // The title row appears only together with at least one item.
    rows.push_back({.kind = RowKind::NearbyTitle, .height = height, .text = "周边商户"});
    for (size_t i = 0; i < nearby; ++i) {
        rows.push_back({.kind = RowKind::NearbyItem, .height = height,
                        .text = readText(nearbyItems[i], "title").value_or(""), .tag = 0, .index = i});
    }
    return rows;
}

std::vector<PartnerDetailRow> PartnerDetailsRows::reviews(const PartnerDetailsViewController& page) {
    const bool reviewed = hasReviews(page.partnerDetail.get());
    std::vector<PartnerDetailRow> rows;
    // commentSectionRows sets the count, 0 or 1 as the page sets it; without reviews each row
    // stays hidden with height 0.
    for (int i = 0; i < page.commentSectionRows; ++i) {
        PartnerDetailRow row{.kind = RowKind::Review, .height = 0, .text = {}, .tag = 0, .index = 0, .hidden = !reviewed};
        if (reviewed) {
            // The review cell measures the text it shows.
            auto measure = std::make_shared<NewCommentCell>();
            // A cell loaded from the layout resource is preferred; the plainly constructed cell is
            // the fallback when none loads.
            if (auto loaded = LayoutResource::loadFirst<NewCommentCell>(NewCommentCell::kIdentifier))
                measure = loaded;
            // hasReviews has already shown the comment list is present and non-empty; only its
            // front entry is measured.
            measure->commentInfo = page.partnerDetail->commentArray->front();
            measure->configCell();
            // The row takes whatever cell_H the cell computed for that review.
            row.height = measure->cell_H;
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace quorvi
