#pragma once

#include "platform/ui/View.h"

// Frame steps of the deal pages' layout arithmetic: each replaces one value of a view's frame and
// keeps the rest.
namespace quorvi::frames {

inline void setX(platform::View& view, double x) {
    platform::Rect frame = view.frame();
    frame.origin.x = x;
    view.setFrame(frame);
}

inline void setY(platform::View& view, double y) {
    platform::Rect frame = view.frame();
    frame.origin.y = y;
    view.setFrame(frame);
}

inline void setWidth(platform::View& view, double width) {
    platform::Rect frame = view.frame();
    frame.size.width = width;
    view.setFrame(frame);
}

inline void setHeight(platform::View& view, double height) {
    platform::Rect frame = view.frame();
    frame.size.height = height;
    view.setFrame(frame);
}

inline double maxX(const platform::View& view) {
    return view.frame().origin.x + view.frame().width();
}

// Rounded corners that clip the content.
inline void roundCorners(platform::View& view, double radius) {
    view.setCornerRadius(radius);
    view.setClipsToBounds(true);
}

}  // namespace quorvi::frames
