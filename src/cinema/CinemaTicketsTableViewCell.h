#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/IndexPath.h"
#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Button;
class Label;
}  // namespace platform

namespace quorvi {

class CinemaTicketsTableViewCellDelegate;
class PlayInfo;

// One showtime of a film: start, end, hall, price, market price, points price and the select
// button, disabled once sales have closed (from 900 s before the start).
class CinemaTicketsTableViewCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(CinemaTicketsTableViewCell)

  public:
    static constexpr const char* kIdentifier = "CinemaTicketsTableViewCell";
    // Sales close this long before the start.
    static constexpr double kClosingSeconds = 900;

    static void bindings(platform::LayoutBindings& b);

    // Whether a showtime starting at that text can still be chosen at `now` (seconds since 1970):
    // a readable start closes 900 s before it and stays closed once started; an unreadable one
    // stays open.
    static bool isOpen(const std::optional<std::string>& starttime, double now);
    // The " HH:mm" of a "yyyy-MM-dd HH:mm:ss" text; "" when it is shorter.
    static std::string clockText(const std::optional<std::string>& time);

    void configCell(const std::shared_ptr<PlayInfo>& play);
    void selectButtonTargetAction(platform::Button& sender);

    std::shared_ptr<platform::Label> startLabel;
    std::shared_ptr<platform::Label> endLabel;
    std::shared_ptr<platform::Label> hallNumLabel;
    std::shared_ptr<platform::Label> priceLabel;
    std::shared_ptr<platform::Label> orginPriceLabel;
    std::shared_ptr<platform::Label> orLabel;
    std::shared_ptr<platform::Label> jifenLabel;
    std::shared_ptr<platform::Button> selectButton;
    std::weak_ptr<CinemaTicketsTableViewCellDelegate> delegate;
    platform::IndexPath path{0, 0};
};

}  // namespace quorvi
