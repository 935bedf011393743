/*
 * Fills the merchant row from a `PartnerInfo` and builds that row in code at 320 by 100 points.
 * The layout block creates and binds the views under the names `bindings` maps to members.
 * `awakeFromNib` then sets up the rating view and the selection background. After that,
 * `configCell` is called for each merchant shown, using `distanceText`, `configStar` and
 * `configImage` for the derived parts. Each call sets every shown part again, so a reused row
 * keeps nothing from its last merchant.
 */
#include "shell/PartnerTableViewCell.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/PartnerInfo.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TextMeasure.h"
#include "shell/RatingView.h"

using namespace platform;

namespace quorvi {

void PartnerTableViewCell::bindings(LayoutBindings& b) {
    b.outlet("partnerImage", &PartnerTableViewCell::partnerImage)
        .outlet("nameLabel", &PartnerTableViewCell::nameLabel)
        .outlet("allianceLogoImageView", &PartnerTableViewCell::allianceLogoImageView)
        .outlet("groupBuyImage", &PartnerTableViewCell::groupBuyImage)
        .outlet("coupouBackgroundImage", &PartnerTableViewCell::coupouBackgroundImage)
        .outlet("coupouLabel", &PartnerTableViewCell::coupouLabel)
        .outlet("ratingView", &PartnerTableViewCell::ratingView)
        .outlet("favourableCommentLabel", &PartnerTableViewCell::favourableCommentLabel)
        .outlet("averageLabel", &PartnerTableViewCell::averageLabel)
        .outlet("addressLabel", &PartnerTableViewCell::addressLabel)
        .outlet("distanceImage", &PartnerTableViewCell::distanceImage)
        .outlet("distanceLabel", &PartnerTableViewCell::distanceLabel);
}

void PartnerTableViewCell::awakeFromNib() {
    initRatingView();
    // Made once per cell and installed as the selected background on each `configCell`.
    bgView = std::make_shared<View>();
    bgView->setBackgroundColor(Color::rgb255(235, 226, 212));
    bgView->setOpaque(true);
}

void PartnerTableViewCell::initRatingView() {
    // Without a bound rating view, the star settings are skipped. `configStar` checks for the same
    // case.
    if (!ratingView) return;
    ratingView->width = 20;
    ratingView->height = 20;
    ratingView->space = 1;
    ratingView->setImagesDeselected("Comment_score_unlitstar.png", "Comment_score_litstar.png", {});
    // The row only shows a rating.
    ratingView->setUserInteractionEnabled(false);
}

std::optional<std::string> PartnerTableViewCell::distanceText(int metres) {
    char text[32];
    if (metres > 10000) return std::string(">10km");
    if (metres > 1000) {
        // Metres are divided as floats and printed with one decimal. For example, 1530 becomes
        // "1.5" and then "1.5km", 10000 becomes "10.0" and then "10km", and 10001 takes the
        // ">10km" branch above.
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(static_cast<float>(metres) / 1000.0f));
        std::string kilometres = text;
        // Drop the ".0" of the rounded value: 2960 m reads 3km, not the truncated 2km.
        if (kilometres.size() >= 2 && kilometres.compare(kilometres.size() - 2, 2, ".0") == 0)
            kilometres.resize(kilometres.size() - 2);
        return kilometres + "km";
    }
    if (metres > 0) return std::to_string(metres) + "m";
    // Zero or a negative distance gives no text, so `configCell` hides both the pin and the label.
    return std::nullopt;
}

