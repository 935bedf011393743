/*
 * A comment row whose height follows its text. config fills picture, name, time and text from
 * info, measures the text at the narrow or wide width that isCommentDetail picks, sizes the label
 * to it and stores the row height in CELL_H. heightFor gives the table the same figure beforehand
 * from a record alone. Both measure with the same 12-point font and widths, so they agree only
 * while the label's top stays at kTextTop.
 */
#include "salon/HairManViewCommentCell.h"

#include "model/ReserveHairManCommentInfo.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TextMeasure.h"
#include "shell/CellLayout.h"

using namespace platform;

namespace quorvi {

HairManViewCommentCell::HairManViewCommentCell() : TableViewCell(TableViewCellStyle::Default, kIdentifier) {}

void HairManViewCommentCell::bindings(LayoutBindings& b) {
    using S = HairManViewCommentCell;
    b.outlet("iconView", &S::iconView)
        .outlet("nameLabel", &S::nameLabel)
        .outlet("timeLabel", &S::timeLabel)
        .outlet("detailLabel", &S::detailLabel);
}

double HairManViewCommentCell::heightFor(const ReserveHairManCommentInfo* comment, bool commentDetail) {
    const std::string text = comment ? comment->content.value_or("") : "";
    // E.g. text measuring 30 high gives 24 + 30 + 5 = 59; a null comment or missing text measures
    // the empty string.
    return kTextTop + TextMeasure::boundingSize(text, Font::systemFont(12), commentDetail ? kWideText : kNarrowText).height + 5;
}

void HairManViewCommentCell::config() {
    // A reused row forgets the picture of its last comment, also one still on its way.
    WebImageLoader::shared().cancelCurrentImageLoad(iconView.get());
    iconView->setImageURL("");
    // The placeholder stays when the URL is missing or empty.
    iconView->setImage(Image::named("Icon"));
    if (info && info->iconUrl && !info->iconUrl->empty()) WebImageLoader::shared().setImageWithURL(iconView, *info->iconUrl);
    nameLabel->setText(info ? info->name.value_or("") : "");
    timeLabel->setText(info ? info->addTime.value_or("") : "");
    const std::string text = info ? info->content.value_or("") : "";
    detailLabel->setText(text);
    // Unlimited lines, so the whole measured height is drawn.
    detailLabel->setNumberOfLines(0);
    const Size size =
        TextMeasure::boundingSize(text, Font::systemFont(12), isCommentDetail ? kWideText : kNarrowText);
    Rect frame = detailLabel->frame();
    // Only the size changes; the origin stays at the layout's 40 by kTextTop.
    frame.size = size;
    detailLabel->setFrame(frame);
    // maxY is kTextTop plus the text height, so this equals heightFor while the label keeps its
    // layout position.
    CELL_H = frame.maxY() + 5;
    // Resizes the cell itself to that height, keeping its width.
    setFrame(Rect{0, 0, bounds().width(), CELL_H});
}

// Picture left, name and time on one line, the text below them.
PLATFORM_LAYOUT(void, "HairManViewCommentCell", b) {
    auto cell = b.top(std::make_shared<HairManViewCommentCell>());
    // A starting frame only; config replaces its height.
    cell->setFrame(Rect{0, 0, 320, 60});
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    CellLayout layout(b, cell);
    const Color grey = Color::rgb255(128, 128, 128);
    layout.add(std::make_shared<ImageView>(Rect{5, 5, 30, 30}), "iconView");
    layout.add(CellLayout::label(Rect{40, 5, 90, 16}, 12, Color::black()), "nameLabel");
    layout.add(CellLayout::label(Rect{130, 5, 120, 16}, 10, grey), "timeLabel");
    layout.add(CellLayout::label(Rect{40, HairManViewCommentCell::kTextTop, 185, 16}, 12, grey), "detailLabel");
}

}  // namespace quorvi
