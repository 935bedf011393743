/*
 * Implements the salon row. The constructor makes the highlight background. bindings ties named
 * layout views to members and the select action. The PLATFORM_LAYOUT block builds those views with
 * fixed frames in a 320-wide, kRowHeight-high row. configCell then fills them from one PartnerInfo
 * record. The record's isSelected flag drives the select button: configCell reads it, and
 * selectAction flips the button and the flag together before telling the delegate, which keeps the
 * screen's single choice.
 */
#include "salon/SelfservicePartnerTableViewCell.h"

#include <cstdio>

#include "model/PartnerInfo.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TextMeasure.h"
#include "salon/UIButtonNoHight.h"
#include "shell/CellLayout.h"
#include "shell/PartnerTableViewCell.h"
#include "shell/RatingView.h"

using namespace platform;

namespace quorvi {

SelfservicePartnerTableViewCell::SelfservicePartnerTableViewCell()
    : TableViewCell(TableViewCellStyle::Default, kIdentifier) {
    bgView = std::make_shared<View>();
    // configCell installs this view as the table's selected background on every fill.
    bgView->setBackgroundColor(Color::rgb255(235, 226, 212));
}

void SelfservicePartnerTableViewCell::bindings(LayoutBindings& b) {
    using S = SelfservicePartnerTableViewCell;
    // These outlet names are the same strings passed to layout.add below, and "selectAction:" is
    // the name b.action uses. Renaming one side means renaming the other.
    b.outlet("icon", &S::icon)
        .outlet("name", &S::name)
        .outlet("position", &S::position)
        .outlet("priceLabel", &S::priceLabel)
        .outlet("averageLabel", &S::averageLabel)
        .outlet("addressLabel", &S::addressLabel)
        .outlet("distanceLabel", &S::distanceLabel)
        .outlet("favourableCommentLabel", &S::favourableCommentLabel)
        .outlet("distanceImage", &S::distanceImage)
        .outlet("groupBuyImage", &S::groupBuyImage)
        .outlet("coupouBackgroundImage", &S::coupouBackgroundImage)
        .outlet("allianceLogoImageView", &S::allianceLogoImageView)
        .outlet("bgImageView", &S::bgImageView)
        .outlet("ratingView", &S::ratingView)
        .outlet("selectBtn", &S::selectBtn)
        .action("selectAction:", &S::selectAction);
}

// Zero yields an empty label. For example, 58.5 becomes "人均:58.50元". snprintf cuts the text short
// rather than overrunning the 48 bytes.
std::string SelfservicePartnerTableViewCell::priceText(float average) {
    if (average == 0) return "";
    char text[48];
    std::snprintf(text, sizeof text, "人均:%.2f元", static_cast<double>(average));
    return text;
}

void SelfservicePartnerTableViewCell::configCell(std::shared_ptr<PartnerInfo> record) {
    info = std::move(record);
    // A null record clears info but leaves the views showing whatever the reused cell last held.
    if (!info) return;
    setSelectedBackgroundView(bgView);
    allianceLogoImageView->setHidden(!info->isAlliance);
    // The placeholder goes in first, so a reused row never shows the previous salon's picture
    // while a new one loads or when there is no URL.
    icon->setImage(Image::named("mine_pic_bg.png"));
    const std::string url = info->iconUrl.value_or("");
    // A URL that is empty or contains a space is not fetched, and the placeholder stays.
    if (!url.empty() && url.find(' ') == std::string::npos) WebImageLoader::shared().setImageWithURL(icon, url);
    name->setText(info->partnerName.value_or(""));
    position->setText(info->address.value_or(""));
    addressLabel->setText(info->address.value_or(""));
    priceLabel->setText(priceText(info->averagePrice));
    // Unlike priceLabel, this label truncates to whole yuan and shows even at zero. For example,
    // 58.9 gives "人均:58元".
    averageLabel->setText("人均:" + std::to_string(static_cast<int>(info->averagePrice)) + "元");

    // Both badges are laid out at x 250. The group-buy badge takes the coupon badge's frame, moved
    // 44 points left (to 206) when a coupon shows. The coupon frame itself never moves, so reused
    // rows don't drift.
    Rect badge = coupouBackgroundImage->frame();
    groupBuyImage->setHidden(!info->groupPurchase);
    coupouBackgroundImage->setHidden(info->couponId == 0);
    if (!coupouBackgroundImage->isHidden()) badge.origin.x -= kBadgeShift;
    groupBuyImage->setFrame(badge);

    // goodCommentNumber is read as a percentage scaled to five stars. For example, 80 gives 80 /
    // 100 * 5 = 4.0 stars.
    if (ratingView) ratingView->displayRating(static_cast<float>(info->goodCommentNumber) / 100 * 5);
    Rect caption = favourableCommentLabel->frame();
    // The label is sized to its one-line text plus 4 points.
    caption.size.width = TextMeasure::lineWidth(favourableCommentLabel->text(), favourableCommentLabel->font()) + 4;
    favourableCommentLabel->setFrame(caption);

    // When there is no distance text, both the pin icon and the label are hidden.
    const auto distance = PartnerTableViewCell::distanceText(info->distance);
    distanceImage->setHidden(!distance);
    distanceLabel->setHidden(!distance);
    distanceLabel->setText(distance.value_or(""));

    selectBtn->setSelected(info->isSelected != 0);
    // The full-row highlight image follows the button's state.
    bgImageView->setHidden(!selectBtn->isSelected());
}

void SelfservicePartnerTableViewCell::selectAction(Button&) {
    // The flag is written back to the record so later redraws keep it. The delegate hears only
    // after that, because its final check reads the new flag.
    selectBtn->setSelected(!selectBtn->isSelected());
    if (info) info->isSelected = selectBtn->isSelected() ? 1 : 0;
    bgImageView->setHidden(!selectBtn->isSelected());
    if (auto listener = delegate.lock()) listener->selfserverPartnerCellCellSelectPartner(*this);
}

// Picture left; name, stars and spend, address and distance; badges and select button right.
PLATFORM_LAYOUT(void, "SelfservicePartnerTableViewCell", b) {
    auto cell = b.top(std::make_shared<SelfservicePartnerTableViewCell>());
    // The fixed frames below assume this 320 by 100 row.
    cell->setFrame(Rect{0, 0, 320, SelfservicePartnerTableViewCell::kRowHeight});
    // Table selection draws nothing; the highlight comes only from bgImageView.
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    CellLayout layout(b, cell);
    auto picture = [](Rect frame, const char* name) {
        auto made = std::make_shared<ImageView>(frame);
        made->setImage(Image::named(name));
        return made;
    };
    const Color grey = Color::rgb255(128, 128, 128);
    // This is added first so it sits behind every other view, and it starts hidden until the row
    // is selected.
    layout.add(picture(Rect{0, 0, 320, 100}, "selfsever_cell_selected_bg"), "bgImageView")->setHidden(true);
    layout.add(std::make_shared<ImageView>(Rect{10, 10, 80, 80}), "icon");
    layout.add(CellLayout::label(Rect{100, 8, 130, 20}, 15, Color::black()), "name");
    layout.add(picture(Rect{232, 10, 16, 16}, "icon_alliance.png"), "allianceLogoImageView");
    layout.add(picture(Rect{250, 10, 18, 18}, "icon_group_buy.png"), "groupBuyImage");
    // This shares the group-buy badge's frame; configCell moves the group-buy badge aside when
    // both show.
    layout.add(picture(Rect{250, 10, 18, 18}, "icon_coupon.png"), "coupouBackgroundImage");
    auto caption = layout.add(CellLayout::label(Rect{100, 32, 30, 20}, 12, grey), "favourableCommentLabel");
    caption->setText("好评");
    auto stars = layout.add(std::make_shared<RatingView>(Rect{130, 32, 110, 20}), "ratingView");
    stars->width = 20;
    stars->height = 20;
    stars->space = 1;
    stars->setImagesDeselected("Comment_score_unlitstar.png", "Comment_score_litstar.png", {});
    // The stars only display a rating and don't take touches.
    stars->setUserInteractionEnabled(false);
    layout.add(CellLayout::label(Rect{100, 52, 80, 16}, 12, grey), "averageLabel");
    layout.add(CellLayout::label(Rect{180, 52, 80, 16}, 12, grey), "priceLabel");
    layout.add(CellLayout::label(Rect{100, 70, 150, 20}, 12, grey), "addressLabel");
    // This sits hidden over addressLabel with the same frame; configCell fills both with the
    // address.
    layout.add(CellLayout::label(Rect{100, 70, 150, 20}, 12, grey), "position")->setHidden(true);
    layout.add(picture(Rect{214, 52, 10, 12}, "icon_location.png"), "distanceImage");
    layout.add(CellLayout::label(Rect{226, 50, 44, 16}, 11, grey), "distanceLabel");
    auto select = layout.add(std::make_shared<UIButtonNoHight>(Rect{270, 30, 40, 40}), "selectBtn");
    select->setBackgroundImage(Image::named("selfsever_unselected"), ControlState::Normal);
    select->setBackgroundImage(Image::named("selfsever_selected"), ControlState::Selected);
    // This ties the button's taps to selectAction, the action named in bindings.
    b.action(cell, select, "selectAction:");
}

}  // namespace quorvi
