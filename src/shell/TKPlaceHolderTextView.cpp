#include "shell/TKPlaceHolderTextView.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

using namespace platform;

namespace quorvi {

TKPlaceHolderTextView::TKPlaceHolderTextView() {
    setUp();
}

TKPlaceHolderTextView::TKPlaceHolderTextView(const Rect& frame) : TextView(frame) {
    setUp();
}

TKPlaceHolderTextView::~TKPlaceHolderTextView() {
    NotificationCenter::defaultCenter().removeObserver(static_cast<const void*>(this));
}

void TKPlaceHolderTextView::setUp() {
    if (auto picture = Image::named("comment_textViewBackground.png"))
        backgroundImage = picture->stretchableImage(10, 10);
    setBackgroundColor(Color::clear());
    placeholder.clear();
    placeholderColor = Color::lightGray();
    // Registered while constructing, before any shared_ptr to this view exists: the registration
    // is keyed by address, holds nothing, and the destructor removes it. Any text view's change
    // reaches every placeholder view; each looks only at its own text.
    std::shared_ptr<void> key(std::shared_ptr<void>(), static_cast<void*>(this));
    NotificationCenter::defaultCenter().addObserver(key, TextView::TextDidChangeNotification,
                                                    [this](const Notification& n) { textChanged(&n); });
}

std::shared_ptr<View> TKPlaceHolderTextView::hintLabel() {
    auto hint = viewWithTag(kPlaceHolderLabelTag);
    return hint.get() == this ? nullptr : hint;
}

void TKPlaceHolderTextView::setText(std::string text) {
    TextView::setText(std::move(text));
    textChanged(nullptr);
}

void TKPlaceHolderTextView::textChanged(const Notification*) {
    if (placeholder.empty()) return;
    auto hint = hintLabel();
    if (!hint) return;  // not drawn yet
    double target = text().empty() ? 1 : 0;
    if (hint->alpha() == target) return;
    View::animate(kFadeDuration, [hint, target] { hint->setAlpha(target); });
}

void TKPlaceHolderTextView::drawRect(const Rect& rect) {
    // The background picture is drawn first; the stand-in renders nothing.
    if (!placeholder.empty()) {
        if (!placeHolderLabel) {
            placeHolderLabel = std::make_shared<Label>(Rect{8, 8, bounds().size.width - 16, 0});
            placeHolderLabel->setLineBreakMode(LineBreakMode::WordWrap);
            placeHolderLabel->setNumberOfLines(0);
            placeHolderLabel->setFont(font());
            placeHolderLabel->setBackgroundColor(Color::clear());
            placeHolderLabel->setTextColor(placeholderColor);
            placeHolderLabel->setAlpha(0);
            placeHolderLabel->setTag(kPlaceHolderLabelTag);
            addSubview(placeHolderLabel);
        }
        placeHolderLabel->setText(placeholder);
        placeHolderLabel->sizeToFit();
        sendSubviewToBack(placeHolderLabel);
    }
    if (text().empty() && !placeholder.empty())
        if (auto hint = hintLabel()) hint->setAlpha(1);
    TextView::drawRect(rect);
}

}  // namespace quorvi
