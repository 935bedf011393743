/*
 * Shows a used voucher in a list row. The layout block builds the labels, the review button and
 * the reviewed mark under outlet names, and bindings maps those names to the fields. setCouponInfo
 * fills the fields through the static text helpers and switches between the button and the mark.
 * setEditing hides the paid amount while the list is being edited.
 */
#include "shell/FavouriteCouponCell.h"

#include <chrono>

#include "model/MyPreferInfo.h"
#include "model/PayMoney.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "service/LocalCalendar.h"
#include "shell/CellLayout.h"

using namespace platform;

namespace quorvi {

namespace {

constexpr std::string_view kShopNameOpen = "【";
constexpr std::string_view kShopNameClose = "】";

}  // namespace

void FavouriteCouponCell::bindings(LayoutBindings& b) {
    b.outlet("shopNameLabel", &FavouriteCouponCell::shopNameLabel)
        .outlet("shopName2Label", &FavouriteCouponCell::shopName2Label)
        .outlet("detailLabel", &FavouriteCouponCell::detailLabel)
        .outlet("validDateLabel", &FavouriteCouponCell::validDateLabel)
        .outlet("stateLabel", &FavouriteCouponCell::stateLabel)
        .outlet("commentButton", &FavouriteCouponCell::commentButton)
        .outlet("evaluateImageView", &FavouriteCouponCell::evaluateImageView);
}

std::string FavouriteCouponCell::shopNameText(const std::string& productName) {
    const size_t open = productName.find(kShopNameOpen);
    // Example: for "【A】B", open is 0, start is just past the mark and close is at the second mark,
    // which gives "A". "A】B" has no open mark, so the search starts at 0 and also gives "A".
    const size_t start = open == std::string::npos ? 0 : open + kShopNameOpen.size();
    const size_t close = productName.find(kShopNameClose, start);
    return productName.substr(start, close == std::string::npos ? std::string::npos : close - start);
}

std::string FavouriteCouponCell::offerText(const std::string& productName) {
    const size_t close = productName.find(kShopNameClose);
    // Everything after the first close mark is the offer: "【A】B" gives "B". Without that mark the
    // offer is empty.
    return close == std::string::npos ? std::string() : productName.substr(close + kShopNameClose.size());
}

std::string FavouriteCouponCell::usedDateText(const std::optional<Date>& usedDate) {
    std::string text = "使用日期：";
    // The date's time since the epoch is turned into seconds, as a double, for the calendar
    // formatter.
    if (usedDate)
        text += LocalCalendar::format(std::chrono::duration<double>(usedDate->time_since_epoch()).count(),
                                      "yyyy-MM-dd");
    return text;
}

std::string FavouriteCouponCell::payPriceText(float payPrice) {
    const Fen paid = PayMoney::fenOf(payPrice);
    // A price whose fen count is zero or less, after PayMoney::fenOf, gives an empty label.
    if (paid <= 0) return {};
    return "支付金额：" + PayMoney::text(paid) + "元";
}

void FavouriteCouponCell::setCouponInfo(const std::shared_ptr<MyPreferInfo>& info) {
    if (!info) return;
    const std::string name = info->productName.value_or("");
    shopNameLabel->setText(shopNameText(name));
    shopName2Label->setText(offerText(name));
    detailLabel->setText(info->summary.value_or(""));
    validDateLabel->setText(usedDateText(info->usedDate));
    // A commented count of 1 or more marks the voucher as reviewed: the button is disabled and
    // hidden, and the mark becomes fully opaque. Below 1 the button returns and the mark goes
    // transparent, so a reused row is switched both ways.
    const bool reviewed = info->commented >= 1;
    commentButton->setEnabled(!reviewed);
    commentButton->setHidden(reviewed);
    evaluateImageView->setAlpha(reviewed ? 1 : 0);
    stateLabel->setText(payPriceText(info->payPrice));
}

void FavouriteCouponCell::setEditing(bool editing, bool animated) {
    TableViewCell::setEditing(editing, animated);
    // The null check covers a cell whose outlets are not yet bound.
    if (stateLabel) stateLabel->setHidden(editing);
}

// Merchant and offer on top, what it allows, the day used at the left and the amount paid at the
// right; the review button (or the reviewed mark) at the right edge.
PLATFORM_LAYOUT(void, "FavouriteCouponCell", b) {
    auto cell = b.top(std::make_shared<FavouriteCouponCell>());
    // The frame is 320 wide at the fixed row height. The reuse identifier lets tables dequeue this
    // cell under kIdentifier.
    cell->setFrame(Rect{0, 0, 320, FavouriteCouponCell::kRowHeight});
    cell->setReuseIdentifier(FavouriteCouponCell::kIdentifier);
    CellLayout layout(b, cell);
    const auto label = &CellLayout::label;
    const Color grey = Color::rgb255(128, 128, 128);
    layout.add(label(Rect{10, 8, 220, 20}, 15, Color::black()), "shopNameLabel");
    layout.add(label(Rect{10, 30, 220, 18}, 13, Color::rgb255(66, 66, 66)), "shopName2Label");
    layout.add(label(Rect{10, 50, 220, 16}, 12, grey), "detailLabel");
    layout.add(label(Rect{10, 70, 150, 16}, 12, grey), "validDateLabel");
    layout.add(label(Rect{160, 70, 150, 16}, 12, Color::rgb255(253, 98, 42)), "stateLabel");
    auto review = std::make_shared<Button>(Rect{250, 26, 60, 30});
    review->setTitle(std::string("点评"));
    review->setTitleColor(Color::rgba(1, 1, 1));
    review->setBackgroundColor(Color::rgb255(253, 98, 42));
    // A reviewed row's button is disabled and hidden: no picture of its own for that state.
    review->setBackgroundImage(nullptr, ControlState::Disabled);
    layout.add(review, "commentButton");
    // The reviewed mark sits over the review button's area and starts transparent. setCouponInfo
    // makes it opaque once the voucher is reviewed.
    auto reviewed = std::make_shared<ImageView>(Rect{262, 20, 44, 44});
    reviewed->setImage(Image::named("icon_evaluated.png"));
    reviewed->setAlpha(0);
    layout.add(reviewed, "evaluateImageView");
}

}  // namespace quorvi
