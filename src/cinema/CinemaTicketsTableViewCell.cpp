/*
 * Fills one showtime row and reports its select button to the screen. The layout block builds the
 * 320×50 cell with its labels and a "选座" button wired to selectButtonTargetAction, and bindings
 * ties those outlet names to members. configCell writes the prices, hall and times, and shows the
 * points price only when it is positive. It enables the button only while isOpen reports sales
 * still open at the current wall-clock time.
 */
#include "cinema/CinemaTicketsTableViewCell.h"

#include "cinema/CinemaRowLayout.h"
#include "cinema/CinemaTicketsTableViewCellDelegate.h"
#include "model/PlayInfo.h"
#include "model/RecordReader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "service/LocalCalendar.h"
#include "service/WallClock.h"
#include "shell/CellLayout.h"

using namespace platform;

namespace quorvi {

void CinemaTicketsTableViewCell::bindings(LayoutBindings& b) {
    using C = CinemaTicketsTableViewCell;
    b.outlet("startLabel", &C::startLabel)
        .outlet("endLabel", &C::endLabel)
        .outlet("hallNumLabel", &C::hallNumLabel)
        .outlet("priceLabel", &C::priceLabel)
        .outlet("orginPriceLabel", &C::orginPriceLabel)
        .outlet("orLabel", &C::orLabel)
        .outlet("jifenLabel", &C::jifenLabel)
        .outlet("selectButton", &C::selectButton)
        .action("selectButtonTargetAction:", &C::selectButtonTargetAction);
}

bool CinemaTicketsTableViewCell::isOpen(const std::optional<std::string>& starttime, double now) {
    // Example: a start 1000 s ahead gives 1000 − 0.1 = 999.9 ≥ 900, so the row stays open. A start
    // exactly 900 s ahead gives 899.9, which falls short, so the row closes.
    const std::optional<double> start = LocalCalendar::parse(starttime.value_or(""), true);
    if (!start) return true;
    // Measured from a moment 0.1 s ahead, as the row always has.
    return *start - (now + 0.1) >= kClosingSeconds;
}

std::string CinemaTicketsTableViewCell::clockText(const std::optional<std::string>& time) {
    const std::string text = time.value_or("");
    // Offset 10 is the space before the hour, and 16 = 10 + 6 is the shortest text that holds all
    // six characters taken.
    return text.size() >= 16 ? text.substr(10, 6) : "";
}

void CinemaTicketsTableViewCell::configCell(const std::shared_ptr<PlayInfo>& play) {
    if (!play) return;
    priceLabel->setText(play->price.value_or("") + "元");
    hallNumLabel->setText(play->hallname.value_or(""));
    orginPriceLabel->setText(play->marketprice.value_or("") + "元");
    const std::string points = play->buypoint.value_or("");
    // The points label and its "或" show only for a positive whole number of points; the text is
    // set either way.
    CinemaRowLayout::fillPoints(*orLabel, *jifenLabel, intValueOfText(points) > 0, points);
    const bool open = isOpen(play->starttime, WallClock::now());
    selectButton->setEnabled(open);
    // Grey marks a closed showtime. The screen reads the button's enabled state when the row or
    // button is chosen.
    selectButton->setTitleColor(open ? Color::orange() : Color::gray());
    startLabel->setAdjustsFontSizeToFitWidth(true);
    startLabel->setText(clockText(play->starttime));
    endLabel->setText(clockText(play->endtime) + "结束");
}

void CinemaTicketsTableViewCell::selectButtonTargetAction(Button&) {
    // The delegate is held weakly, so once the screen is gone a tap does nothing.
    if (auto screen = delegate.lock()) screen->didShowOnlineAction(*this);
}

// Start over end at the left, hall, prices, the points price and the select button at the right.
PLATFORM_LAYOUT(void, "CinemaTicketsTableViewCell", b) {
    auto cell = b.top(std::make_shared<CinemaTicketsTableViewCell>());
    cell->setFrame(Rect{0, 0, 320, 50});
    cell->setReuseIdentifier(CinemaTicketsTableViewCell::kIdentifier);
    CellLayout layout(b, cell);
    const Color grey = Color::rgb255(128, 128, 128);
    layout.add(CellLayout::label(Rect{10, 5, 60, 22}, 17, Color::black()), "startLabel");
    layout.add(CellLayout::label(Rect{10, 27, 70, 18}, 11, grey), "endLabel");
    layout.add(CellLayout::label(Rect{80, 15, 70, 20}, 13, grey), "hallNumLabel");
    layout.add(CellLayout::label(Rect{150, 5, 60, 20}, 15, Color::orange()), "priceLabel");
    layout.add(CellLayout::label(Rect{150, 27, 60, 18}, 11, grey), "orginPriceLabel");
    auto word = CellLayout::label(Rect{205, 5, 14, 20}, 11, grey);
    word->setText("或");
    layout.add(word, "orLabel");
    layout.add(CellLayout::label(Rect{205, 27, 50, 18}, 11, Color::orange()), "jifenLabel");
    auto select = layout.add(std::make_shared<Button>(Rect{256, 10, 56, 30}), "selectButton");
    select->setTitle("选座", ControlState::Normal);
    // The button is wired to the cell itself, so a tap passes through the cell's delegate together
    // with the row's stored path.
    b.action(cell, select, "selectButtonTargetAction:");
}

}  // namespace quorvi
