/*
 * Fills a letter row from a Message and builds its two layouts in one layout resource. The layout
 * block makes one cell under each reuse identifier, with the picture on the left or the right, and
 * names the same four outlets in both. bindings() wires those outlets. awakeFromLayout rounds the
 * picture. setLetter then writes the joined title and text, the converted time, the name and the
 * picture.
 */
#include "more/LetterCell.h"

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

void LetterCell::bindings(LayoutBindings& b) {
    using C = LetterCell;
    b.outlet("nameLabel", &C::nameLabel)
        .outlet("avatarImageView", &C::avatarImageView)
        .outlet("contentLabel", &C::contentLabel)
        .outlet("timeLabel", &C::timeLabel);
}

void LetterCell::awakeFromLayout() {
    // Clipping is needed for the 3-point corner radius to show on the picture.
    avatarImageView->setCornerRadius(3);
    avatarImageView->setClipsToBounds(true);
}

std::string LetterCell::contentText(const Message& letter) {
    // For example, title "Hi" and text "there" give "Hi there"; with both missing the result is a
    // single blank.
    return letter.title.value_or("") + " " + letter.content.value_or("");
}

void LetterCell::setLetter(const std::shared_ptr<Message>& letter) {
    // A null message leaves the cell as it was.
    if (!letter) return;
    contentLabel->setText(contentText(*letter));
    timeLabel->setText(NSDateEx::dateStringWithDateString(letter->addTime.value_or("")));
    nameLabel->setText(letter->nickName.value_or(""));
    // The web loader shows "thumbnail_default.png" until the picture arrives; with no URL no load
    // starts.
    if (letter->avatarURL)
        WebImageLoader::shared().setImageWithURL(avatarImageView, *letter->avatarURL,
                                                 Image::named("thumbnail_default.png"));
}

// Two layouts: a platform message with the picture at the left, the customer's own at the right.
PLATFORM_LAYOUT(void, "LetterCell", b) {
    for (const bool own : {false, true}) {
        auto cell = b.top(std::make_shared<LetterCell>());
        cell->setFrame(Rect{0, 0, 320, LetterCell::kHeight});
        cell->setReuseIdentifier(own ? LetterCell::kOwnIdentifier : LetterCell::kIdentifier);
        CellLayout layout(b, cell);
        // Another's message has the picture at 10 and the text at 65; the customer's own has the
        // text at 10 and the picture at 265, which ends at 310.
        const double pictureX = own ? 265 : 10, textX = own ? 10 : 65;
        layout.add(std::make_shared<ImageView>(Rect{pictureX, 10, 45, 45}), "avatarImageView");
        layout.add(CellLayout::label(Rect{textX, 6, 150, 18}, 14, Color::black()), "nameLabel");
        // The time sits right after the 150-point name: at 215 to 310 in the left layout, and 160
        // to 255 in the right.
        layout.add(CellLayout::label(Rect{textX + 150, 6, 95, 18}, 11, Color::rgb255(128, 128, 128)), "timeLabel");
        // The content spans 245 points, from 65 to 310 or from 10 to 255, under the 18-point name
        // line.
        layout.add(CellLayout::label(Rect{textX, 28, 245, 32}, 13, Color::rgb255(80, 80, 80)), "contentLabel");
    }
}

}  // namespace quorvi
