/*
 * Gives a table its placeholder row for an empty list: a queued cell under kIdentifier is returned
 * as is, and otherwise a new default-style cell is made and styled.
 */
#include "shell/NoDataCell.h"

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

using namespace platform;

namespace quorvi {

std::shared_ptr<TableViewCell> NoDataCell::dequeue(TableView& tableView) {
    auto cell = tableView.dequeueReusableCellWithIdentifier(kIdentifier);
    if (cell) return cell;
    // Styling happens only when a cell is created; a reused cell keeps the style it was given
    // then.
    cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, kIdentifier);
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    cell->textLabel()->setText(kText);
    cell->textLabel()->setTextAlignment(TextAlignment::Center);
    cell->textLabel()->setFont(Font::systemFont(14));
    cell->textLabel()->setTextColor(Color::rgba(0.5, 0.5, 0.5, 1));
    return cell;
}

}  // namespace quorvi
