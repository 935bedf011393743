/*
 * Builds and runs the day-and-slot picker. initTimeView clears any earlier grid, adds the slot
 * panel to the host, then the day tabs, then fills the panel with slot buttons whose titles count
 * half hours from 9:00. A day tap marks that tab, disables slots already started and clears the
 * chosen slot. A slot tap keeps at most one slot selected. The chosen tab, button, year, week and
 * slot text are public state the screen reads when booking, and contractTime joins them. Buttons
 * reach the grid through weak pointers, so the grid must be owned by a shared_ptr before
 * initTimeView or taps do nothing.
 */
#include "salon/ReserveBookingGrid.h"

#include <algorithm>
#include <cstdio>

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "salon/ReserveDateTab.h"
#include "salon/UIButtonNoHight.h"
#include "service/LocalCalendar.h"

using namespace platform;

namespace quorvi {

namespace {

// Days are stepped as this fixed number of seconds added to the first day.
constexpr double kDaySeconds = 86400;

// Removes only spaces; the tab texts may carry the layout's prefix blanks.
std::string gridWithoutBlanks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

}  // namespace

void ReserveBookingGrid::initTimeView(const std::shared_ptr<View>& host, double firstDay) {
    serverDate = firstDay;
    for (const auto& tab : dateTabArray) tab->removeFromSuperview();
    if (timeView) timeView->removeFromSuperview();
    // Clearing the choices here means a rebuilt grid starts with no day and no slot.
    dateTabTemp = nullptr;
    timeBtnTemp = nullptr;
    selectedTime.reset();
    selectedDate.clear();

    timeView = std::make_shared<ImageView>(parameters_.panel);
    timeView->setImage(Image::named("reserve_time_frame"));
    timeView->setUserInteractionEnabled(true);
    host->addSubview(timeView);
    // Tabs are added after the panel, so they sit above it in the host.
    addDateTabBtn(host);
    // Needs timeView already made, since the buttons go into it.
    initTimeSub();
}

void ReserveBookingGrid::addDateTabBtn(const std::shared_ptr<View>& host) {
    dateTabArray.clear();
    const auto days = getWeekFromDate(serverDate);
    std::weak_ptr<ReserveBookingGrid> weak = weak_from_this();
    for (size_t i = 0; i < days.size(); ++i) {
        auto tab = std::make_shared<ReserveDateTab>(
            Rect{parameters_.firstTab.x, parameters_.firstTab.y + parameters_.tabStep * static_cast<double>(i),
                 parameters_.tabSize.width, parameters_.tabSize.height});
        tab->dateLabel->setText(parameters_.tabPrefix + days[i].first);
        tab->weekLabel->setText(parameters_.tabPrefix + days[i].second);
        // The 1-based tag is how yearOf finds the tab's day offset from serverDate.
        tab->setTag(static_cast<int>(i) + 1);
        tab->addTarget(
            weak,
            [weak](Control& sender) {
                // A weak capture: once the grid is gone the tap does nothing, and the buttons
                // never keep the grid alive.
                if (auto grid = weak.lock()) grid->dateTabAction(static_cast<ReserveDateTab&>(sender));
            },
            ControlEvents::TouchUpInside);
        host->addSubview(tab);
        dateTabArray.push_back(tab);
    }
}

void ReserveBookingGrid::initTimeSub() {
    const double width = parameters_.panel.width();
    const int perRow = parameters_.slotsPerRow;
    // Equal gaps around and between columns; with the defaults, (260 - 3 x 75) / 4 = 8.75.
    const double gap = (width - perRow * parameters_.slotSize.width) / (perRow + 1);
    std::weak_ptr<ReserveBookingGrid> weak = weak_from_this();
    for (int k = 0; k < parameters_.slotCount; ++k) {
        const int row = k / perRow;
        const int column = k % perRow;
        // Rows step by the slot height plus a third of the gap plus one point, tighter than the
        // column step.
        auto button = std::make_shared<UIButtonNoHight>(
            Rect{gap + (gap + parameters_.slotSize.width) * column,
                 gap + (parameters_.slotSize.height + gap / 3 + 1) * row, parameters_.slotSize.width,
                 parameters_.slotSize.height});
        button->setTitleColor(Color::black());
        button->titleLabel()->setFont(Font::systemFont(14));
        button->setBackgroundImage(Image::named("reserve_btn_time"), ControlState::Normal);
        button->setBackgroundImage(Image::named("reserve_btn_time_h"), ControlState::Selected);
        const std::string title = getTimeFrom(row, column, perRow);
        button->setTitle(title, ControlState::Normal);
        button->setTitle(title, ControlState::Selected);
        button->addTarget(
            weak,
            [weak](Control& sender) {
                if (auto grid = weak.lock()) grid->choseTime(static_cast<UIButtonNoHight&>(sender));
            },
            ControlEvents::TouchUpInside);
        timeView->addSubview(button);
    }
}

std::vector<std::shared_ptr<UIButtonNoHight>> ReserveBookingGrid::slotButtons() const {
    std::vector<std::shared_ptr<UIButtonNoHight>> buttons;
    // Before initTimeView there is no panel and the list is empty.
    if (!timeView) return buttons;
    // Only button subviews, in the panel's subview order, which initTimeSub made in slot order.
    for (const auto& view : timeView->subviews())
        if (auto button = std::dynamic_pointer_cast<UIButtonNoHight>(view)) buttons.push_back(button);
    return buttons;
}

void ReserveBookingGrid::dateTabAction(ReserveDateTab& tab) {
    if (dateTabTemp) dateTabTemp->setSelected(false);
    tab.setSelected(true);
    // Slots are checked against the tapped day before it becomes the remembered tab.
    disableTimeBtnWithDateTab(tab);
    for (const auto& each : dateTabArray)
        if (each.get() == &tab) dateTabTemp = each;
    selectedWeek = tab.weekLabel->text();
    selectedYear = yearOf(tab);
    // A new day always drops the chosen slot text.
    selectedTime.reset();
    if (timeBtnTemp) timeBtnTemp->setSelected(false);
}

std::string ReserveBookingGrid::yearOf(const ReserveDateTab& tab) const {
    // The tab's day is serverDate plus tag - 1 days, so in a five-day run across the new year each
    // tab gets its own year.
    return std::to_string(LocalCalendar::fields(serverDate + (tab.tag() - 1) * kDaySeconds).year);
}

void ReserveBookingGrid::disableTimeBtnWithDateTab(ReserveDateTab& tab) {
    const std::string day = gridWithoutBlanks(tab.dateLabel->text());
    const std::string year = yearOf(tab);
    const double now = LocalCalendar::now();
    for (const auto& button : slotButtons()) {
        // Re-enabled first, so a slot disabled for another day ends enabled unless this day
        // disables it again.
        button->setBtnEnable();
        // The slot's start, taken at its first second.
        int y = 0, month = 0, date = 0, hour = 0, minute = 0;
        const std::string text = year + "-" + day + " " + button->titleForState(ControlState::Normal).value_or("");
        // Anything but all five numbers leaves the slot enabled.
        if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d", &y, &month, &date, &hour, &minute) != 5) continue;
        // A slot whose start is earlier than now is disabled; later ones stay open.
        if (LocalCalendar::date(y, month, date, hour, minute, 1) < now) button->setBtnDisable();
    }
}

void ReserveBookingGrid::choseTime(UIButtonNoHight& button) {
    // No earlier slot: the tapped one is selected.
    if (!timeBtnTemp) {
        button.setSelected(true);
    } else if (timeBtnTemp.get() == &button) {
        // The same slot again toggles it, and unselecting it forgets it.
        button.setSelected(!button.isSelected());
        if (!button.isSelected()) timeBtnTemp = nullptr;
    } else {
        // Another slot: the old one is unselected and the tapped one selected.
        timeBtnTemp->setSelected(false);
        button.setSelected(true);
    }
    // The remembered pointer is looked up among the panel's buttons, since only a reference
    // arrives.
    if (button.isSelected())
        for (const auto& each : slotButtons())
            if (each.get() == &button) timeBtnTemp = each;
    // No remembered slot means no chosen time.
    selectedTime = timeBtnTemp ? timeBtnTemp->titleForState(ControlState::Normal) : std::nullopt;
}

std::vector<std::pair<std::string, std::string>> ReserveBookingGrid::getWeekFromDate(double date) {
    std::vector<std::pair<std::string, std::string>> days;
    for (int i = 0; i < kDays; ++i) {
        const LocalCalendar::Fields fields = LocalCalendar::fields(date + i * kDaySeconds);
        days.emplace_back(std::to_string(fields.month) + "-" + std::to_string(fields.day), getWeekFrom(fields.weekday));
    }
    return days;
}

std::string ReserveBookingGrid::getWeekFrom(int weekday) {
    static const char* const kNames[] = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
    // Weekday 1 gives the first name; anything outside 1 to 7 gives an empty text.
    return weekday >= 1 && weekday <= 7 ? kNames[weekday - 1] : "";
}

std::string ReserveBookingGrid::getTimeFrom(int row, int column, int perRow) {
    const int entry = row * perRow + column;
    char text[24];
    // Each entry is a half hour from 9:00: entry 5 gives 9 + 5 / 2 = 11 and, being odd, "11:30".
    std::snprintf(text, sizeof text, "%d:%02d", 9 + entry / 2, entry % 2 == 0 ? 0 : 30);
    return text;
}

std::optional<std::string> ReserveBookingGrid::contractTime() const {
    if (!dateTabTemp || !selectedTime) return std::nullopt;
    return selectedYear + "-" + gridWithoutBlanks(dateTabTemp->reserveDate) + " " + *selectedTime;
}

}  // namespace quorvi
