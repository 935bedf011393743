/*
 * Animates the app's popups with View::animate. slideIn places a popup unturned and slides it in,
 * then swing plays a list of angles one animation at a time, each started from the completion of
 * the last. unturnedFrame and slideOut work from centre, anchor and bounds rather than frame, so a
 * popup still turned is measured and moved as if at rest. Every block holds the popup weakly, and
 * the popup must already be held by a shared_ptr for shared_from_this to work.
 */
#include "shell/PopupMotion.h"

#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/View.h"

using namespace platform;

namespace quorvi {

namespace {

// Each turn starts when the one before has ended.
void swing(const std::weak_ptr<View>& popup, std::vector<double> angles) {
    // The list is used up from the front: {a, -a, 0} makes three turns of 0.05 s each, and the
    // empty list that remains ends the chain.
    if (angles.empty()) return;
    const double angle = angles.front();
    angles.erase(angles.begin());
    View::animate(
        PopupMotion::kSwingStepDuration,
        [popup, angle] {
            if (auto view = popup.lock()) view->setTransform(Transform::rotate(angle));
        },
        [popup, angles = std::move(angles)](bool) { swing(popup, angles); });
}

}  // namespace

Rect PopupMotion::unturnedFrame(const View& popup) {
    // A turned view's frame is the box around its rotation, so the frame is rebuilt from the
    // centre: size 200×100, anchor (0.5, 0.45) and centre (160, 245) give origin (60, 200).
    if (popup.transform().isIdentity()) return popup.frame();
    const Size size = popup.bounds().size;
    const Point anchor = popup.anchorPoint();
    const Point center = popup.center();
    return {center.x - anchor.x * size.width, center.y - anchor.y * size.height, size.width, size.height};
}

void PopupMotion::slideIn(View& popup, Point from, Point to) {
    if (auto page = popup.superview()) page->bringSubviewToFront(popup.shared_from_this());
    popup.setHidden(false);
    popup.setTransform(Transform::identity());
    const Rect start{from, popup.bounds().size};
    // The frame is set after the anchor, so the new anchor does not move the popup.
    popup.setAnchorPoint(kAnchor);
    popup.setFrame(start);
    std::weak_ptr<View> weak = popup.shared_from_this();
    View::animate(
        kSlideDuration,
        [weak, to] {
            if (auto view = weak.lock()) view->setOrigin(to);
        },
        [weak](bool) { swing(weak, {kSwingAngle, -kSwingAngle, 0}); });
}

void PopupMotion::slideOut(View& popup, Point to, std::function<void(View&)> slid) {
    std::weak_ptr<View> weak = popup.shared_from_this();
    View::animate(
        kSlideDuration,
        [weak, to] {
            auto view = weak.lock();
            if (!view) return;
            const Size size = view->bounds().size;
            const Point anchor = view->anchorPoint();
            // This is the inverse of unturnedFrame, so a turn left over from the swing does not
            // shift where the unturned origin lands.
            view->setCenter({to.x + anchor.x * size.width, to.y + anchor.y * size.height});
        },
        [weak, slid = std::move(slid)](bool) {
            if (auto view = weak.lock(); view && slid) slid(*view);
        });
}

}  // namespace quorvi
