/*
 * Lays out a 70-point square cell: a 57-point icon with 6.5 points on each side and clipped
 * rounded corners, and a centred bold title six points below it. Both have clear backgrounds, so
 * the sheet shows through.
 */
#include "shell/AWActionSheetCell.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

using namespace platform;

namespace quorvi {

AWActionSheetCell::AWActionSheetCell() : View(Rect{0, 0, 70, 70}) {
    setBackgroundColor(Color::clear());

    iconView = std::make_shared<ImageView>(Rect{6.5, 0, 57, 57});
    iconView->setBackgroundColor(Color::clear());
    iconView->setCornerRadius(8);
    iconView->setClipsToBounds(true);
    addSubview(iconView);

    titleLabel = std::make_shared<Label>(Rect{0, 63, 70, 13});
    titleLabel->setBackgroundColor(Color::clear());
    titleLabel->setTextAlignment(TextAlignment::Center);
    titleLabel->setFont(Font::boldSystemFont(13));
    titleLabel->setTextColor(Color::black());
    addSubview(titleLabel);
}

}  // namespace quorvi
