/*
 * Fills deal and coupon rows for lists, product pages and detail pages from one GroupPurchaseInfo.
 * Each config method calls fill with a Filling, which picks the picture URL, the price, the
 * sold-count text and the frames used only on detail pages. fill lays out the price line from left
 * to right: each label is sized to its text and placed after the one before it, so these steps
 * depend on their order. The layout block builds the views with their starting frames and binds
 * them by outlet name.
 */
#include "shell/GroupPurchaseTableViewCell.h"

#include "shell/FrameEdit.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "model/GroupPurchaseInfo.h"
#include "model/RecordReader.h"
#include "platform/foundation/Utf16.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TextMeasure.h"
#include "service/AppContext.h"
#include "service/PriceFormatter.h"

using namespace platform;

namespace quorvi {

namespace {

// The width a label's text takes on one line, in whole points, within a 400-point box.
double textWidth(const Label& label) {
    // Example: a text 37.6 points wide gives 37, and anything wider than 400 gives 400.
    return std::floor(std::min(400.0, TextMeasure::lineWidth(label.text(), label.font())));
}

// Frames are replaced whole; what a step does not name keeps its value.
void reframe(View& view, const std::function<void(Rect&)>& change) {
    Rect frame = view.frame();
    change(frame);
    view.setFrame(frame);
}

// "【Shop】offer" shows "Shop": the first character and everything from the mark on go.
std::string shownName(const std::optional<std::string>& productName) {
    if (!productName) return "";
    const std::string& name = *productName;
    const std::string mark = "】";
    size_t at = name.find(mark);
    if (at == std::string::npos) return name;
    std::vector<std::string> characters = Utf16::characters(name.substr(0, at));
    if (characters.size() <= 1) return "";  // nothing between the first character and the mark
    std::string shown;
    for (size_t i = 1; i < characters.size(); ++i) shown += characters[i];
    return shown;
}

std::string formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

void GroupPurchaseTableViewCell::bindings(LayoutBindings& b) {
    b.outlet("groupPurchaseImage", &GroupPurchaseTableViewCell::groupPurchaseImage)
        .outlet("imageBg", &GroupPurchaseTableViewCell::imageBg)
        .outlet("nameLabel", &GroupPurchaseTableViewCell::nameLabel)
        .outlet("productDespLabel", &GroupPurchaseTableViewCell::productDespLabel)
        .outlet("salePriceLabel", &GroupPurchaseTableViewCell::salePriceLabel)
        .outlet("primePriceLabel", &GroupPurchaseTableViewCell::primePriceLabel)
        .outlet("lineThroughImage", &GroupPurchaseTableViewCell::lineThroughImage)
        .outlet("scoreCanBuyView", &GroupPurchaseTableViewCell::scoreCanBuyView)
        .outlet("scoreValueLabel", &GroupPurchaseTableViewCell::scoreValueLabel)
        .outlet("scoreUnitLabel", &GroupPurchaseTableViewCell::scoreUnitLabel)
        .outlet("groupLabel1", &GroupPurchaseTableViewCell::groupLabel1)
        .outlet("couponIcon", &GroupPurchaseTableViewCell::couponIcon)
        .outlet("joinPeopleLabel", &GroupPurchaseTableViewCell::joinPeopleLabel)
        .outlet("addressLabel", &GroupPurchaseTableViewCell::addressLabel)
        .outlet("addressImage", &GroupPurchaseTableViewCell::addressImage)
        .outlet("distanceLabel", &GroupPurchaseTableViewCell::distanceLabel)
        .outlet("cellLine", &GroupPurchaseTableViewCell::cellLine);
}

std::string GroupPurchaseTableViewCell::orderPeopleCount(int count) {
    // Counts up to 10000 are shown whole; larger counts are shown in units of ten thousand with
    // two decimals. 12345 gives "1.23万人", and 10000 gives "10000人".
    if (count <= 10000) return std::to_string(count) + "人";
    return formatted("%.2f万人", static_cast<double>(count) / 10000);
}

void GroupPurchaseTableViewCell::configCell(const std::shared_ptr<GroupPurchaseInfo>& info) {
    fill(info, Filling::List);
}

void GroupPurchaseTableViewCell::configProductCell(const std::shared_ptr<GroupPurchaseInfo>& info) {
    fill(info, Filling::Product);
}

void GroupPurchaseTableViewCell::configDetailCell(const std::shared_ptr<GroupPurchaseInfo>& info) {
    fill(info, Filling::Detail);
}

void GroupPurchaseTableViewCell::fill(const std::shared_ptr<GroupPurchaseInfo>& info, Filling filling) {
    if (!info) return;

    auto selected = std::make_shared<View>();
    selected->setBackgroundColor(Color::rgb255(235, 226, 212));
    setSelectedBackgroundView(selected);

    auto context = AppContext::sharedContext();
    const std::optional<std::string>& picture = filling == Filling::Detail ? info->imageUrl : info->iconUrl;
    // When the shared context says images are not displayed, the picture is cleared. With no URL,
    // the view keeps whatever image it last had. Without a context, the image still loads.
    if (context && !context->isDisplayImage()) {
        groupPurchaseImage->setImage(nullptr);
    } else if (picture) {
        WebImageLoader::shared().setImageWithURL(groupPurchaseImage, *picture);
    }

    // Cleared here; the score-buy branch below sets it again.
    scoreValueLabel->setText("");
    nameLabel->setText(shownName(info->productName));

    const float current = filling == Filling::Detail ? info->onlinePrice : info->salePrice;
    salePriceLabel->setText(PriceFormatter::priceFormatter(current));
    // The sale price's width is fixed before the original price is placed, because the original
    // price starts 1 point past the sale price's right edge.
    frames::setWidth(*salePriceLabel, textWidth(*salePriceLabel) + 5);

    const bool scoreBuy = boolValue(&info->isScoreBuy);
    const std::string prime = PriceFormatter::priceFormatter(info->primePrice);
    // A score-buy deal shows the original price followed by " +", leading into the score value and
    // its unit.
    primePriceLabel->setText(scoreBuy ? prime + " +" : prime);
    frames::setX(*primePriceLabel, frames::maxX(*salePriceLabel) + 1);
    frames::setWidth(*primePriceLabel, textWidth(*primePriceLabel) + 3);
    frames::setX(*lineThroughImage, primePriceLabel->frame().origin.x - 2);
    // The strike line starts 2 points left of the original price, and its width counts only the
    // price text, not the " +". A price text of 4 UTF-16 units gives (4 + 1) × 5 = 25 points.
    frames::setWidth(*lineThroughImage, static_cast<double>(Utf16::length(prime) + 1) * 5);

    productDespLabel->setNumberOfLines(2);
    productDespLabel->setText(info->productDetail.value_or(""));

    if (scoreBuy) {
        scoreCanBuyView->setHidden(false);
        scoreUnitLabel->setHidden(false);
        scoreValueLabel->setHidden(false);
        // The score value starts at the original price's right edge. The unit follows the value's
        // text width, with 1 more point on product pages.
        frames::setX(*scoreValueLabel, frames::maxX(*primePriceLabel));
        scoreValueLabel->setText(textValue(&info->scoreValue).value_or(""));
        frames::setX(*scoreUnitLabel, scoreValueLabel->frame().origin.x + textWidth(*scoreValueLabel) +
                                  (filling == Filling::Product ? 1 : 0));
    } else {
        scoreCanBuyView->setHidden(true);
        scoreUnitLabel->setHidden(true);
        scoreValueLabel->setHidden(true);
    }

    if (filling == Filling::Detail) {
        // Detail pages show the exact count; lists and product pages use orderPeopleCount. Only
        // lists keep the label's width from the layout.
        joinPeopleLabel->setText(std::to_string(info->orderNumber) + "人");
    } else {
        joinPeopleLabel->setText(orderPeopleCount(info->orderNumber));
    }
    if (filling != Filling::List) frames::setWidth(*joinPeopleLabel, textWidth(*joinPeopleLabel) + 5);

    addressLabel->setText(info->address.value_or(""));
    double width = textWidth(*addressLabel) + 5;
    // The address starts after the sold count and is capped to the room before the location
    // marker. If the sold count ends at 160, start is 165; with the marker at 256, the room tested
    // is 256 − 5 − 165 = 86, so a 105-point text is cut to floor(256 − 165) = 91.
    const double start = std::floor(frames::maxX(*joinPeopleLabel) + 5);
    const double markerX = addressImage->frame().origin.x;
    if (width > markerX - 5 - start) width = std::floor(markerX - start);
    frames::setX(*addressLabel, frames::maxX(*joinPeopleLabel) + 10);
    frames::setWidth(*addressLabel, width);

    // The distance and the marker are shown again first, because a reused row may have hidden
    // them.
    distanceLabel->setHidden(false);
    addressImage->setHidden(false);
    const int metres = info->distance;
    // Examples: 25000 metres gives ">20km", 20000 gives "20.0km", 1500 gives "1.5km" and 1000
    // gives "1000m". Zero or less hides both the distance and the marker.
    if (metres > 20000) {
        distanceLabel->setText(">20km");
    } else if (metres > 1000) {
        distanceLabel->setText(formatted("%.1fkm", static_cast<float>(metres) / 1000.0f));
    } else if (metres > 0) {
        distanceLabel->setText(std::to_string(metres) + "m");
    } else {
        distanceLabel->setHidden(true);
        addressImage->setHidden(true);
    }

    // Type 1 swaps the price line for the coupon icon, and type 2 does the reverse. Any other type
    // leaves these views as the last fill set them.
    if (info->productType == 1) {
        groupLabel1->setHidden(true);
        salePriceLabel->setHidden(true);
        primePriceLabel->setHidden(true);
        lineThroughImage->setHidden(true);
        scoreValueLabel->setHidden(true);
        couponIcon->setHidden(false);
    } else if (info->productType == 2) {
        couponIcon->setHidden(true);
        groupLabel1->setHidden(false);
        salePriceLabel->setHidden(false);
        primePriceLabel->setHidden(false);
        lineThroughImage->setHidden(false);
    }

    // Detail rows use fixed frames: the divider at 89, and a shorter picture, background and
    // coupon icon. Other fillings never set these back, so a cell once filled for detail keeps
    // them.
    if (filling == Filling::Detail) {
        reframe(*cellLine, [](Rect& frame) { frame.origin.y = 89; });
        reframe(*imageBg, [](Rect& frame) { frame.size.height = 74; });
        reframe(*groupPurchaseImage, [](Rect& frame) { frame.size.height = 64; });
        reframe(*couponIcon, [](Rect& frame) { frame.origin.y = 64; });
    }
}

// Picture left; name, description, price line and the sold / address / distance line right of it.
PLATFORM_LAYOUT(void, "GroupPurchaseTableViewCell", b) {
    auto cell = b.top(std::make_shared<GroupPurchaseTableViewCell>());
    // The row is 320 by 100, with the divider on its last point. fill moves the divider to 89 on
    // detail pages.
    cell->setFrame(Rect{0, 0, 320, 100});
    cell->setReuseIdentifier(GroupPurchaseTableViewCell::kIdentifier);
    // Each view goes into the content view and is bound under the outlet name that bindings maps
    // to a field.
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
    const Color grey = Color::rgb255(128, 128, 128);

    auto background = std::make_shared<ImageView>(Rect{8, 8, 84, 84});
    background->setImage(Image::named("img_bg.png"));
    add(background, "imageBg");
    add(std::make_shared<ImageView>(Rect{10, 10, 80, 80}), "groupPurchaseImage");
    add(label(Rect{100, 8, 190, 20}, 15, Color::black()), "nameLabel");
    add(label(Rect{100, 28, 210, 32}, 12, grey), "productDespLabel");
    add(label(Rect{100, 60, 60, 20}, 16, Color::rgb255(253, 98, 42)), "salePriceLabel");
    add(label(Rect{160, 63, 60, 15}, 11, grey), "primePriceLabel");
    auto strike = std::make_shared<ImageView>(Rect{158, 70, 30, 1});
    strike->setBackgroundColor(grey);
    add(strike, "lineThroughImage");
    // The score badge, score value and score unit start hidden; fill shows them for score-buy
    // deals.
    auto scoreBadge = std::make_shared<ImageView>(Rect{290, 10, 24, 14});
    scoreBadge->setImage(Image::named("icon_score_buy.png"));
    scoreBadge->setHidden(true);
    add(scoreBadge, "scoreCanBuyView");
    auto scoreValue = label(Rect{220, 62, 50, 16}, 12, Color::rgb255(253, 98, 42));
    scoreValue->setHidden(true);
    add(scoreValue, "scoreValueLabel");
    auto scoreUnit = label(Rect{270, 62, 30, 16}, 12, grey);
    scoreUnit->setText("积分");
    scoreUnit->setHidden(true);
    add(scoreUnit, "scoreUnitLabel");
    // The deal label and the coupon icon share one frame; fill shows one of them according to the
    // product type.
    auto deal = label(Rect{294, 60, 18, 18}, 12, Color::rgb255(253, 98, 42));
    deal->setText("团");
    add(deal, "groupLabel1");
    auto coupon = std::make_shared<ImageView>(Rect{294, 60, 18, 18});
    coupon->setImage(Image::named("icon_coupon.png"));
    coupon->setHidden(true);
    add(coupon, "couponIcon");
    add(label(Rect{100, 80, 60, 16}, 11, grey), "joinPeopleLabel");
    add(label(Rect{170, 80, 80, 16}, 11, grey), "addressLabel");
    // The marker's x is the right bound that fill uses when it caps the address width.
    auto marker = std::make_shared<ImageView>(Rect{256, 82, 10, 12});
    marker->setImage(Image::named("icon_location.png"));
    add(marker, "addressImage");
    add(label(Rect{268, 80, 50, 16}, 11, grey), "distanceLabel");
    auto line = std::make_shared<ImageView>(Rect{0, 99, 320, 1});
    line->setBackgroundColor(Color::rgb255(221, 221, 221));
    add(line, "cellLine");
}

}  // namespace quorvi
