/*
 * Builds the trade-detail cell in code and sizes it to its detail text. The layout makes a 320 by
 * 60 cell with a one-line title and a multi-line grey detail label. awakeFromLayout records that
 * 60 as the base height. configWithInfo is called after both texts are set: it measures the detail
 * text at width 280 and grows the cell and Cell_H when the text reaches past the base.
 */
#include "merchants/TradeDetailCell.h"

#include <algorithm>

#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TextMeasure.h"

using namespace platform;

namespace quorvi {

void TradeDetailCell::bindings(LayoutBindings& b) {
    b.outlet("titleLabel", &TradeDetailCell::titleLabel).outlet("detailLabel", &TradeDetailCell::detailLabel);
}

void TradeDetailCell::awakeFromLayout() {
    // Read once when the layout is loaded, before any text is set, so it stays the template height
    // of 60 however far later texts stretch the frame.
    layoutHeight_ = frame().height();
}

void TradeDetailCell::configWithInfo() {
    // 280 is the label's width. For example, a text measuring 50 in a label at y 32 ends at 82, so
    // Cell_H becomes 82 rather than 60; a text of 20 ends at 52 and Cell_H stays 60.
    const double measured = TextMeasure::boundingSize(detailLabel->text(), Font::systemFont(13), 280).height;
    Rect label = detailLabel->frame();
    label.size.height = measured;
    detailLabel->setFrame(label);
    const double bottom = label.origin.y + measured;
    // Against the layout's height: a reused cell may have been stretched by a longer text.
    Rect own = frame();
    own.size.height = layoutHeight_;
    setFrame(own);
    Cell_H = std::max(layoutHeight_, bottom);
    if (bottom > layoutHeight_) {
        own.size.height = bottom;
        setFrame(own);
    }
}

// Title on top, the paragraph under it.
PLATFORM_LAYOUT(void, "TradeDetailCell", b) {
    auto cell = b.top(std::make_shared<TradeDetailCell>());
    cell->setFrame(Rect{0, 0, 320, 60});
    cell->setReuseIdentifier(TradeDetailCell::kIdentifier);
    auto title = std::make_shared<Label>(Rect{20, 8, 280, 20});
    title->setFont(Font::systemFont(15));
    auto detail = std::make_shared<Label>(Rect{20, 32, 280, 20});
    detail->setFont(Font::systemFont(13));
    detail->setTextColor(Color::rgb255(100, 100, 100));
    detail->setNumberOfLines(0);
    cell->contentView()->addSubview(title);
    cell->contentView()->addSubview(detail);
    b.outlet(cell, "titleLabel", title);
    b.outlet(cell, "detailLabel", detail);
}

}  // namespace quorvi
