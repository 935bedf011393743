/*
 * Builds the placeholder row that a list shows when it has nothing to list. It takes a reused cell
 * when the table has one under the identifier.
 */
#include "shell/EmptyListCell.h"

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

using namespace platform;

namespace quorvi {

std::shared_ptr<TableViewCell> EmptyListCell::cell(TableView& tableView, const std::string& identifier,
                                                   double grey) {
    auto cell = tableView.dequeueReusableCellWithIdentifier(identifier);
    // The text, alignment, font, colour and selection style are set on every call, whether the
    // cell is reused or new. `grey` 0.6 gives red, green and blue of 0.6 each.
    if (!cell) cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, identifier);
    cell->textLabel()->setText(std::string(kText));
    cell->textLabel()->setTextAlignment(TextAlignment::Center);
    cell->textLabel()->setFont(Font::systemFont(14));
    cell->textLabel()->setTextColor(Color::rgba(grey, grey, grey, 1));
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    return cell;
}

}  // namespace quorvi
