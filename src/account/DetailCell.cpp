/*
 * Builds and wires the counter row: the layout makes the cell and its four views, bindings ties
 * them to the members by outlet name, and awakeFromLayout and setHighlighted set its look once it
 * is loaded.
 */
#include "account/DetailCell.h"

#include "account/MenuCell.h"
#include "account/SystemVersion.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"

using namespace platform;

namespace quorvi {

void DetailCell::bindings(LayoutBindings& b) {
    b.outlet("itemNameLabel", &DetailCell::itemNameLabel)
        .outlet("itemCountLabel", &DetailCell::itemCountLabel)
        .outlet("exposeNumLabel", &DetailCell::exposeNumLabel)
        .outlet("bgImageView", &DetailCell::bgImageView);
}

void DetailCell::awakeFromLayout() {
    // With the system selection style off, the row's highlight comes only from setHighlighted
    // below.
    setSelectionStyle(TableViewCellSelectionStyle::None);
    if (isOlderSystem()) setBackgroundColor(olderSystemBackground());
}

void DetailCell::setHighlighted(bool highlighted, bool animated) {
    // The bound background view shows the highlight before the base class runs; without that view
    // only the base behaviour remains.
    if (bgImageView) MenuCell::showHighlight(*bgImageView, highlighted, animated);
    TableViewCell::setHighlighted(highlighted, animated);
}

PLATFORM_LAYOUT(void, "DetailCell", b) {
    auto cell = b.top(std::make_shared<DetailCell>());
    cell->setFrame(Rect{0, 0, 320, 34});
    cell->setReuseIdentifier(DetailCell::kIdentifier);
    auto content = cell->contentView();
    auto background = MenuCell::highlightBackground();
    auto name = std::make_shared<Label>(Rect{12, 6, 150, 22});
    auto count = std::make_shared<Label>(Rect{170, 6, 60, 22});
    auto exposures = std::make_shared<Label>(Rect{240, 6, 70, 22});
    // The background is added first, so it lies under the three labels.
    for (const auto& view : std::vector<std::shared_ptr<View>>{background, name, count, exposures})
        content->addSubview(view);
    b.outlet(cell, "bgImageView", background);
    b.outlet(cell, "itemNameLabel", name);
    b.outlet(cell, "itemCountLabel", count);
    b.outlet(cell, "exposeNumLabel", exposures);
}

}  // namespace quorvi
