/*
 * Makes a plain label for cell layouts: a new Label at the frame, in the system font at that size
 * and in that colour.
 */
#include "shell/CellLayout.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"

using namespace platform;

namespace quorvi {

std::shared_ptr<Label> CellLayout::label(Rect frame, double size, Color color) {
    auto made = std::make_shared<Label>(frame);
    made->setFont(Font::systemFont(size));
    made->setTextColor(color);
    return made;
}

}  // namespace quorvi
