#pragma once

#include <functional>
#include <numbers>

#include "platform/ui/Geometry.h"

namespace platform {
class View;
}  // namespace platform

namespace quorvi {

// How the app's popups come and go: one slides onto its page from beyond an edge, swings on a
// point 45 % down its height and, when it goes, slides off again.
class PopupMotion {
  public:
    static constexpr double kSlideDuration = 0.25;
    static constexpr double kSwingStepDuration = 0.05;
    static constexpr double kSwingAngle = std::numbers::pi / 20;
    static constexpr platform::Point kAnchor{0.5, 0.45};

    // The popup's frame as if it were not turned, so that a popup caught in its swing is measured
    // as it rests.
    static platform::Rect unturnedFrame(const platform::View& popup);
    // Brings the popup to the front and shows it, unturned, with its frame's origin at `from`; it
    // slides to `to`, then turns to +kSwingAngle, to -kSwingAngle and back, each turn starting when
    // the one before has ended.
    static void slideIn(platform::View& popup, platform::Point from, platform::Point to);
    // Slides the popup until its unturned frame's origin is at `to`; `slid` runs when it is there.
    static void slideOut(platform::View& popup, platform::Point to,
                         std::function<void(platform::View&)> slid = {});
};

}  // namespace quorvi
