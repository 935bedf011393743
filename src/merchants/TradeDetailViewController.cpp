/*
 * Shows detailArray as a table with one single-row section per shown entry, each entry split at
 * the full-width colon into a title and a paragraph. cellForRowAtIndexPath and
 * heightForRowAtIndexPath both go through rowCell, which dequeues or loads a TradeDetailCell,
 * fills it and lets it measure itself. The height the table gets is therefore the Cell_H of a
 * freshly filled cell.
 */
#include "merchants/TradeDetailViewController.h"

#include <algorithm>

#include "merchants/TradeDetailCell.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TableView.h"
#include "shell/StatusBar.h"
#include "shell/TitleBar.h"

using namespace platform;

namespace quorvi {

namespace {

// Only the full-width colon separates title from text; ASCII colons stay in the text.
std::vector<std::string> splitAtFullWidthColon(const std::string& text) {
    static const std::string colon = "：";
    std::vector<std::string> parts;
    size_t start = 0;
    // Each colon found ends a part, and the text after the last colon is pushed after the loop. So
    // "a：b：c" gives three parts, and text with no colon gives one part, which rowCell then skips.
    for (size_t at; (at = text.find(colon, start)) != std::string::npos; start = at + colon.size())
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

void TradeDetailViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    b.outlet("navBgView", &TradeDetailViewController::navBgView)
        .outlet("tableView", &TradeDetailViewController::tableView);
}

void TradeDetailViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), tableView.get(), true);
    BaseViewController::viewDidLoad();
    auto self = sharedAs<TradeDetailViewController>();
    tableView->setDataSource(self);
    tableView->setDelegate(self);
}

int TradeDetailViewController::numberOfSectionsInTableView(TableView&) {
    // One section fewer than there are entries, but never below one: three entries give two
    // sections, and an empty array still gives one unfilled cell.
    return std::max(1, static_cast<int>(detailArray.size()) - 1);
}

int TradeDetailViewController::numberOfRowsInSection(TableView&, int) {
    return 1;
}

std::shared_ptr<TradeDetailCell> TradeDetailViewController::rowCell(TableView& table, int section) {
    auto cell = std::dynamic_pointer_cast<TradeDetailCell>(
        table.dequeueReusableCellWithIdentifier(TradeDetailCell::kIdentifier));
    if (!cell) cell = LayoutResource::loadFirst<TradeDetailCell>(TradeDetailCell::kIdentifier);
    // Reset so that a reused cell which is not filled below reports height 0 instead of the height
    // of its previous text.
    cell->Cell_H = 0;
    // The last element is never shown.
    if (section < static_cast<int>(detailArray.size()) - 1) {
        auto parts = splitAtFullWidthColon(detailArray[section]);
        // An entry without a full-width colon leaves the labels untouched and the height at 0;
        // only the first two parts are used, so text after a second colon is dropped.
        if (parts.size() >= 2) {
            cell->titleLabel->setText(parts[0]);
            cell->detailLabel->setText(parts[1]);
            cell->configWithInfo();
        }
    }
    return cell;
}

std::shared_ptr<TableViewCell> TradeDetailViewController::cellForRowAtIndexPath(TableView& table,
                                                                                const IndexPath& indexPath) {
    return rowCell(table, indexPath.section);
}

std::optional<double> TradeDetailViewController::heightForRowAtIndexPath(TableView& table,
                                                                         const IndexPath& indexPath) {
    // Each height query fills and measures a cell of its own, separate from the one
    // cellForRowAtIndexPath returns for the same section.
    return rowCell(table, indexPath.section)->Cell_H;
}

// The bar with its back button over the table.
PLATFORM_LAYOUT(TradeDetailViewController, "TradeDetailViewController", b) {
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::rgba(1, 1, 1));
    const TitleBar bar = TitleBar::make(TitleBar::Title{"商户详情"});
    auto table = std::make_shared<TableView>(Rect{0, 44, 320, 524});
    root->addSubview(table);
    root->addSubview(bar.bar);
    b.outlet("navBgView", bar.bar);
    b.outlet("tableView", table);
    b.action(bar.back, "backAction:");
}

}  // namespace quorvi
