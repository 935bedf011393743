/*
 * Shows one break-news message in a table cell: an avatar, a fixed name, a time, a prefixed
 * merchant title and up to three lines of text. The layout block builds the cell and registers its
 * labels by outlet name, bindings connects those names to members, and setMessage fills the labels
 * from a Message.
 */
#include "more/BreakNewsCell.h"

#include "model/Message.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "service/NSDateEx.h"
#include "shell/CellLayout.h"

using namespace platform;

namespace quorvi {

void BreakNewsCell::bindings(LayoutBindings& b) {
    using C = BreakNewsCell;
    b.outlet("nameLabel", &C::nameLabel)
        .outlet("shopLabel", &C::shopLabel)
        .outlet("contentLabel", &C::contentLabel)
        .outlet("timeLabel", &C::timeLabel)
        .outlet("avatarImageView", &C::avatarImageView);
}

void BreakNewsCell::awakeFromLayout() {
    // Rounds and clips the avatar once, after the layout has connected the outlets.
    avatarImageView->setCornerRadius(3);
    avatarImageView->setClipsToBounds(true);
}

void BreakNewsCell::setMessage(const std::shared_ptr<Message>& shown) {
    // The pointer is stored even when it is null.
    message = shown;
    // A null message leaves the labels showing the previous message, which matters when a cell is
    // reused.
    if (!shown) return;
    // A missing title still shows the prefix alone.
    shopLabel->setText("爆料：" + shown->title.value_or(""));
    contentLabel->setText(shown->content.value_or(""));
    // The stored time text is reformatted for display through NSDateEx. A missing time passes an
    // empty string.
    timeLabel->setText(NSDateEx::dateStringWithDateString(shown->addTime.value_or("")));
    // Shows the default thumbnail until the picture loads, or when the address is empty.
    WebImageLoader::shared().setImageWithURL(avatarImageView, shown->avatarURL.value_or(""),
                                             Image::named("thumbnail_default.png"));
}

// The picture at the left; the name and time, the merchant, the text below.
PLATFORM_LAYOUT(void, "BreakNewsCell", b) {
    // The cell is the layout's top object, with its frame height and reuse identifier set from the
    // class constants.
    auto cell = b.top(std::make_shared<BreakNewsCell>());
    cell->setFrame(Rect{0, 0, 320, BreakNewsCell::kHeight});
    cell->setReuseIdentifier(BreakNewsCell::kIdentifier);
    CellLayout layout(b, cell);
    const Color grey = Color::rgb255(128, 128, 128);
    layout.add(std::make_shared<ImageView>(Rect{10, 10, 45, 45}), "avatarImageView");
    auto name = layout.add(CellLayout::label(Rect{65, 8, 150, 18}, 14, Color::black()), "nameLabel");
    // setMessage never sets this label, so it always keeps this fixed text.
    name->setText("我");
    layout.add(CellLayout::label(Rect{215, 8, 95, 18}, 11, grey), "timeLabel");
    layout.add(CellLayout::label(Rect{65, 30, 245, 20}, 14, Color::black()), "shopLabel");
    auto content = layout.add(CellLayout::label(Rect{65, 54, 245, 54}, 13, grey), "contentLabel");
    // Text longer than three lines is cut off within the 54-point-high frame.
    content->setNumberOfLines(3);
}

}  // namespace quorvi
