/*
 * Keeps a page count and a current page, sizes itself from the count and the dot metrics, and
 * turns that state into the dots that drawRect stores. Setters for the look mark the control for
 * redrawing; setters for the count and dot metrics also refit its size. setCurrentPage clamps or
 * wraps the page and reports ValueChanged, and endTracking steps one page toward the touched half.
 */
#include "shell/TKPageControl.h"

#include <algorithm>

#include "platform/ui/Image.h"

using namespace platform;

namespace quorvi {

TKPageControl::TKPageControl() : TKPageControl(Rect{}) {}

TKPageControl::TKPageControl(std::int32_t type) : TKPageControl(Rect{}) {
    setType(type);
}

// The given size is dropped at once, and fitSize sets the size for zero pages: 320 by 8 with
// default dots.
TKPageControl::TKPageControl(const Rect& frame) : Control(Rect{frame.origin, Size{}}) {
    setBackgroundColor(Color::clear());
    fitSize();
}

Color TKPageControl::onColor() const {
    return onColor_ ? *onColor_ : Color::white();
}

Color TKPageControl::offColor() const {
    return offColor_ ? *offColor_ : Color::white(0.7, 0.5);
}

std::shared_ptr<Image> TKPageControl::onImage() const {
    return onImage_ ? onImage_ : Image::named("tabbar_badge_bg.png");
}

std::shared_ptr<Image> TKPageControl::offImage() const {
    return offImage_ ? offImage_ : Image::named("ipad_attachment_deleteImage.png");
}

void TKPageControl::setNumberOfPages(std::int32_t pages) {
    numberOfPages_ = std::max(pages, 0);
    // Brings the current page back into range: with 0 pages this asks for -1, and with 3 pages a
    // current page of 5 becomes 2.
    setCurrentPage(std::min(std::max(0, currentPage_), numberOfPages_ - 1));
    fitSize();
    setNeedsDisplay();
    setHidden(hidesForSinglePage_ && pages < 2);
}

void TKPageControl::setCurrentPage(std::int32_t page) {
    if (page == currentPage_) return;
    std::int32_t n = numberOfPages_;
    if (n == 0) {
        // Clamping gives -1; wrapping has no page to wrap onto, so it reports nothing.
        currentPage_ = -1;
        if (!wrap_ && page == -1) sendActionsForControlEvents(ControlEvents::ValueChanged);
    } else {
        // With 3 pages, wrapping turns -1 into 2 and 4 into 1; clamping turns them into 0 and 2.
        currentPage_ = wrap_ ? ((page % n) + n) % n : std::clamp(page, 0, n - 1);
        // ValueChanged goes out only when the page was taken as asked, so a wrapped or clamped
        // request changes the page silently.
        if (currentPage_ == page) sendActionsForControlEvents(ControlEvents::ValueChanged);
    }
    if (!defersCurrentPageDisplay_) setNeedsDisplay();
}

void TKPageControl::setHidesForSinglePage(bool on) {
    hidesForSinglePage_ = on;
    if (on && numberOfPages_ < 2) setHidden(true);
}

void TKPageControl::setType(std::int32_t type) {
    type_ = type;
    setNeedsDisplay();
}

void TKPageControl::setOnColor(std::optional<Color> color) {
    onColor_ = color;
    setNeedsDisplay();
}

void TKPageControl::setOffColor(std::optional<Color> color) {
    offColor_ = color;
    setNeedsDisplay();
}

void TKPageControl::setOnImage(std::shared_ptr<Image> image) {
    onImage_ = std::move(image);
    setNeedsDisplay();
}

void TKPageControl::setOffImage(std::shared_ptr<Image> image) {
    offImage_ = std::move(image);
    setNeedsDisplay();
}

void TKPageControl::setDotSize(float size) {
    dotSize_ = size;
    fitSize();
    setNeedsDisplay();
}

void TKPageControl::setDotSpacing(float spacing) {
    dotSpacing_ = spacing;
    fitSize();
    setNeedsDisplay();
}

Size TKPageControl::sizeForNumberOfPages(std::int32_t pages) const {
    double n = pages;
    double s = dotSize();
    double p = dotSpacing();
    // The width is n dots plus n+1 gaps, never under 320: 5 default dots give 5*4+6*6=56, so 320,
    // and 40 dots give 160+246=406. The height is the dot plus 4.
    return {std::max(n * s + (n + 1) * p, 320.0), s + 4};
}

void TKPageControl::fitSize() {
    setSize(sizeForNumberOfPages(numberOfPages_));
}

void TKPageControl::sizeDidChange() {
    // Whatever size is given, the control takes its own.
    Size own = sizeForNumberOfPages(numberOfPages_);
    // Any other size is replaced, and the base reaction runs only once the bounds match the
    // computed size.
    if (bounds().size != own) {
        setSize(own);
        return;
    }
    Control::sizeDidChange();
}

std::vector<TKPageControl::Dot> TKPageControl::dotsToDraw() const {
    std::vector<Dot> dots;
    const double n = numberOfPages_;
    const double s = dotSize();
    const double p = dotSpacing();
    const Rect b = bounds();
    // The row itself has only n-1 gaps and is centred in the bounds: 5 default dots make 44
    // points, starting 22 left of the middle.
    const double rowWidth = n * s + std::max(n - 1, 0.0) * p;
    double x = b.midX() - rowWidth / 2;
    const double y = b.midY() - s / 2;
    // Per type: whether the current dot and the other dots are outlined.
    bool currentOutlined = true;
    bool otherOutlined = false;
    switch (type_) {
        case 0:
            currentOutlined = false;
            otherOutlined = false;
            break;
        case 1:
            currentOutlined = false;
            otherOutlined = true;
            break;
        case 3:
            currentOutlined = true;
            otherOutlined = true;
            break;
        default:  // 2 and anything unknown
            break;
    }
    for (std::int32_t i = 0; i < numberOfPages_; ++i, x += s + p) {
        Dot dot;
        dot.current = i == currentPage_;
        Rect square{x, y, s, s};
        // Type 4 ignores the outline flags and draws each dot with the on or off picture.
        if (type_ == 4) {
            dot.kind = Dot::Kind::Picture;
            dot.rect = square;
            dot.image = dot.current ? onImage() : offImage();
        } else {
            bool outlined = dot.current ? currentOutlined : otherOutlined;
            dot.kind = outlined ? Dot::Kind::Outlined : Dot::Kind::Filled;
            dot.rect = outlined ? square : square.inset(-0.5, -0.5);
            dot.color = dot.current ? onColor() : offColor();
        }
        dots.push_back(std::move(dot));
    }
    return dots;
}

void TKPageControl::drawRect(const Rect&) {
    drawnDots_ = dotsToDraw();
}

void TKPageControl::endTracking(const Touch& touch, bool) {
    // Holds a strong reference while the actions run, so a handler that drops the control does not
    // free it in the middle of the call.
    auto keep = weak_from_this().lock();
    bool left = touch.locationInView(this).x < bounds().midX();
    if (left) {
        setCurrentPage(std::max(currentPage_ - 1, 0));
    } else {
        setCurrentPage(std::min(currentPage_ + 1, numberOfPages_ - 1));
    }
    // Sent after the step as well, so a turn that moves the page reports twice, and a touch at
    // either end reports once.
    sendActionsForControlEvents(ControlEvents::ValueChanged);
}

}  // namespace quorvi
