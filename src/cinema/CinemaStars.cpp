/*
 * Computes a five-point score from review counts and shows it in a star view that the cell owns
 * through the reference it passes in.
 */
#include "cinema/CinemaStars.h"

#include "model/RecordReader.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "shell/GeneralRatingView.h"
#include "shell/RatingView.h"

namespace quorvi {

double CinemaStars::goodShare(int good, int all, double whenNone) {
    if (all <= 0) return whenNone;
    // Example: 8 good out of 10 gives 8 × 1.0 / 10 × 5 = 4.0. The 1.0 keeps the division from
    // being an integer one.
    return good * 1.0 / all * 5;
}

double CinemaStars::goodShare(const platform::Json& partnerScore, double whenNone) {
    if (!partnerScore.is_object()) return whenNone;
    return goodShare(readInt(partnerScore, "goodcommentnum"), readInt(partnerScore, "commentnum"), whenNone);
}

void CinemaStars::show(platform::View& cell, std::shared_ptr<GeneralRatingView>& starView, double rating,
                       const platform::Rect& frame) {
    if (!starView) {
        starView = platform::LayoutResource::loadFirst<GeneralRatingView>("GeneralRatingView");
        // If loading fails, starView stays empty, and the next call tries again.
        if (!starView) return;
        // The stars are drawn 10 points closer once, as the view is made.
        starView->ratingView->reduceDis(10);
        cell.addSubview(starView);
    }
    starView->scoreNameLabel->setText("");
    starView->ratingView->displayRating(static_cast<float>(rating));
    starView->setFrame(frame);
}

}  // namespace quorvi
