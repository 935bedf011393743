/*
 * Fills and builds the coupon row. bindings ties the layout's named views to the cell's members,
 * and setPartnerInfo writes a coupon record's name, terms, end date and picture into them.
 * setEnabled swaps the background between the usable and greyed images. The layout block creates
 * the row with those same named views.
 */
#include "wealth/CommonCouponCell.h"

#include <chrono>

#include "model/MyPreferInfo.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "service/LocalCalendar.h"
#include "shell/CellLayout.h"

using namespace platform;

namespace quorvi {

void CommonCouponCell::bindings(LayoutBindings& b) {
    // These names match the ones the layout block below gives each view.
    b.outlet("shopLabel", &CommonCouponCell::shopLabel)
        .outlet("detailLabel", &CommonCouponCell::detailLabel)
        .outlet("dateLabel", &CommonCouponCell::dateLabel)
        .outlet("picImageView", &CommonCouponCell::picImageView)
        .outlet("bgImageView", &CommonCouponCell::bgImageView);
}

std::string CommonCouponCell::endDateText(const std::optional<Date>& endDate) {
    std::string text = "有效期至：";
    // The date is turned into seconds since the epoch, as a double, for LocalCalendar::format.
    if (endDate)
        text += LocalCalendar::format(std::chrono::duration<double>(endDate->time_since_epoch()).count(),
                                      "yyyy年MM月dd日");
    return text;
}

void CommonCouponCell::setPartnerInfo(const std::shared_ptr<MyPreferInfo>& info) {
    if (!info) return;
    // Held weakly, so the row does not keep the record alive; partnerInfo() gives null once the
    // record's owner drops it.
    partnerInfo_ = info;
    // Read once, before any coupon narrows the label, so it keeps the layout's width of 215 for
    // later records. For example, a coupon sets 170, and a non-coupon record later shown in the
    // same row gets 215 back.
    if (shopLabelWidth_ == 0) shopLabelWidth_ = shopLabel->frame().width();
    shopLabel->setText(info->productName.value_or(""));
    // A coupon's name leaves room at the right; a reused row gets its own width back.
    Rect frame = shopLabel->frame();
    frame.size.width = info->productType == 1 ? kCouponNameWidth : shopLabelWidth_;
    shopLabel->setFrame(frame);
    detailLabel->setText(info->summary.value_or(""));
    dateLabel->setText(endDateText(info->endDate));
    // Also without an address: a reused row must not keep the last coupon's picture.
    WebImageLoader::shared().setImageWithURL(picImageView, info->iconUrl.value_or(""));
}

void CommonCouponCell::setEnabled(bool enabled) {
    bgImageView->setImage(Image::named(enabled ? "coupon_mine_bg.png" : "coupon_mine_bg_d.png"));
}

// The ticket background over the whole row; the picture at the left, name, terms and end date
// beside it.
PLATFORM_LAYOUT(void, "CommonCouponCell", b) {
    auto cell = b.top(std::make_shared<CommonCouponCell>());
    cell->setFrame(Rect{0, 0, 320, CommonCouponCell::kRowHeight});
    cell->setReuseIdentifier(CommonCouponCell::kIdentifier);
    CellLayout layout(b, cell);
    const auto label = &CellLayout::label;
    auto background = std::make_shared<ImageView>(Rect{5, 4, 310, 85});
    // Starts in the usable look, the same image setEnabled(true) sets.
    background->setImage(Image::named("coupon_mine_bg.png"));
    layout.add(background, "bgImageView");
    layout.add(std::make_shared<ImageView>(Rect{15, 14, 64, 64}), "picImageView");
    layout.add(label(Rect{90, 12, 215, 20}, 15, Color::black()), "shopLabel");
    layout.add(label(Rect{90, 36, 215, 18}, 12, Color::rgb255(128, 128, 128)), "detailLabel");
    layout.add(label(Rect{90, 60, 215, 16}, 12, Color::rgb255(253, 98, 42)), "dateLabel");
}

}  // namespace quorvi
