/*
 * Builds a film-strip poster button whose background is fully clear.
 */
#include "cinema/SelectImageViewButton.h"

namespace quorvi {

SelectImageViewButton::SelectImageViewButton(const platform::Rect& frame) : platform::Button(frame) {
    setBackgroundColor(platform::Color::clear());
}

}  // namespace quorvi
