/*
 * Builds the single two-line text of one wealth-coin history row and lays out the one label that
 * shows it.
 */
#include "wealth/WealthDetailCell.h"

#include <cstdlib>

#include "model/PayMoney.h"
#include "model/WealthConsumeInfo.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "shell/CellLayout.h"

using namespace platform;

namespace quorvi {

void WealthDetailCell::bindings(LayoutBindings& b) { b.outlet("contentLabel", &WealthDetailCell::contentLabel); }

std::string WealthDetailCell::lineText(const WealthConsumeInfo& info) {
    const Fen amount = info.amountFen;
    const Fen balance = info.balanceFen;
    // An amount of 0 or below reads "花费"; only a positive one reads "赚取". The amount is printed
    // without its sign, so -150 fen and 150 fen show the same number. A missing time or
    // description becomes an empty string.
    return info.addTime.value_or("") + " " + info.description.value_or("") + (amount > 0 ? "赚取" : "花费") +
           PayMoney::text(std::llabs(amount)) + "，余额" + PayMoney::text(balance);
}

void WealthDetailCell::setWealthInfo(const std::shared_ptr<WealthConsumeInfo>& info) {
    // A null entry blanks the label instead of leaving the text of a reused row.
    contentLabel->setText(info ? lineText(*info) : "");
}

// One label over the row, wrapping onto a second line.
PLATFORM_LAYOUT(void, "WealthDetailCell", b) {
    auto cell = b.top(std::make_shared<WealthDetailCell>());
    cell->setFrame(Rect{0, 0, 320, WealthDetailCell::kRowHeight});
    cell->setReuseIdentifier(WealthDetailCell::kIdentifier);
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    CellLayout layout(b, cell);
    // 56 points of height leaves room for two 14-point lines inside the 72-point row.
    auto label = layout.add(CellLayout::label(Rect{12, 8, 296, 56}, 14, Color::rgb255(66, 66, 66)), "contentLabel");
    label->setNumberOfLines(2);
}

}  // namespace quorvi