void PartnerTableViewCell::configCell(const std::shared_ptr<PartnerInfo>& info) {
    if (!info) return;
    setSelectedBackgroundView(bgView);
    allianceLogoImageView->setHidden(!info->isAlliance);
    configImage(info->iconUrl.value_or(""));
    nameLabel->setText(info->partnerName.value_or(""));

    // The deal badge's frame starts from the coupon badge's frame, which never moves, so repeated
    // configs do not drift the deal badge further left.
    Rect badge = coupouBackgroundImage->frame();
    groupBuyImage->setHidden(!info->groupPurchase);
    coupouBackgroundImage->setHidden(info->couponId == 0);
    // A deal badge alone takes the coupon badge's place.
    if (!coupouBackgroundImage->isHidden()) badge.origin.x -= kBadgeShift;
    groupBuyImage->setFrame(badge);

    configStar(static_cast<float>(info->goodCommentNumber));

    Rect caption = favourableCommentLabel->frame();
    // The caption is sized to its measured text width, capped at 400, rounded up and padded by 4.
    // A width of 23.5 gives 28.
    caption.size.width = std::ceil(std::min(400.0, TextMeasure::lineWidth(favourableCommentLabel->text(),
                                                                          favourableCommentLabel->font()))) +
                         4;
    favourableCommentLabel->setFrame(caption);

    // The price is truncated to whole units: 35.8 shows as 35.
    averageLabel->setText("人均:" + std::to_string(static_cast<int>(info->averagePrice)) + "元");
    addressLabel->setText(info->address.value_or(""));

    auto distance = distanceText(info->distance);
    distanceImage->setHidden(!distance);
    distanceLabel->setHidden(!distance);
    if (distance) distanceLabel->setText(*distance);
}

void PartnerTableViewCell::configStar(float value) {
    // The per-cent share is mapped onto five stars. For example, 80 gives 4.0 and 86 gives 4.3,
    // and `displayRating` is left to draw the fraction.
    if (ratingView) ratingView->displayRating(static_cast<float>(static_cast<double>(value) / 100 * 5));
}

void PartnerTableViewCell::configImage(const std::string& url) {
    // An address that is no URL leaves the picture as it is.
    if (url.empty() || url.find(' ') != std::string::npos) return;
    WebImageLoader::shared().setImageWithURL(partnerImage, url);
}

// Picture left; name with the alliance logo, badges at the right; stars, spend, address, distance.
PLATFORM_LAYOUT(void, "PartnerTableViewCell", b) {
    auto cell = b.top(std::make_shared<PartnerTableViewCell>());
    cell->setFrame(Rect{0, 0, 320, 100});
    cell->setReuseIdentifier(PartnerTableViewCell::kIdentifier);
    // Each view is added to the content view and bound in one step, so add order is also stacking
    // order.
    auto add = [&](const std::shared_ptr<View>& view, const char* outlet) {
        cell->contentView()->addSubview(view);
        b.outlet(cell, outlet, view);
    };
    auto label = [](Rect frame, double size, Color color) {
        auto made = std::make_shared<Label>(frame);
        made->setFont(Font::systemFont(size));
        made->setTextColor(color);
        return made;
    };
    auto picture = [](Rect frame, const char* name) {
        auto made = std::make_shared<ImageView>(frame);
        made->setImage(Image::named(name));
        return made;
    };
    const Color grey = Color::rgb255(128, 128, 128);

    add(std::make_shared<ImageView>(Rect{10, 10, 80, 80}), "partnerImage");
    add(label(Rect{100, 8, 150, 20}, 15, Color::black()), "nameLabel");
    add(picture(Rect{252, 10, 16, 16}, "icon_alliance.png"), "allianceLogoImageView");
    add(picture(Rect{296, 10, 18, 18}, "icon_group_buy.png"), "groupBuyImage");
    add(picture(Rect{296, 10, 18, 18}, "icon_coupon.png"), "coupouBackgroundImage");
    // The coupon label shares the coupon badge's frame and is added after it, so its text sits on
    // the badge.
    add(label(Rect{296, 10, 18, 18}, 11, Color::rgba(1, 1, 1)), "coupouLabel");
    auto caption = label(Rect{100, 34, 40, 20}, 12, grey);
    caption->setText("好评");
    add(caption, "favourableCommentLabel");
    add(std::make_shared<RatingView>(Rect{140, 34, 110, 20}), "ratingView");
    add(label(Rect{230, 34, 80, 20}, 12, grey), "averageLabel");
    add(label(Rect{100, 66, 150, 20}, 12, grey), "addressLabel");
    add(picture(Rect{256, 70, 10, 12}, "icon_location.png"), "distanceImage");
    add(label(Rect{268, 66, 50, 20}, 11, grey), "distanceLabel");
}

}  // namespace quorvi
