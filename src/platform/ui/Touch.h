#pragma once

#include <vector>

#include "platform/ui/Geometry.h"

namespace platform {

class View;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One finger. Locations are kept in the coordinates of the root of the touched view's tree
// (the window), so any view can ask where the finger is in its own coordinates.
struct Touch {
    Point location;          // in root coordinates
    Point previousLocation;  // in root coordinates
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
    double timestamp = 0;

    Point locationInView(const View* view) const;
    Point previousLocationInView(const View* view) const;
};

using Touches = std::vector<Touch>;

}  // namespace platform
