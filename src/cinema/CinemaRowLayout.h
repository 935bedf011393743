#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Color.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TableView.h"

namespace platform {
class Label;
class View;
}  // namespace platform

namespace quorvi {

class CellLayout;

// The parts the cinema rows lay out alike: the bold name with the deal and seat badges beside it,
// and the price "或" points line.
class CinemaRowLayout {
  public:
    static void nameAndBadges(CellLayout& layout, double nameWidth, const char* nameOutlet);
    static void priceOrPoints(CellLayout& layout, const char* priceOutlet);

    // The name as wide as its text, at most `maxWidth`, so a reused row does not keep a narrower one.
    static void fitName(platform::Label& name, double maxWidth);
    // The name fitted, the deal and seat badges after it, each shown while its flag reads non-zero.
    static void fillNameAndBadges(platform::Label& name, platform::View& tuanIcon, platform::View& zuoIcon,
                                  double maxWidth, const std::optional<std::string>& groupPurchase,
                                  const std::optional<std::string>& seatSelect);
    // The "或" word and "<points>积分", shown together or hidden together.
    static void fillPoints(platform::Label& orLabel, platform::Label& jifenLabel, bool shown,
                           const std::string& points);

    // A row's cell from the table's queue, else the first object of its layout, plain and white.
    template <class Cell>
    static std::shared_ptr<Cell> reusedCell(platform::TableView& table, const char* identifier) {
        auto cell = std::dynamic_pointer_cast<Cell>(table.dequeueReusableCellWithIdentifier(identifier));
        if (cell) return cell;
        cell = platform::LayoutResource::loadFirst<Cell>(identifier);
        cell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
        cell->contentView()->setBackgroundColor(platform::Color::white());
        return cell;
    }
};

}  // namespace quorvi
