/*
 * Builds a poster button from its frame: the image fills the frame less a 5-point margin and 40
 * points at the foot, where the name and score labels sit in two rows.
 */
#include "cinema/PosterCell.h"

#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

using namespace platform;

namespace quorvi {

PosterCell::PosterCell(const Rect& frame) : Button(frame) {
    const double w = frame.size.width;
    const double h = frame.size.height;
    // Example: a 100×150 frame gives a 90×110 poster, with the name at y 115 and the score at y
    // 135.
    posterImageView = std::make_shared<ImageView>(Rect{5, 5, w - 10, h - 40});
    movieLabel = std::make_shared<Label>(Rect{5, h - 35, w - 10, 20});
    movieLabel->setFont(Font::systemFont(13));
    movieLabel->setBackgroundColor(Color::clear());
    scoreLabel = std::make_shared<Label>(Rect{5, h - 15, w - 10, 20});
    scoreLabel->setFont(Font::systemFont(13));
    scoreLabel->setTextColor(Color::orange());
    scoreLabel->setBackgroundColor(Color::clear());
    addSubview(posterImageView);
    addSubview(movieLabel);
    addSubview(scoreLabel);
}

}  // namespace quorvi
