/*
 * Lays out one speech bubble of the conversation. The layout block builds the avatar button,
 * bubble image, time label and content label and binds them to the outlets by name. setLetters
 * puts the sample text into the message, measures it at kTextWidth, and places bubble, text,
 * avatar and time on the side chosen by a counter shared by every cell. calculeteHeightForMessage
 * measures the same text to give the row height.
 */
#include "more/LetterDetailCell.h"

#include "model/Message.h"
#include "platform/ui/Button.h"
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

namespace {
// Starts at 0, so the first fill after launch or after resetSide flips it to 1, the customer's
// side.
int letterDetailSide = 0;
}  // namespace

void LetterDetailCell::bindings(LayoutBindings& b) {
    using C = LetterDetailCell;
    b.outlet("avatarButton", &C::avatarButton)
        .outlet("bgImageView", &C::bgImageView)
        .outlet("timeLabel", &C::timeLabel)
        .outlet("contentLabel", &C::contentLabel);
}

int LetterDetailCell::side() {
    return letterDetailSide;
}

void LetterDetailCell::resetSide() {
    letterDetailSide = 0;
}

// The row ends where the bubble ends: 23 is the bubble's top in the layout, and 19 is the padding
// setLetters adds under the text. A text measured 40 high gives 82.
double LetterDetailCell::calculeteHeightForMessage(Message& message) {
    message.content = kSampleText;
    const Size size = TextMeasure::boundingSize(*message.content, Font::systemFont(15), kTextWidth);
    return size.height + 23 + 19;
}

void LetterDetailCell::setLetters(Message& message) {
    // The side flips before anything is placed, so two fills in a row land on opposite sides.
    letterDetailSide = letterDetailSide == 0 ? 1 : 0;
    message.content = kSampleText;
    const Size size = TextMeasure::boundingSize(*message.content, contentLabel->font(), kTextWidth);
    const double w = size.width, h = size.height;
    Rect avatar = avatarButton->frame();
    Rect time = timeLabel->frame();
    const double y = contentLabel->frame().origin.y, bubbleY = bgImageView->frame().origin.y;
    const bool own = letterDetailSide == 1;
    // 265 plus the avatar's 45 reaches 310, 10 points short of the 320 cell width, mirroring the
    // 10 on the left.
    avatar.origin.x = own ? 265 : 10;
    time.origin.x = own ? 79 : 61;
    timeLabel->setTextAlignment(own ? TextAlignment::Right : TextAlignment::Left);
    // Caps of 17 keep the bubble's corners whole while it stretches to the text's size.
    bgImageView->setImage(Image::named(own ? "letter_bg_mine.png" : "letter_bg_others.png")->stretchableImage(17, 17));
    // Own text ends at x 245: a width of 150 starts at 95. The correspondent's text starts at 75,
    // 14 points inside the bubble.
    contentLabel->setFrame(Rect{own ? 245 - w : 75, y, w, h});
    // The bubble starts 8 left of own text and is 22 wider, so for w 150 it spans 87 to 259, clear
    // of the avatar at 265.
    bgImageView->setFrame(Rect{own ? 245 - w - 8 : 61, bubbleY, w + 22, h + 19});
    avatarButton->setFrame(avatar);
    timeLabel->setFrame(time);
    timeLabel->setText(kSampleTime);
    contentLabel->setText(*message.content);
}

// The picture, the time above the bubble, the text inside it.
PLATFORM_LAYOUT(void, "LetterDetailCell", b) {
    // The cell is created at full width; setLetters later moves every part except the avatar's
    // size.
    auto cell = b.top(std::make_shared<LetterDetailCell>());
    cell->setFrame(Rect{0, 0, 320, 100});
    // The same identifier the controller dequeues with, so built cells are reused.
    cell->setReuseIdentifier(LetterDetailCell::kIdentifier);
    CellLayout layout(b, cell);
    auto avatar = layout.add(std::make_shared<Button>(Rect{10, 5, 45, 45}), "avatarButton");
    avatar->setImage(Image::named("thumbnail_default.png"));
    layout.add(std::make_shared<ImageView>(Rect{61, 23, 100, 40}), "bgImageView");
    layout.add(CellLayout::label(Rect{61, 3, 180, 16}, 11, Color::rgb255(128, 128, 128)), "timeLabel");
    auto content = layout.add(CellLayout::label(Rect{75, 32, 220, 20}, 15, Color::black()), "contentLabel");
    content->setNumberOfLines(0);
}

}  // namespace quorvi
