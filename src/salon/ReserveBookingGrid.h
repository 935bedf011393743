#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Geometry.h"

namespace platform {
class Control;
class ImageView;
class View;
}  // namespace platform

namespace quorvi {

class ReserveDateTab;
class UIButtonNoHight;

// The day and half-hour slot picker of the booking screens: a column of five day tabs from the
// screen's first day and a panel of slot buttons. Choosing a day disables its slots that have
// begun and drops the chosen slot; a second tap on the chosen slot unchooses it.
class ReserveBookingGrid : public std::enable_shared_from_this<ReserveBookingGrid> {
  public:
    static constexpr int kDays = 5;
    static constexpr int kAllSlots = 28;  // "9:00" ... "22:30"

    // What the two booking screens lay out differently.
    struct Parameters {
        int slotCount = 27;
        int slotsPerRow = 3;
        platform::Size slotSize{75, 28};
        platform::Rect panel{60, 15, 260, 300};
        platform::Size tabSize{55, 35};
        platform::Point firstTab{6, 20};
        double tabStep = 40;
        std::string tabPrefix = "  ";
    };

    ReserveBookingGrid() = default;
    explicit ReserveBookingGrid(Parameters parameters) : parameters_(std::move(parameters)) {}

    // Builds the tabs and the panel on `host`, replacing an earlier grid; nothing is chosen.
    void initTimeView(const std::shared_ptr<platform::View>& host, double firstDay);
    void dateTabAction(ReserveDateTab& tab);
    void choseTime(UIButtonNoHight& button);
    void disableTimeBtnWithDateTab(ReserveDateTab& tab);

    // The five (day text, week text) pairs from that date, first day first.
    static std::vector<std::pair<std::string, std::string>> getWeekFromDate(double date);
    static std::string getWeekFrom(int weekday);
    // The slot text of entry row x perRow + column.
    static std::string getTimeFrom(int row, int column, int perRow = 3);
    // "yyyy-M-d H:mm" of the chosen day and slot, the day text without its blanks; none while
    // either is missing.
    std::optional<std::string> contractTime() const;

    double serverDate = 0;
    std::vector<std::shared_ptr<ReserveDateTab>> dateTabArray;
    std::shared_ptr<ReserveDateTab> dateTabTemp;
    std::shared_ptr<platform::ImageView> timeView;
    std::shared_ptr<UIButtonNoHight> timeBtnTemp;
    std::string selectedYear;
    std::string selectedWeek;
    std::optional<std::string> selectedTime;
    std::string selectedDate;

    std::vector<std::shared_ptr<UIButtonNoHight>> slotButtons() const;

  private:
    void addDateTabBtn(const std::shared_ptr<platform::View>& host);
    void initTimeSub();
    std::string yearOf(const ReserveDateTab& tab) const;

    Parameters parameters_;
};

}  // namespace quorvi
