/*
 * Holds three tabs' paging state in a fixed array and sends each load, more row and row count to
 * its tab by index. The methods here check isTab and do nothing, or answer empty, for other
 * indexes. load hands the tab's own PageLoader a block that writes the accepted records into that
 * tab through a raw pointer. moreCell makes each tab's more button once and then reuses it.
 */
#include "shell/TabbedLists.h"

#include <utility>

#include "platform/foundation/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/View.h"
#include "shell/BaseViewController.h"
#include "shell/MoreButton.h"

using namespace platform;

namespace quorvi {

TabbedLists::TabbedLists(int32_t firstPageIndex) {
    // All three page counters start from the same value.
    for (auto& each : tabs_) each.pageIndex = firstPageIndex;
}

void TabbedLists::showChosen(const Bar& bar, const std::shared_ptr<Button>& chosen, int page,
                             std::function<void()> slid) {
    // The chosen button is disabled so a second tap on it does nothing. With no chosen button, the
    // enabled states are left as they were.
    if (chosen)
        for (const auto& button : bar.buttons)
            if (button) button->setEnabled(button != chosen);
    // The offset is the container width times page; for example, a width of 320 and page 2 give x
    // = 640.
    if (bar.container) bar.container->setContentOffset(Point{bar.container->frame().width() * page, 0}, true);
    // Without a chosen button or a marker, `slid` never runs.
    if (!chosen || !bar.marker) return;
    auto marker = bar.marker;
    // The centre is read now, so the marker ends under the button's centre as it was at the time
    // of the call.
    const double centreX = chosen->center().x;
    View::animate(
        kMarkerSlideSeconds, [marker, centreX] { marker->setCenter(Point{centreX, marker->center().y}); },
        [slid = std::move(slid)](bool) {
            if (slid) slid();
        });
}

void TabbedLists::show(int index, const std::function<void(int)>& firstLoad) {
    if (!isTab(index)) return;
    shown_ = index;
    // Only a tab whose rows are still none loads here; a tab whose answer held no records has an
    // empty list and does not load again.
    if (firstLoad && !tab(index).rows) firstLoad(index);
}

void TabbedLists::load(const std::shared_ptr<BaseViewController>& screen, int index, const std::string& action,
                       const Json& parameters, int32_t page, const PageLoader::Style& style, Records records,
                       Taken taken, PageLoader::End end, PageLoader::Failed failed) {
    if (!isTab(index)) return;
    Tab& state = tab(index);
    // The tab outlives its loads: it is a member of the screen the blocks hold.
    Tab* own = &state;
    state.pages.load(
        screen, action, parameters, page, style,
        [own, records = std::move(records), taken = std::move(taken)](const Json& answer, int32_t page) {
            // Without a Records block, the answer still gives the tab an empty row list.
            std::vector<std::any> read = records ? records(answer, page) : std::vector<std::any>{};
            // An answer for page 1 or below, or the first answer for a tab with no rows, starts a
            // fresh list; a page 3 arriving first therefore begins the rows.
            if (!own->rows || page <= 1) own->rows.emplace();
            own->rows->insert(own->rows->end(), read.begin(), read.end());
            if (taken) taken(answer, page);
        },
        std::move(end), std::move(failed));
}

std::optional<int32_t> TabbedLists::nextPage(int index) const {
    if (!isTab(index) || !tab(index).pages.canLoadMore()) return std::nullopt;
    return tab(index).pages.nextPage();
}

std::shared_ptr<TableViewCell> TabbedLists::moreCell(TableView& table, int index, int tag,
                                                    const std::string& identifier,
                                                    std::function<void(Button&)> tapped) {
    auto cell = table.dequeueReusableCellWithIdentifier(identifier);
    // A reused cell comes back as it is; for an unknown index with nothing to reuse, the result is
    // none.
    if (cell || !isTab(index)) return cell;
    cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, identifier);
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    auto& button = tab(index).moreButton;
    // Tag and action are set only when the button is first made; `tapped` from later calls is
    // dropped.
    if (!button) {
        button = MoreButton::button();
        button->setTag(tag);
        button->addAction([tapped = std::move(tapped)](Control& control) { tapped(static_cast<Button&>(control)); },
                          ControlEvents::TouchUpInside);
    }
    cell->contentView()->addSubview(button);
    return cell;
}

size_t TabbedLists::rowCount(int index) const {
    if (!isTab(index)) return 0;
    const auto& rows = tab(index).rows;
    return rows ? rows->size() : 0;
}

}  // namespace quorvi
