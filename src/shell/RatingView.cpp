/*
 * Lays out five star pictures in a row, lights them for a rating and turns touches into a new
 * rating. setImagesDeselected must run first: it loads the pictures, fixes the star size and the
 * pitch, and builds the five image views that star(k) hands out; before it, displayRating lights
 * nothing and touchesMoved returns early while width plus space is not positive. A rating shown is
 * stored in starRating and lastRating and passed, cut to whole stars, to the weakly held delegate.
 */
#include "shell/RatingView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/foundation/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

using namespace platform;

namespace quorvi {

namespace {

// Whole stars of a rating, cut toward zero; ratings past the int range saturate.
int wholeStars(float value) {
    // NaN has no whole part and counts as no stars; otherwise 3.7 gives 3 and -2.7 gives -2.
    if (std::isnan(value)) return 0;
    double t = std::trunc(static_cast<double>(value));
    // Clamped in double before the cast, since casting a value beyond int's range to int is
    // undefined.
    t = std::clamp(t, static_cast<double>(std::numeric_limits<int>::min()),
                   static_cast<double>(std::numeric_limits<int>::max()));
    return static_cast<int>(t);
}

}  // namespace

RatingView::RatingView() = default;

RatingView::RatingView(const Rect& frame) : View(frame) {}

// Maps 1 to 5 onto s1 to s5; any other k, or a star not built yet, gives null, so the loops over k
// skip missing stars.
std::shared_ptr<ImageView> RatingView::star(int k) const {
    switch (k) {
        case 1:
            return s1;
        case 2:
            return s2;
        case 3:
            return s3;
        case 4:
            return s4;
        case 5:
            return s5;
    }
    return nullptr;
}

void RatingView::setImagesDeselected(const std::string& deselectedImage, const std::string& fullSelectedImage,
                                     std::weak_ptr<RatingViewDelegate> delegate) {
    unselectedImage = Image::named(deselectedImage);
    fullySelectedImage = Image::named(fullSelectedImage);
    viewDelegate = std::move(delegate);

    // Zero space means unset and becomes 10 points; width and height only grow to fit the larger
    // picture, e.g. width 20 with pictures 24 wide becomes 24.
    if (space == 0) space = 10;
    for (const auto& picture : {fullySelectedImage, unselectedImage}) {
        if (!picture) continue;
        height = std::max(height, static_cast<float>(picture->size().height));
        width = std::max(width, static_cast<float>(picture->size().width));
    }
    starRating = 0;
    lastRating = 0;

    // Built once per row; a second call replaces the stars rather than piling them up.
    for (int k = 1; k <= 5; ++k)
        if (auto old = star(k)) old->removeFromSuperview();
    std::shared_ptr<ImageView>* stars[] = {&s1, &s2, &s3, &s4, &s5};
    // With width 20 and space 10 the pitch is 30 and the stars sit at x 0, 30, 60, 90 and 120.
    builtPitch_ = static_cast<double>(width) + space;
    for (int k = 1; k <= 5; ++k) {
        auto view = std::make_shared<ImageView>(Rect{(k - 1) * builtPitch_, 0, width, height});
        view->setImage(unselectedImage);
        view->setUserInteractionEnabled(false);  // touches belong to the row
        addSubview(view);
        *stars[k - 1] = view;
    }
    Rect f = frame();
    setFrame({f.origin.x, f.origin.y, 9.0 * width, height});
}

void RatingView::displayRating(float rating) {
    // Every star is reset first, so lowering the rating darkens the stars above it; star k lights
    // when rating >= k, so 3.7 lights three.
    for (int k = 1; k <= 5; ++k)
        if (auto view = star(k)) view->setImage(unselectedImage);
    for (int k = 1; k <= 5; ++k)
        if (auto view = star(k); view && rating >= k) view->setImage(fullySelectedImage);
    // lastRating lets touchesMoved skip a finger that stays over the same star.
    starRating = rating;
    lastRating = rating;
    QLOG("%f", starRating);
    QLOG("%f", lastRating);
    if (auto delegate = viewDelegate.lock()) delegate->valueChanged(*this, wholeStars(rating));
}

void RatingView::touchesMoved(const Touches& touches) {
    if (touches.empty()) return;
    double step = static_cast<double>(width) + space;
    if (!(step > 0)) return;  // not set up yet
    double x = touches.front().locationInView(this).x;
    // Rounds x / step to the nearest left edge, then counts from 1: with step 30, x = 50 gives
    // trunc(2.17) + 1 = 3.
    double n = std::trunc(x / step + 0.5) + 1;
    // Touches well outside the row change nothing rather than clamping to the first or fifth star.
    if (n < 1 || n > 5) return;
    if (n != lastRating) displayRating(static_cast<float>(n));
}

void RatingView::reduceDis(float d) {
    // Measured from the built places, not the present ones: pulling twice must not pull further.
    for (int k = 2; k <= 5; ++k) {
        auto view = star(k);
        if (!view) continue;
        Rect f = view->frame();
        // With pitch 30 and d 4 the stars move to 26, 52, 78 and 104; star 1 stays at 0.
        view->setFrame({(k - 1) * (builtPitch_ - d), f.origin.y, f.size.width, f.size.height});
    }
}

}  // namespace quorvi
