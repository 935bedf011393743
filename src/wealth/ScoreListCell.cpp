#include "wealth/ScoreListCell.h"

#include "model/ScoreInfo.h"
#include "platform/foundation/Utf16.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "shell/CellLayout.h"

using namespace platform;

namespace quorvi {

void ScoreListCell::bindings(LayoutBindings& b) {
    b.outlet("imageIcon", &ScoreListCell::imageIcon)
        .outlet("nameLabel", &ScoreListCell::nameLabel)
        .outlet("contentLabel", &ScoreListCell::contentLabel)
        .outlet("valueLabel", &ScoreListCell::valueLabel)
        .outlet("dateLabel", &ScoreListCell::dateLabel);
}

// Ten characters as the phone counts them (UTF-16 units), never ten bytes: "2015年5月15日 10:20"
// keeps its whole date.
std::string ScoreListCell::dateText(const std::string& addtime) {
    if (Utf16::length(addtime) <= kDateLength) return addtime;
    return Utf16::substring(addtime, TextRange{0, kDateLength}).value_or(addtime);
}

void ScoreListCell::setCell(const std::shared_ptr<ScoreInfo>& info) {
    if (!info) return;
    nameLabel->setText(info->productname.value_or(""));
    valueLabel->setHidden(true);
    contentLabel->setNumberOfLines(2);
    contentLabel->setText(info->description.value_or(""));
    // Without an address the picture stays as it was.
    if (info->imageUrl && !info->imageUrl->empty()) WebImageLoader::shared().setImageWithURL(imageIcon, *info->imageUrl);
    dateLabel->setText(dateText(info->addtime.value_or("")));
}

// The product picture at the left; name, what was paid (two lines) and the day beside it.
PLATFORM_LAYOUT(void, "ScoreListCell", b) {
    auto cell = b.top(std::make_shared<ScoreListCell>());
    cell->setFrame(Rect{0, 0, 320, ScoreListCell::kRowHeight});
    cell->setReuseIdentifier(ScoreListCell::kIdentifier);
    CellLayout layout(b, cell);
    const auto label = &CellLayout::label;
    const Color grey = Color::rgb255(128, 128, 128);
    layout.add(std::make_shared<ImageView>(Rect{10, 14, 90, 72}), "imageIcon");
    layout.add(label(Rect{110, 10, 200, 20}, 15, Color::black()), "nameLabel");
    layout.add(label(Rect{110, 34, 200, 36}, 13, grey), "contentLabel");
    layout.add(label(Rect{220, 74, 90, 16}, 13, Color::rgb255(253, 98, 42)), "valueLabel");
    layout.add(label(Rect{110, 74, 110, 16}, 12, grey), "dateLabel");
}

}  // namespace quorvi
