/*
 * Implements the voucher fixture's row helpers; both scroll the wanted row into view before asking
 * the table for its cell.
 */
#include "orders/VoucherTest.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "shell/MoreButton.h"

using namespace platform;

std::string VoucherTest::rowText(TableView& table, int row) {
    const Rect rect = table.rectForRowAtIndexPath({0, row});
    table.setContentOffset({0, rect.origin.y});
    auto cell = table.cellForRowAtIndexPath({0, row});
    // A missing cell reads as "(none)", so a test fails on the text instead of crashing.
    if (!cell) return "(none)";
    if (auto owner = std::dynamic_pointer_cast<LayoutOwner>(cell)) {
        // The first of these outlets that holds a Label gives the text; if neither does, the
        // cell's text label is used, or "" when it has none.
        for (const char* outlet : {"productNameLabel", "shopName2Label"}) {
            auto object = LayoutResource::outletObject(*owner, outlet);
            if (auto* label = std::get_if<std::shared_ptr<View>>(&object)) {
                if (auto text = std::dynamic_pointer_cast<Label>(*label)) return text->text();
            }
        }
    }
    return cell->textLabel() ? cell->textLabel()->text() : "";
}

void VoucherTest::tapMore(TableView& table) {
    const int last = rows(table) - 1;
    table.setContentOffset({0, table.rectForRowAtIndexPath({0, last}).origin.y});
    auto cell = table.cellForRowAtIndexPath({0, last});
    ASSERT_TRUE(cell);
    std::shared_ptr<View> button;
    for (const auto& view : cell->contentView()->subviews())
        if (std::dynamic_pointer_cast<quorvi::MoreButton>(view)) button = view;
    ASSERT_TRUE(button) << "no more button in the last row";
    driver->tap(button);
}
