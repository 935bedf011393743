/*
 * Builds the icon-and-title row as a 320 by 40 cell: a 20-point icon at the left, a 15-point black
 * title beside it, and a grey 13-point right-aligned second text. Each part is bound to its member
 * through the outlet names it is added under. The "PreferenceViewCell" layout builds the cell
 * under its reuse identifier, and waking from the layout repaints the background on old systems.
 */
#include "more/PreferenceViewCell.h"

#include <utility>

#include "more/MoreLayout.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "shell/CellLayout.h"

using namespace platform;

namespace quorvi {

void PreferenceViewCell::bindings(LayoutBindings& b) {
    using C = PreferenceViewCell;
    // These outlet names must match the names layOut adds its views under.
    b.outlet("dataLabel", &C::dataLabel).outlet("phoneLabel", &C::phoneLabel).outlet("iconImageView", &C::iconImageView);
}

void PreferenceViewCell::awakeFromNib() {
    MoreLayout::paintOldSystemBackground(*this);
}

void PreferenceViewCell::layOut(LayoutBuilder& b, std::shared_ptr<PreferenceViewCell> top, const char* identifier) {
    // The caller supplies the top object, so a subclass such as PreferenceViewCell2 can reuse this
    // layout.
    auto cell = b.top(std::move(top));
    cell->setFrame(Rect{0, 0, 320, 40});
    cell->setReuseIdentifier(identifier);
    CellLayout layout(b, cell);
    layout.add(std::make_shared<ImageView>(Rect{12, 10, 20, 20}), "iconImageView");
    layout.add(CellLayout::label(Rect{42, 10, 200, 20}, 15, Color::black()), "dataLabel");
    // The title's frame reaches x=242, past the second text's start at x=200, and right alignment
    // keeps a short second text at the cell's end.
    auto phone = layout.add(CellLayout::label(Rect{200, 10, 110, 20}, 13, Color::rgb255(128, 128, 128)), "phoneLabel");
    phone->setTextAlignment(TextAlignment::Right);
}

PLATFORM_LAYOUT(void, "PreferenceViewCell", b) {
    PreferenceViewCell::layOut(b, std::make_shared<PreferenceViewCell>(), PreferenceViewCell::kIdentifier);
}

}  // namespace quorvi
