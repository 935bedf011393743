/*
 * A quantity-stepper row. Its layout creates the caption, minus, count and plus views and binds
 * them, and the two button actions, by name. Both actions go through changed, which refreshes the
 * label and tells the weakly held delegate. configCell sets the count without notifying anyone.
 */
#include "checkout/BuyCountCell.h"

#include <string>

#include "checkout/BuyCountCellDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"

using namespace platform;

namespace quorvi {

void BuyCountCell::bindings(LayoutBindings& b) {
    b.outlet("increaseButton", &BuyCountCell::increaseButton)
        .outlet("decreaseButton", &BuyCountCell::decreaseButton)
        .outlet("countLabel", &BuyCountCell::countLabel)
        .action("increaseBuyCount:", &BuyCountCell::increaseBuyCount)
        .action("decreaseBuyCount:", &BuyCountCell::decreaseBuyCount);
}

void BuyCountCell::configCell(int count) {
    buyCount = count;
    countLabel->setText(std::to_string(count));
}

void BuyCountCell::increaseBuyCount(Button&) {
    // Increments with no upper bound and always notifies.
    ++buyCount;
    changed();
}

void BuyCountCell::decreaseBuyCount(Button&) {
    // The count stops at 1. A tap at 1 or below is ignored and the delegate hears nothing, so a
    // count configured as 0 cannot go down either.
    if (buyCount <= 1) return;
    --buyCount;
    changed();
}

void BuyCountCell::changed() {
    countLabel->setText(std::to_string(buyCount));
    // The listener is told only while it is still alive.
    if (auto listener = delegate.lock()) listener->didBuyCountChange(*this, buyCount);
}

// "数量：", then minus, the count and plus at the right.
PLATFORM_LAYOUT(void, "BuyCountCell", b) {
    auto cell = b.top(std::make_shared<BuyCountCell>());
    cell->setFrame(Rect{0, 0, 320, 34});
    cell->setReuseIdentifier(BuyCountCell::kIdentifier);
    auto caption = std::make_shared<Label>(Rect{20, 8, 100, 18});
    caption->setFont(Font::systemFont(15));
    caption->setText("数量：");
    auto minus = std::make_shared<Button>(Rect{190, 3, 30, 28});
    minus->setTitle("-");
    auto count = std::make_shared<Label>(Rect{222, 3, 46, 28});
    count->setTextAlignment(TextAlignment::Center);
    count->setText("1");
    auto plus = std::make_shared<Button>(Rect{270, 3, 30, 28});
    plus->setTitle("+");
    for (const auto& view : std::initializer_list<std::shared_ptr<View>>{caption, minus, count, plus})
        cell->contentView()->addSubview(view);
    b.outlet(cell, "decreaseButton", minus);
    b.outlet(cell, "countLabel", count);
    b.outlet(cell, "increaseButton", plus);
    // These selector names must match those registered in bindings for the taps to reach the
    // methods.
    b.action(cell, minus, "decreaseBuyCount:");
    b.action(cell, plus, "increaseBuyCount:");
}

}  // namespace quorvi
