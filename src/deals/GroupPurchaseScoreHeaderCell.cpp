/*
 * Fills the price header row of a deal from its record and lays the prices out in a chain.
 * configView writes the sale, list and points prices, then moves each label to follow the previous
 * one, with every label sized to its text and the strike line fitted over the list price. It also
 * picks the buy button's disabled picture from the deal's sale state at the current time, and
 * keeps the record and product id on the cell. The layout entry creates every label, line and
 * button at fixed places and binds them under the names that bindings maps. configView uses those
 * outlets without checking them, so it expects all of them to be bound.
 */
#include "deals/GroupPurchaseScoreHeaderCell.h"

#include "deals/GroupPurchaseDetailContentHeader.h"
#include "model/GroupPurchaseDetailInfo.h"
#include "model/RecordReader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "service/LocalCalendar.h"
#include "service/PriceFormatter.h"
#include "shell/FrameEdit.h"
#include "shell/TextBox.h"

using namespace platform;

namespace quorvi {

namespace {

// The label at x, as wide as its one line of text.
void fitWidth(Label& label, double x) {
    // Only x and width change; y and height keep their layout values. The width is measured for
    // one line of text in the label's font.
    Rect frame = label.frame();
    frame.origin.x = x;
    frame.size.width = TextBox::width(label.text(), label.font());
    label.setFrame(frame);
}

}  // namespace

void GroupPurchaseScoreHeaderCell::bindings(LayoutBindings& b) {
    using C = GroupPurchaseScoreHeaderCell;
    // These names must match the outlet names used by the layout entry below.
    b.outlet("salePriceLabel", &C::salePriceLabel)
        .outlet("unitLabel", &C::unitLabel)
        .outlet("oldPriceLabel", &C::oldPriceLabel)
        .outlet("buyButton", &C::buyButton)
        .outlet("deleteLine", &C::deleteLine)
        .outlet("saleScoreLabel", &C::saleScoreLabel)
        .outlet("scoreLabel", &C::scoreLabel)
        .outlet("scoreBuyButton", &C::scoreBuyButton);
}

void GroupPurchaseScoreHeaderCell::configView(const std::shared_ptr<GroupPurchaseDetailInfo>& info,
                                              int32_t productIdValue) {
    // With no record, nothing changes and productId and detailInfo keep their previous values.
    if (!info) return;
    // Only the disabled pictures: whether the button is disabled is the owner's.
    const auto state = GroupPurchaseDetailContentHeader::saleState(*info, LocalCalendar::now());
    // When the state has no disabled picture, the button's disabled image is left as it was.
    if (const char* picture = GroupPurchaseDetailContentHeader::disabledPicture(state))
        buyButton->setBackgroundImage(Image::named(picture), ControlState::Disabled);
    productId = productIdValue;
    detailInfo = info;

    salePriceLabel->setText(PriceFormatter::priceFormatter(info->onlinePrice));
    // Starts 10 points right of the label's current x. From the layout's 0, with a text 45 wide,
    // maxX is 55 and the unit label goes to 56.
    fitWidth(*salePriceLabel, salePriceLabel->frame().origin.x + 10);
    Rect unit = unitLabel->frame();
    unit.origin.x = frames::maxX(*salePriceLabel) + 1;
    unitLabel->setFrame(unit);

    oldPriceLabel->setText(PriceFormatter::priceFormatter(info->primePrice) + "元");
    // The list price begins 15 points after the unit, e.g. unit at 56 and 16 wide gives 72 + 15 =
    // 87.
    fitWidth(*oldPriceLabel, frames::maxX(*unitLabel) + 15);
    Rect line = deleteLine->frame();
    // The strike line starts 2 points left of the text and runs 1 point past its end: text at 87
    // and 40 wide gives a line at 85, 43 wide.
    line.origin.x = oldPriceLabel->frame().origin.x - 2;
    line.size.width = oldPriceLabel->frame().width() + 3;
    deleteLine->setFrame(line);

    // A missing points value shows as an empty label of width 0, and "积分" then sits 1 point after
    // it.
    saleScoreLabel->setText(textValue(&info->scoreValue).value_or(""));
    fitWidth(*saleScoreLabel, saleScoreLabel->frame().origin.x);
    Rect score = scoreLabel->frame();
    score.origin.x = frames::maxX(*saleScoreLabel) + 1;
    scoreLabel->setFrame(score);
}

// Sale price, unit and list price on the first line, the points price under them; the two buy
// buttons at the right.
PLATFORM_LAYOUT(void, "GroupPurchaseScoreHeaderCell", b) {
    auto cell = b.top(std::make_shared<GroupPurchaseScoreHeaderCell>());
    cell->setFrame(Rect{0, 0, 320, 70});
    cell->setReuseIdentifier(GroupPurchaseScoreHeaderCell::kIdentifier);
    // The shared orange of the prices and the points text.
    const Color orange = Color::rgb255(253, 98, 42);
    auto add = [&](const std::shared_ptr<View>& view, const char* outlet) {
        cell->contentView()->addSubview(view);
        b.outlet(cell, outlet, view);
    };
    auto label = [](Rect frame, double size, Color color, const char* text) {
        auto made = std::make_shared<Label>(frame);
        made->setFont(Font::systemFont(size));
        made->setTextColor(color);
        made->setText(text);
        return made;
    };
    add(label(Rect{0, 6, 60, 20}, 20, orange, ""), "salePriceLabel");
    add(label(Rect{60, 10, 16, 16}, 12, orange, "元"), "unitLabel");
    add(label(Rect{90, 12, 60, 15}, 12, Color::rgb255(128, 128, 128), ""), "oldPriceLabel");
    auto line = std::make_shared<ImageView>(Rect{88, 19, 60, 1});
    line->setImage(Image::named("group_detail_grayline.png"));
    add(line, "deleteLine");
    add(label(Rect{10, 38, 60, 20}, 18, orange, ""), "saleScoreLabel");
    add(label(Rect{70, 42, 30, 16}, 12, orange, "积分"), "scoreLabel");
    // The two buy buttons are stacked in the right-hand column at x 215, the points button 33
    // points lower.
    auto buy = std::make_shared<Button>(Rect{215, 4, 95, 30});
    buy->setBackgroundImage(Image::named("group_money_buyBtn.png"));
    buy->setAccessibilityLabel("立即购买");
    add(buy, "buyButton");
    auto scoreBuy = std::make_shared<Button>(Rect{215, 37, 95, 30});
    scoreBuy->setBackgroundImage(Image::named("group_score_buyBtn.png"));
    scoreBuy->setAccessibilityLabel("积分兑换");
    add(scoreBuy, "scoreBuyButton");
}

}  // namespace quorvi
