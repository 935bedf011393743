/*
 * Sets up a row with a caption and stars. The layout block builds both views and binds them.
 * generalInit sizes the stars and registers the view as their delegate, and valueChanged keeps
 * score in step with what the stars report.
 */
#include "shell/GeneralRatingView.h"

#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "shell/RatingView.h"

using namespace platform;

namespace quorvi {

GeneralRatingView::GeneralRatingView() = default;

GeneralRatingView::GeneralRatingView(const Rect& frame) : View(frame) {}

void GeneralRatingView::bindings(LayoutBindings& b) {
    b.outlet("scoreNameLabel", &GeneralRatingView::scoreNameLabel)
        .outlet("ratingView", &GeneralRatingView::ratingView);
}

void GeneralRatingView::generalInit() {
    if (!ratingView) return;
    ratingView->width = 20;
    ratingView->height = 20;
    if (isNewCommentUse == 100) ratingView->space = 2;
    // When the view is not yet owned by a shared_ptr, the lock yields null and the stars get no
    // delegate.
    auto self = std::dynamic_pointer_cast<RatingViewDelegate>(weak_from_this().lock());
    ratingView->setImagesDeselected("Comment_score_unlitstar.png", "Comment_score_litstar.png", self);
    ratingView->displayRating(0);
    // score holds 1 until the stars first report, even though no star is lit.
    score = 1;
}

void GeneralRatingView::valueChanged(RatingView&, int stars) {
    score = stars;
}

// Caption on the left, the five stars after it.
PLATFORM_LAYOUT(void, "GeneralRatingView", b) {
    auto row = b.top(std::make_shared<GeneralRatingView>(Rect{0, 0, 300, 30}));
    auto caption = std::make_shared<Label>(Rect{10, 5, 80, 20});
    caption->setFont(Font::systemFont(14));
    auto stars = std::make_shared<RatingView>(Rect{95, 5, 180, 20});
    row->addSubview(caption);
    row->addSubview(stars);
    b.outlet(row, "scoreNameLabel", caption);
    b.outlet(row, "ratingView", stars);
}

}  // namespace quorvi
