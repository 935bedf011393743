#include "more/PreferenceViewCell2.h"

#include "more/MoreLayout.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "shell/CellLayout.h"

using namespace platform;

namespace quorvi {

void PreferenceViewCell2::bindings(LayoutBindings& b) {
    using C = PreferenceViewCell2;
    b.outlet("dataLabel", &C::dataLabel).outlet("phoneLabel", &C::phoneLabel).outlet("iconImageView", &C::iconImageView);
}

void PreferenceViewCell2::awakeFromNib() {
    MoreLayout::paintOldSystemBackground(*this);
}

// Icon at the left, the title beside it, the second text at the right.
PLATFORM_LAYOUT(void, "PreferenceViewCell2", b) {
    auto cell = b.top(std::make_shared<PreferenceViewCell2>());
    cell->setFrame(Rect{0, 0, 320, 40});
    cell->setReuseIdentifier(PreferenceViewCell2::kIdentifier);
    CellLayout layout(b, cell);
    layout.add(std::make_shared<ImageView>(Rect{12, 10, 20, 20}), "iconImageView");
    layout.add(CellLayout::label(Rect{42, 10, 200, 20}, 15, Color::black()), "dataLabel");
    auto phone = layout.add(CellLayout::label(Rect{200, 10, 110, 20}, 13, Color::rgb255(128, 128, 128)), "phoneLabel");
    phone->setTextAlignment(TextAlignment::Right);
}

}  // namespace quorvi
