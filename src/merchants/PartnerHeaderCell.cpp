/*
 * Fills and lays out the merchant header row. buildHeader assembles the views in code and
 * registers each under an outlet name that bindings maps to a member. The layout holds two
 * headers, with the salon one first. awakeFromLayout records two score frames that configCell
 * later reuses. configCell shows or hides sub-scores by category, adds a star view once, writes
 * the name, picture, scores and facility icons, and rebuilds promptArray. A tap over the facility
 * icons shows promptArray in a fading bubble. The salon buttons open the portfolio and booking
 * screens through the app delegate, using hairStyleProductArray and partnerid set beforehand.
 */
#include "merchants/PartnerHeaderCell.h"

#include <cstdio>

#include "model/PartnerDetail.h"
#include "platform/foundation/Log.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "shell/AppDelegate.h"
#include "shell/GeneralRatingView.h"
#include "shell/RatingView.h"
#include "shell/Route.h"
#include "shell/routes/FairPhotoRoute.h"
#include "shell/routes/ReserveChoseRoute.h"

using namespace platform;

namespace quorvi {

namespace {

// The text is formatted into a 64-byte buffer. snprintf cuts off anything longer and always ends
// the text. Example: "%d人喜欢" with 12 gives "12人喜欢".
std::string formatted(const char* format, int value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

void PartnerHeaderCell::bindings(LayoutBindings& b) {
    // Each outlet and action name must match a name registered in buildHeader. Otherwise, the
    // member stays null and configCell would dereference it.
    b.outlet("partnerNameLabel", &PartnerHeaderCell::partnerNameLabel)
        .outlet("favoriteCountLabel", &PartnerHeaderCell::favoriteCountLabel)
        .outlet("praiserateView", &PartnerHeaderCell::praiserateView)
        .outlet("praiserateLabel", &PartnerHeaderCell::praiserateLabel)
        .outlet("averagepriceView", &PartnerHeaderCell::averagepriceView)
        .outlet("averagepriceLabel", &PartnerHeaderCell::averagepriceLabel)
        .outlet("environmentView", &PartnerHeaderCell::environmentView)
        .outlet("environmentLabel", &PartnerHeaderCell::environmentLabel)
        .outlet("serviceView", &PartnerHeaderCell::serviceView)
        .outlet("serviceLabel", &PartnerHeaderCell::serviceLabel)
        .outlet("tasteView", &PartnerHeaderCell::tasteView)
        .outlet("tasteLabel", &PartnerHeaderCell::tasteLabel)
        .outlet("partnerImgView", &PartnerHeaderCell::partnerImgView)
        .outlet("wifiImgView", &PartnerHeaderCell::wifiImgView)
        .outlet("parkingImgView", &PartnerHeaderCell::parkingImgView)
        .outlet("creditcardImgView", &PartnerHeaderCell::creditcardImgView)
        .outlet("allianceLogoImageView", &PartnerHeaderCell::allianceLogoImageView)
        .action("suggestDetailinfo:", &PartnerHeaderCell::suggestDetailinfo)
        .action("priceListClick:", &PartnerHeaderCell::priceListClick)
        .action("productionListClick:", &PartnerHeaderCell::productionListClick)
        .action("appointmentClick:", &PartnerHeaderCell::appointmentClick);
}

void PartnerHeaderCell::awakeFromLayout() {
    // These frames are recorded once, from the layout as built. configCell's category 5 places
    // views at them.
    if (serviceView) serviceFrame_ = serviceView->frame();
    if (averagepriceView) averagepriceFrame_ = averagepriceView->frame();
}

void PartnerHeaderCell::configCell(const std::shared_ptr<PartnerDetail>& detail, int category) {
    if (!detail) return;
    // The alliance badge shows only for alliance merchants.
    allianceLogoImageView->setHidden(!detail->isAlliance);

    // Category 1 shows all four sub-scores. Category 6 keeps only the average price. Any other
    // category except 5 hides taste and leaves the average price as it was.
    if (category == 1) {
        tasteView->setHidden(false);
        environmentView->setHidden(false);
        averagepriceView->setHidden(false);
    } else if (category == 5) {
        // Placed against the layout's own frames, so a second configuration moves nothing.
        tasteView->setHidden(true);
        environmentView->setFrame(serviceFrame_);
        averagepriceView->setHidden(true);
        serviceView->setFrame(averagepriceFrame_);
    } else if (category == 6) {
        tasteView->setHidden(true);
        environmentView->setHidden(true);
        averagepriceView->setHidden(false);
    } else {
        tasteView->setHidden(true);
        environmentView->setHidden(false);
    }

    // The star view is loaded and added only on the first configuration, so reusing the cell does
    // not stack rating views.
    if (!ratingView) {
        ratingView = LayoutResource::loadFirst<GeneralRatingView>("GeneralRatingView");
        if (ratingView) {
            if (ratingView->ratingView) ratingView->ratingView->reduceDis(10.0f);
            if (ratingView->scoreNameLabel) ratingView->scoreNameLabel->setText("");
            Rect frame = ratingView->frame();
            // It sits at x -50, partly to the left of the cell's origin, with its score-name text
            // blanked.
            frame.origin = Point{-50, 30};
            ratingView->setFrame(frame);
            ratingView->setUserInteractionEnabled(false);
            addSubview(ratingView);
        }
    }
    if (ratingView && ratingView->ratingView)
        ratingView->ratingView->displayRating(static_cast<float>(static_cast<int>(detail->goodCommentNumber / 100.0 * 5.0)));

    // The prompts are rebuilt from scratch on each configuration, so the bubble lists only this
    // merchant's facilities.
    promptArray.clear();
    partnerNameLabel->setText(detail->partnerName.value_or(""));
    WebImageLoader::shared().setImageWithURL(partnerImgView, detail->iconUrl.value_or(""),
                                             Image::named("mine_pic_bg.png"));
    averagepriceLabel->setText(formatted("人均：%d元", detail->averagePrice));
    favoriteCountLabel->setText(formatted("%d人喜欢", detail->likeNumber));
    praiserateLabel->setText(detail->praiserate.value_or(""));
    environmentLabel->setText(formatted("%d分", detail->score2));
    serviceLabel->setText(formatted("%d分", detail->score1));
    tasteLabel->setText(formatted("%d分", detail->score3));
    // partnerid is kept for appointmentClick, which passes it to the booking screen.
    partnerid = detail->partnerId.value_or("");

    struct Facility {
        int flag;
        const char* text;
        const char* image;
        std::shared_ptr<ImageView> view;
    };
    for (const auto& facility : {Facility{detail->wifi, "可以无线上网", "partner_detail_wifi.png", wifiImgView},
                                 Facility{detail->parking, "提供车位", "partner_detail_parking.png", parkingImgView},
                                 Facility{detail->creditcard, "可以刷卡", "partner_detail_creditcard.png",
                                          creditcardImgView}}) {
        // Only facilities with a nonzero flag add their prompt and switch the icon from the "_no"
        // picture set in buildHeader to the present one. The prompts come in wifi, parking, card
        // order.
        if (facility.flag == 0) continue;
        promptArray.push_back(facility.text);
        facility.view->setImage(Image::named(facility.image));
    }
}

void PartnerHeaderCell::suggestDetailinfo() {
    auto bubble = std::make_shared<View>();
    bubble->setBackgroundColor(Color::black());
    bubble->setCornerRadius(8);
    bubble->setClipsToBounds(true);
    std::vector<std::shared_ptr<Label>> labels;
    // Three labels are always made, 25 points apart, but only the first promptArray.size() receive
    // text.
    for (int k = 0; k < 3; ++k) {
        auto label = std::make_shared<Label>(Rect{20, 5.0 + 25 * k, 120, 20});
        label->setBackgroundColor(Color::clear());
        label->setTextColor(Color::white());
        label->setFont(Font::systemFont(15));
        bubble->addSubview(label);
        labels.push_back(label);
    }
    const double n = static_cast<double>(promptArray.size());
    // The bubble's bottom edge stays at y 130, and it grows upward 30 points per prompt. Example:
    // 2 prompts give y 70 and height 60. With none, the height is 0, so nothing shows.
    bubble->setFrame(Rect{20, 130 - 30 * n, 150, 30 * n});
    bubble->setAlpha(0);
    addSubview(bubble);
    for (size_t k = 0; k < labels.size() && k < promptArray.size(); ++k) labels[k]->setText(promptArray[k]);
    suggestView = bubble;

    // Each tap adds a bubble; it leaves the row once it has faded out.
    View::animate(0.2, 0.2, AnimationOptionCurveEaseOut, [bubble] { bubble->setAlpha(1); },
                  [bubble](bool) {
                      View::animate(2.0, 2.0, AnimationOptionCurveEaseOut, [bubble] { bubble->setAlpha(0); },
                                    [bubble](bool) { bubble->removeFromSuperview(); });
                  });
}

void PartnerHeaderCell::priceListClick() {
    // The "价目表" button only logs.
    QLOG("PartnerHeaderCell ---- priceListClick:(id)sender ");
}

void PartnerHeaderCell::productionListClick() {
    // With no portfolio pictures, the button does nothing.
    if (hairStyleProductArray.empty()) return;
    auto photos = Route<FairPhotoRoute>::make({.photoArrays = hairStyleProductArray});
    if (auto delegate = AppDelegate::shared()) delegate->pushController(photos);
}

void PartnerHeaderCell::appointmentClick() {
    // The booking screen receives the partner id and, as its title, the merchant name currently
    // shown in the label.
    auto booking = Route<ReserveChoseRoute>::make({.partnerId = partnerid, .naviTitle = partnerNameLabel->text()});
    if (auto delegate = AppDelegate::shared()) delegate->pushController(booking);
}

namespace {

// One header: picture left, name and stars, rate and likes, the sub-scores in a row, the
// facility icons under the picture; the salon header also carries its three buttons.
std::shared_ptr<PartnerHeaderCell> buildHeader(LayoutBuilder& b, double height, bool salon) {
    // b.top adds the cell as a top-level object of the layout. The call order below therefore
    // decides which header comes first.
    auto cell = b.top(std::make_shared<PartnerHeaderCell>());
    cell->setFrame(Rect{0, 0, 320, height});
    cell->setReuseIdentifier(PartnerHeaderCell::kIdentifier);
    const Color grey = Color::rgb255(128, 128, 128);
    auto add = [&](const std::shared_ptr<View>& parent, const std::shared_ptr<View>& view, const char* outlet) {
        parent->addSubview(view);
        // Views added with a null outlet name are placed in the view tree but not bound.
        if (outlet) b.outlet(cell, outlet, view);
    };
    auto label = [&](Rect frame, double size) {
        auto made = std::make_shared<Label>(frame);
        made->setFont(Font::systemFont(size));
        made->setTextColor(grey);
        return made;
    };
    auto content = cell->contentView();
    add(content, std::make_shared<ImageView>(Rect{10, 10, 80, 60}), "partnerImgView");
    auto name = label(Rect{100, 8, 180, 20}, 16);
    name->setTextColor(Color::black());
    add(content, name, "partnerNameLabel");
    auto alliance = std::make_shared<ImageView>(Rect{284, 10, 16, 16});
    alliance->setImage(Image::named("icon_alliance.png"));
    add(content, alliance, "allianceLogoImageView");

    auto scoreBox = [&](Rect frame, const char* viewOutlet, const char* labelOutlet) {
        auto box = std::make_shared<View>(frame);
        add(content, box, viewOutlet);
        add(box, label(Rect{0, 0, frame.width(), frame.height()}, 12), labelOutlet);
    };
    scoreBox(Rect{200, 32, 110, 20}, "praiserateView", "praiserateLabel");
    add(content, label(Rect{200, 52, 110, 16}, 12), "favoriteCountLabel");
    scoreBox(Rect{100, 74, 70, 18}, "averagepriceView", "averagepriceLabel");
    scoreBox(Rect{170, 74, 50, 18}, "serviceView", "serviceLabel");
    scoreBox(Rect{220, 74, 50, 18}, "environmentView", "environmentLabel");
    scoreBox(Rect{270, 74, 50, 18}, "tasteView", "tasteLabel");

    const char* icons[] = {"wifiImgView", "parkingImgView", "creditcardImgView"};
    const char* absent[] = {"partner_detail_wifi_no.png", "partner_detail_parking_no.png",
                            "partner_detail_creditcard_no.png"};
    for (int i = 0; i < 3; ++i) {
        // The icons sit at x 10, 36 and 62. Each starts with its "_no" picture until configCell
        // finds the facility present.
        auto icon = std::make_shared<ImageView>(Rect{10.0 + 26 * i, 76, 20, 20});
        icon->setImage(Image::named(absent[i]));
        add(content, icon, icons[i]);
    }
    auto hint = Button::buttonWithType(ButtonType::Custom);
    hint->setFrame(Rect{10, 74, 80, 24});
    // Laid over the wifi, parking and card icons, it names what they show.
    hint->setAccessibilityLabel("店内设施");
    content->addSubview(hint);
    b.action(cell, hint, "suggestDetailinfo:");

    if (salon) {
        // Index i pairs each action with its title. The buttons sit at x 100, 170 and 240.
        const char* actions[] = {"priceListClick:", "productionListClick:", "appointmentClick:"};
        const char* titles[] = {"价目表", "作品集", "预约"};
        for (int i = 0; i < 3; ++i) {
            auto button = Button::buttonWithType(ButtonType::Custom);
            button->setFrame(Rect{100.0 + 70 * i, 92, 64, 18});
            button->setTitle(titles[i], ControlState::Normal);
            content->addSubview(button);
            b.action(cell, button, actions[i]);
        }
    }
    return cell;
}

}  // namespace

// The salon header first, the ordinary merchant header last.
PLATFORM_LAYOUT(void, "PartnerHeaderCell", b) {
    // The salon header is built at 112 points and the ordinary one at 115, the same as the two
    // pages' header heights.
    buildHeader(b, 112, true);
    buildHeader(b, 115, false);
}

}  // namespace quorvi
