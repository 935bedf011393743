#pragma once

#include <memory>

#include "platform/ui/Color.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TableView.h"

namespace quorvi {

class CellLayout;

// The parts the cinema rows lay out alike: the bold name with the deal and seat badges beside it,
// and the price "或" points line.
class CinemaRowLayout {
  public:
    static void nameAndBadges(CellLayout& layout, double nameWidth, const char* nameOutlet);
    static void priceOrPoints(CellLayout& layout, const char* priceOutlet);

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
