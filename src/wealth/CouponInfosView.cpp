/*
 * Registers the coupon fact row's five outlets and builds its layout. Four 13-point labels
 * alternate grey captions and dark values across a 300-wide row, with a divider image on its
 * bottom point.
 */
#include "wealth/CouponInfosView.h"

#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "shell/CellLayout.h"

using namespace platform;

namespace quorvi {

void CouponInfosView::bindings(LayoutBindings& b) {
    b.outlet("nameLabelOne", &CouponInfosView::nameLabelOne)
        .outlet("itemLabelOne", &CouponInfosView::itemLabelOne)
        .outlet("nameLabelTwo", &CouponInfosView::nameLabelTwo)
        .outlet("itemLabelTwo", &CouponInfosView::itemLabelTwo)
        .outlet("seperateLine", &CouponInfosView::seperateLine);
}

// Caption and value side by side twice, and the line along the bottom.
PLATFORM_LAYOUT(void, "CouponInfosView", b) {
    auto row = b.top(std::make_shared<CouponInfosView>(Rect{0, 0, 300, CouponInfosView::kRowHeight}));
    const Color grey = Color::rgb255(128, 128, 128);
    const Color dark = Color::rgb255(66, 66, 66);
    struct InfoLabel {
        Rect frame;
        Color color;
        const char* outlet;
    };
    // Each label starts where the last ends: 10–90, 90–160, 160–220 and 220–295.
    const InfoLabel labels[] = {{Rect{10, 8, 80, 20}, grey, "nameLabelOne"},
                                {Rect{90, 8, 70, 20}, dark, "itemLabelOne"},
                                {Rect{160, 8, 60, 20}, grey, "nameLabelTwo"},
                                {Rect{220, 8, 75, 20}, dark, "itemLabelTwo"}};
    for (const auto& each : labels) {
        auto label = CellLayout::label(each.frame, 13, each.color);
        row->addSubview(label);
        // Registered under the names bindings ties to the members.
        b.outlet(row, each.outlet, std::static_pointer_cast<View>(label));
    }
    // y = 36 - 1 = 35, so the 1-high line fills the row's last point.
    auto line = std::make_shared<ImageView>(Rect{0, CouponInfosView::kRowHeight - 1, 300, 1});
    line->setImage(Image::named("common_hori_divideline.png"));
    row->addSubview(line);
    b.outlet(row, "seperateLine", std::static_pointer_cast<View>(line));
}

}  // namespace quorvi
