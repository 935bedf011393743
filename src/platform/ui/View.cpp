/*
 * Implements the plain view: its geometry and how animations are seen moving it, the subview tree
 * and window membership, layout and display passes, coordinate conversion, hit testing and touch
 * forwarding, first-responder handling, animations and gesture recogniser attachment. Geometry is
 * stored untransformed (origin, size, bounds origin, anchor, transform), and the frame and
 * superview points are derived from it through the local Geometry helper. Setters that move a part
 * go through motionFor and willChange, which, while View::animate runs its changes, record where
 * the part was seen, so the presentation getters can interpolate on the main run loop's clock.
 * Tree changes go through attach and detachChild, which keep superview_ and subviews_ in step and
 * send window-change notifications before the move hooks.
 */
#include "platform/ui/View.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "platform/foundation/RunLoop.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/LastAnimation.h"
#include "platform/ui/Window.h"

namespace platform {

namespace {

// A view's geometry, as its frame and its points in the superview are worked out from it.
struct Geometry {
    Point origin;  // as if untransformed
    Size size;
    Point boundsOrigin;
    Point anchor;
    Transform transform;

    // The anchor's position in superview coordinates, and the pivot of the transform, so the
    // transform never moves it: anchor (0.5, 0.5), origin (10, 20) and size (100, 40) give (60,
    // 40).
    Point center() const { return {origin.x + anchor.x * size.width, origin.y + anchor.y * size.height}; }

    // Maps a point in this view's bounds coordinates to the superview: subtract the bounds origin,
    // measure from the anchor, scale, rotate, then add the centre. With identity, origin (10, 20),
    // bounds origin (0, 5) and p (3, 7) give (13, 22).
    Point toOuter(Point p) const {
        if (transform.isIdentity()) return {origin.x + (p.x - boundsOrigin.x), origin.y + (p.y - boundsOrigin.y)};
        Point c = center();
        double x = transform.scaleX * (p.x - boundsOrigin.x - anchor.x * size.width);
        double y = transform.scaleY * (p.y - boundsOrigin.y - anchor.y * size.height);
        if (transform.rotation != 0) {
            const double cs = std::cos(transform.rotation), sn = std::sin(transform.rotation);
            const double rx = x * cs - y * sn;
            y = x * sn + y * cs;
            x = rx;
        }
        return {c.x + x, c.y + y};
    }

    // With scale only, the scaled box is placed so the anchor stays at the centre; standardized
    // keeps a negative scale (a flip) from giving a negative width or height.
    Rect frame() const {
        if (transform.isIdentity()) return {origin, size};
        Point c = center();
        double w = size.width * transform.scaleX;
        double h = size.height * transform.scaleY;
        Rect scaled = Rect{c.x - anchor.x * w, c.y - anchor.y * h, w, h}.standardized();
        if (transform.rotation == 0) return scaled;
        // A turned view's frame is the box around its four turned corners.
        const Point corners[] = {toOuter({boundsOrigin.x, boundsOrigin.y}),
                                 toOuter({boundsOrigin.x + size.width, boundsOrigin.y}),
                                 toOuter({boundsOrigin.x, boundsOrigin.y + size.height}),
                                 toOuter({boundsOrigin.x + size.width, boundsOrigin.y + size.height})};
        double minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
        for (const Point& p : corners) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        return Rect{minX, minY, maxX - minX, maxY - minY};
    }
};

// The animation whose changes are being made, while View::animate makes them.
struct Begun {
    // Taken from animationsBegun, so a later animation has a larger id; Motion tracks use 0 for
    // none.
    unsigned id;
    AnimationTiming timing;
};
// Non-null only while View::animate runs its changes; it points to a Begun on that call's stack,
// and Making restores the previous value on exit.
const Begun* begun = nullptr;
// Incremented before use, so no animation ever gets the id 0.
unsigned animationsBegun = 0;

// Linear interpolation: f = 0 gives a, f = 1 gives b, f = 0.5 the midpoint.
Point between(Point a, Point b, double f) {
    return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
}

Size between(Size a, Size b, double f) {
    return {a.width + (b.width - a.width) * f, a.height + (b.height - a.height) * f};
}

double between(double a, double b, double f) {
    return a + (b - a) * f;
}

// Each field is interpolated on its own, so a scale and a rotation that change together move
// evenly.
Transform between(const Transform& a, const Transform& b, double f) {
    return {a.scaleX + (b.scaleX - a.scaleX) * f, a.scaleY + (b.scaleY - a.scaleY) * f,
            a.rotation + (b.rotation - a.rotation) * f};
}

// Times this close are one: the clock's sums and the animation's may round apart.
constexpr double kSameTime = 1e-9;

// The value a track shows now: the value set once the animation's end has passed, its from value
// up to the start (through any delay), and a linear blend in between. From x 0 to set 100, starts
// 1.0, ends 1.5, now 1.2 gives 40.
template <class Track, class T>
T seen(const Track& track, const T& set) {
    if (track.animation == 0) return set;
    const double now = RunLoop::main().now();
    const AnimationTiming& t = track.timing;
    if (now >= t.ends - kSameTime) return set;
    if (now <= t.starts + kSameTime) return track.from;
    return between(track.from, set, (now - t.starts) / (t.ends - t.starts));
}

// Before a part goes from `set` to `next`: inside an animation it moves from where it is seen
// now (so an interrupted move goes on from there); outside one it jumps.
template <class Track, class T>
void willChange(Track& track, const T& set, const T& next) {
    // An unchanged part keeps its running animation, if it has one.
    if (next == set) return;
    // Outside an animation the part jumps, and any earlier animation of it is forgotten.
    if (!begun) {
        track.animation = 0;
        return;
    }
    // A second change of the part within the same animation keeps the first from value, so the
    // part goes from where it was seen before these changes to the last value set.
    if (track.animation == begun->id) return;
    // Read with the old value set and the old timing, before the timing is replaced, so an
    // interrupted move continues from its current on-screen value.
    track.from = seen(track, set);
    track.timing = begun->timing;
    track.animation = begun->id;
}

}  // namespace

// Per-part animation tracks, made lazily by motionFor, so a view that was never animated carries
// none. Each track pairs with one stored field of View.
struct View::Motion {
    // One part of the geometry on its way to the value set.
    template <class T>
    struct Track {
        T from{};
        AnimationTiming timing;
        unsigned animation = 0;  // none: the part shows as set
    };
    Track<Point> origin;
    Track<Size> size;
    Track<Point> boundsOrigin;
    Track<Transform> transform;
    Track<double> alpha;
};

View::View() = default;

// Goes through setFrame, so the first origin and size take the same path as later changes,
// including under an animation.
View::View(const Rect& frame) {
    setFrame(frame);
}

// Children are held by shared_ptr and may outlive this view; clearing their back pointers keeps
// them from reaching this view after it is destroyed. Recognisers are detached the same way.
View::~View() {
    for (auto& child : subviews_) child->superview_ = nullptr;
    for (auto& g : gestureRecognizers_) g->setView(nullptr);
}

// typeid of *this gives the dynamic type. The demangled name is used when demangling succeeds,
// otherwise the raw one; __cxa_demangle allocates its buffer with malloc, hence free, which does
// nothing on null.
std::string View::className() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    // Drop namespaces (and any template arguments' leading qualifiers stay as they are).
    size_t cut = name.rfind("::", name.find('<'));
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

// ---- Geometry ----

Rect View::frame() const {
    return Geometry{origin_, size_, boundsOrigin_, anchorPoint_, transform_}.frame();
}

// Builds the geometry from each part's seen value. The bounds origin cancels out of the frame, and
// the anchor is never animated, so both are taken as set.
Rect View::presentationFrame() const {
    if (!motion_) return frame();
    return Geometry{seen(motion_->origin, origin_), seen(motion_->size, size_), boundsOrigin_, anchorPoint_,
                    seen(motion_->transform, transform_)}
        .frame();
}

Transform View::presentationTransform() const {
    return motion_ ? seen(motion_->transform, transform_) : transform_;
}

double View::presentationAlpha() const {
    return motion_ ? seen(motion_->alpha, alpha_) : alpha_;
}

Rect View::presentationBounds() const {
    if (!motion_) return bounds();
    return {seen(motion_->boundsOrigin, boundsOrigin_), seen(motion_->size, size_)};
}

// Of the parts still moving, picks the timing with the highest animation id, that is the most
// recently begun animation; parts whose animation has ended, or that never had one, are skipped.
std::optional<AnimationTiming> View::presentationAnimation() const {
    if (!motion_) return std::nullopt;
    const double now = RunLoop::main().now();
    std::optional<AnimationTiming> latest;
    unsigned latestId = 0;
    auto consider = [&](unsigned animation, const AnimationTiming& timing) {
        if (animation == 0 || now >= timing.ends - kSameTime || animation < latestId) return;
        latestId = animation;
        latest = timing;
    };
    consider(motion_->origin.animation, motion_->origin.timing);
    consider(motion_->size.animation, motion_->size.timing);
    consider(motion_->boundsOrigin.animation, motion_->boundsOrigin.timing);
    consider(motion_->transform.animation, motion_->transform.timing);
    consider(motion_->alpha.animation, motion_->alpha.timing);
    return latest;
}

// Makes a Motion only inside animate and only when something changes; otherwise it returns the
// existing one or null. With null the setter skips willChange, as a view without tracks already
// shows as set.
View::Motion* View::motionFor(bool changes) {
    if (!motion_ && begun && changes) motion_ = std::make_unique<Motion>();
    return motion_.get();
}

void View::placeOrigin(Point origin) {
    // The origin is the only stored position, so every position setter (frame, bounds, centre,
    // anchor) ends here and is animated through it.
    if (Motion* motion = motionFor(origin != origin_)) willChange(motion->origin, origin_, origin);
    origin_ = origin;
}

// Works back from the wanted frame to origin and size. With identity they are the frame itself;
// with scale only, the size is the frame's divided by the absolute scale, placed about the
// anchor's point. Scale 2, frame (0, 0, 200, 100), centred anchor: size (100, 50), centre (100,
// 50), origin (50, 25).
void View::setFrame(const Rect& frame) {
    Rect f = frame.standardized();
    if (transform_.isIdentity()) {
        placeOrigin(f.origin);
        applySize(f.size);
        return;
    }
    // The anchor's point within the wanted frame; the transform pivots there, so it is the same
    // point in the transformed and the untransformed box.
    Point c{f.origin.x + anchorPoint_.x * f.size.width, f.origin.y + anchorPoint_.y * f.size.height};
    if (transform_.rotation != 0) {
        // A turned view's size cannot be read back from a box; only its position moves.
        setCenter(c);
        return;
    }
    // A zero scale leaves that length at 0 instead of dividing by zero.
    Size s{transform_.scaleX != 0 ? f.size.width / std::abs(transform_.scaleX) : 0,
           transform_.scaleY != 0 ? f.size.height / std::abs(transform_.scaleY) : 0};
    placeOrigin({c.x - anchorPoint_.x * s.width, c.y - anchorPoint_.y * s.height});
    applySize(s);
}

void View::setBounds(const Rect& bounds) {
    // A scroll (bounds origin change) is animated on its own track, so a scroll view's offset can
    // move under an animation.
    if (Motion* motion = motionFor(bounds.origin != boundsOrigin_))
        willChange(motion->boundsOrigin, boundsOrigin_, bounds.origin);
    boundsOrigin_ = bounds.origin;
    // A pure scroll leaves the frame where it is.
    if (bounds.size == size_) return;
    // A new bounds size keeps the centre where it is.
    Point c = center();
    Size s = bounds.standardized().size;
    // Centre (60, 40), centred anchor, new size (80, 20) gives origin (20, 30).
    placeOrigin({c.x - anchorPoint_.x * s.width, c.y - anchorPoint_.y * s.height});
    applySize(s);
}

// Every size change goes through here: it records the animation track, stores the size, resizes
// autoresizing subviews against the old size, then calls sizeDidChange (layout by default). The
// size is stored first, so the children are placed within the new size.
void View::applySize(Size newSize) {
    if (newSize == size_) return;
    if (Motion* motion = motionFor(true)) willChange(motion->size, size_, newSize);
    Size old = size_;
    size_ = newSize;
    if (autoresizesSubviews_) resizeSubviews(old);
    sizeDidChange();
}

// Per axis, this view's change in size is shared among the child's flexible near margin, length
// and far margin, in proportion to their current lengths, or equally when those sum to zero; the
// far margin takes its share implicitly, as only the origin and length are written. Width 100 to
// 200, flexible width and right margin, x 10, w 50, right margin 40: sum 90, the width grows by
// 100 × 50 / 90 ≈ 55.6.
void View::resizeSubviews(Size oldSize) {
    // Spreads the change over the flexible parts in proportion to their current lengths.
    auto distribute = [](double delta, double total, bool flexA, double a, bool flexM, double m, bool flexB,
                         double b, double& newA, double& newM) {
        (void)total;
        double sum = (flexA ? a : 0) + (flexM ? m : 0) + (flexB ? b : 0);
        int count = (flexA ? 1 : 0) + (flexM ? 1 : 0) + (flexB ? 1 : 0);
        newA = a;
        newM = m;
        if (count == 0 || delta == 0) return;
        auto share = [&](bool flex, double part) {
            if (!flex) return 0.0;
            return sum > 0 ? delta * part / sum : delta / count;
        };
        newA = a + share(flexA, a);
        newM = m + share(flexM, m);
    };
    // Walks a copy of the list, since a child's setFrame calls overridable hooks that may change
    // this view's subviews.
    for (auto& child : std::vector<std::shared_ptr<View>>(subviews_)) {
        unsigned mask = child->autoresizingMask_;
        if (mask == AutoresizingNone) continue;
        Rect f = child->frame();
        double x = f.origin.x, w = f.size.width, y = f.origin.y, h = f.size.height;
        distribute(size_.width - oldSize.width, oldSize.width, mask & AutoresizingFlexibleLeftMargin,
                   f.origin.x, mask & AutoresizingFlexibleWidth, f.size.width,
                   mask & AutoresizingFlexibleRightMargin, oldSize.width - f.maxX(), x, w);
        distribute(size_.height - oldSize.height, oldSize.height, mask & AutoresizingFlexibleTopMargin,
                   f.origin.y, mask & AutoresizingFlexibleHeight, f.size.height,
                   mask & AutoresizingFlexibleBottomMargin, oldSize.height - f.maxY(), y, h);
        // A shrink larger than the flexible parts could make a length negative; it is clamped to
        // zero.
        child->setFrame({x, y, std::max(0.0, w), std::max(0.0, h)});
    }
}

Point View::center() const {
    return Geometry{origin_, size_, boundsOrigin_, anchorPoint_, transform_}.center();
}

void View::setCenter(Point c) {
    placeOrigin({c.x - anchorPoint_.x * size_.width, c.y - anchorPoint_.y * size_.height});
}

void View::setAnchorPoint(Point anchor) {
    // The position (centre) stays; the frame moves, as on the phone.
    Point c = center();
    anchorPoint_ = anchor;
    setCenter(c);
}

void View::setTransform(const Transform& t) {
    if (Motion* motion = motionFor(t != transform_)) willChange(motion->transform, transform_, t);
    transform_ = t;
}

void View::setOrigin(Point origin) {
    // Round-trips through frame() so the change goes through setFrame's handling of transforms.
    Rect f = frame();
    f.origin = origin;
    setFrame(f);
}

void View::setSize(Size size) {
    Rect f = frame();
    f.size = size;
    setFrame(f);
}

void View::setAlpha(double alpha) {
    // Clamped before the comparison and the track, so 1.5 is stored, compared and animated as 1.
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (Motion* motion = motionFor(alpha != alpha_)) willChange(motion->alpha, alpha_, alpha);
    alpha_ = alpha;
}

bool View::isHiddenInTree() const {
    for (const View* v = this; v; v = v->superview_)
        if (v->hidden_) return true;
    return false;
}

// ---- Tree ----

std::shared_ptr<View> View::superview() const {
    // superview_ is a raw back pointer; a shared_ptr is rebuilt from the parent's weak
    // self-reference, which is empty if the parent is not held by a shared_ptr.
    return superview_ ? superview_->weak_from_this().lock() : nullptr;
}

// Walks the raw back pointers to the top; a view without a superview is its own root.
View* View::root() const {
    const View* v = this;
    while (v->superview_) v = v->superview_;
    return const_cast<View*>(v);
}

Window* View::windowPtr() const {
    // Only a tree whose top view is a Window has one; this takes no reference.
    return dynamic_cast<Window*>(root());
}

std::shared_ptr<Window> View::window() const {
    Window* w = windowPtr();
    if (!w) return nullptr;
    return std::static_pointer_cast<Window>(w->weak_from_this().lock());
}

bool View::isDescendantOfView(const View* view) const {
    for (const View* v = this; v; v = v->superview_)
        if (v == view) return true;
    return false;
}

void View::addSubview(const std::shared_ptr<View>& view) {
    attach(view, subviews_.size());
}

void View::insertSubview(const std::shared_ptr<View>& view, size_t index) {
    attach(view, index);
}

// When the view is already a sibling before the target, erasing it first shifts the target down
// one, so the index is lowered. [a, v, b], v above b: b at 2, index 3, lowered to 2; after the
// erase [a, b], inserting at 2 gives [a, b, v].
void View::insertSubviewAbove(const std::shared_ptr<View>& view, const std::shared_ptr<View>& sibling) {
    auto it = std::find(subviews_.begin(), subviews_.end(), sibling);
    // An unknown sibling puts the view on top.
    if (it == subviews_.end()) return addSubview(view);
    size_t index = static_cast<size_t>(it - subviews_.begin()) + 1;
    if (view->superview_ == this) {
        auto own = std::find(subviews_.begin(), subviews_.end(), view);
        if (own < it) --index;
    }
    attach(view, index);
}

void View::insertSubviewBelow(const std::shared_ptr<View>& view, const std::shared_ptr<View>& sibling) {
    auto it = std::find(subviews_.begin(), subviews_.end(), sibling);
    // An unknown sibling puts the view at the bottom.
    if (it == subviews_.end()) return insertSubview(view, 0);
    size_t index = static_cast<size_t>(it - subviews_.begin());
    if (view->superview_ == this) {
        auto own = std::find(subviews_.begin(), subviews_.end(), view);
        if (own < it) --index;
    }
    attach(view, index);
}

void View::attach(const std::shared_ptr<View>& view, size_t index) {
    // Adding a view to itself or to one of its descendants would make a cycle.
    if (!view || isDescendantOfView(view.get())) return;
    // The caller's reference may be an element of the old parent's list, which detachChild erases;
    // this copy keeps the view alive and valid through the move.
    std::shared_ptr<View> keep = view;
    // Read before the move, so the notification can say which window the view came from.
    Window* oldWindow = view->windowPtr();
    // Reordering within the same parent sends no hooks and asks for no layout.
    if (view->superview_ == this) {
        subviews_.erase(std::find(subviews_.begin(), subviews_.end(), view));
        subviews_.insert(subviews_.begin() + static_cast<long>(std::min(index, subviews_.size())), view);
        return;
    }
    if (View* old = view->superview_) old->detachChild(view.get());
    view->superview_ = this;
    subviews_.insert(subviews_.begin() + static_cast<long>(std::min(index, subviews_.size())), view);
    Window* newWindow = windowPtr();
    // Window notifications go out before didMoveToSuperview and didAddSubview, and only when the
    // window changes.
    if (oldWindow != newWindow) view->notifyWindowChange(oldWindow, newWindow);
    view->didMoveToSuperview();
    didAddSubview(*view);
    setNeedsLayout();
}

void View::detachChild(View* child) {
    // willRemoveSubview runs while the child is still in the list and still points here.
    willRemoveSubview(*child);
    auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](auto& v) { return v.get() == child; });
    if (it != subviews_.end()) subviews_.erase(it);
    child->superview_ = nullptr;
    setNeedsLayout();
}

void View::removeFromSuperview() {
    View* parent = superview_;
    if (!parent) return;
    // The parent's list may hold the only reference; this keeps the view alive through the hooks
    // below.
    std::shared_ptr<View> keep = weak_from_this().lock();
    Window* oldWindow = windowPtr();
    parent->detachChild(this);
    // There is no new window, so a view that was in one is told it now has none.
    if (oldWindow) notifyWindowChange(oldWindow, nullptr);
    didMoveToSuperview();
}

void View::notifyWindowChange(Window* oldWindow, Window* newWindow) {
    if (oldWindow) {
        // A first responder that leaves its window stops being one.
        auto responder = oldWindow->firstResponder();
        if (responder && responder->isDescendantOfView(this)) oldWindow->dropFirstResponder(responder.get());
    }
    // Keeps the view alive while didMoveToWindow and the recursion run.
    std::shared_ptr<View> keep = weak_from_this().lock();
    didMoveToWindow();
    // Recurses over a copy and skips any child a hook has already moved elsewhere, so each child
    // still here is told once.
    for (auto& child : std::vector<std::shared_ptr<View>>(subviews_)) {
        if (child->superview_ == this) child->notifyWindowChange(oldWindow, newWindow);
    }
}

void View::bringSubviewToFront(const std::shared_ptr<View>& view) {
    auto it = std::find(subviews_.begin(), subviews_.end(), view);
    if (it == subviews_.end()) return;
    // The view goes to the end of the list, which is frontmost and the first that hitTest tries;
    // the others keep their order.
    std::rotate(it, it + 1, subviews_.end());
}

void View::sendSubviewToBack(const std::shared_ptr<View>& view) {
    auto it = std::find(subviews_.begin(), subviews_.end(), view);
    if (it == subviews_.end()) return;
    // The view goes to the front of the list, behind every sibling; the others keep their order.
    std::rotate(subviews_.begin(), it, it + 1);
}

std::shared_ptr<View> View::viewWithTag(int tag) {
    if (tag_ == tag) return weak_from_this().lock();
    for (auto& child : subviews_)
        if (auto found = child->viewWithTag(tag)) return found;
    return nullptr;
}

// ---- Layout ----

void View::setNeedsLayout() {
    // Only marks and asks the window to schedule a pass; a view outside a window stays marked
    // until something calls layoutIfNeeded.
    needsLayout_ = true;
    if (Window* w = windowPtr()) w->scheduleLayout();
}

void View::layoutIfNeeded() {
    std::shared_ptr<View> keep = weak_from_this().lock();
    if (needsLayout_) {
        // Cleared before layoutSubviews, so a setNeedsLayout made inside it marks the view again
        // for the next pass rather than being lost.
        needsLayout_ = false;
        layoutSubviews();
    }
    // Children are walked from a copy, skipping any that layout moved away.
    for (auto& child : std::vector<std::shared_ptr<View>>(subviews_))
        if (child->superview_ == this) child->layoutIfNeeded();
}

void View::setNeedsDisplay() {
    ++displayRequests_;
    needsDisplay_ = true;
    if (Window* w = windowPtr()) w->scheduleLayout();
}

void View::displayIfNeeded() {
    // A hidden view skips itself and its whole subtree, which keep their needsDisplay flags for
    // when it shows again.
    if (hidden_) return;
    std::shared_ptr<View> keep = weak_from_this().lock();
    if (needsDisplay_) {
        needsDisplay_ = false;
        drawRect(bounds());
    }
    for (auto& child : std::vector<std::shared_ptr<View>>(subviews_))
        if (child->superview_ == this) child->displayIfNeeded();
}

Size View::sizeThatFits(Size) const {
    // The default keeps the current size, so sizeToFit changes nothing unless a subclass overrides
    // sizeThatFits.
    return size_;
}

void View::sizeToFit() {
    setSize(sizeThatFits(size_));
}

// ---- Coordinates ----

Point View::toSuperview(Point p) const {
    return Geometry{origin_, size_, boundsOrigin_, anchorPoint_, transform_}.toOuter(p);
}

// Inverse of toOuter: subtract the centre, rotate back by the angle, divide by the scale, then add
// the anchor offset and the bounds origin. A zero scale is divided as 1.
Point View::fromSuperview(Point q) const {
    if (transform_.isIdentity())
        return {q.x - origin_.x + boundsOrigin_.x, q.y - origin_.y + boundsOrigin_.y};
    Point c = center();
    double sx = transform_.scaleX != 0 ? transform_.scaleX : 1;
    double sy = transform_.scaleY != 0 ? transform_.scaleY : 1;
    double x = q.x - c.x, y = q.y - c.y;
    if (transform_.rotation != 0) {
        const double cs = std::cos(transform_.rotation), sn = std::sin(transform_.rotation);
        const double rx = x * cs + y * sn;
        y = -x * sn + y * cs;
        x = rx;
    }
    return {x / sx + boundsOrigin_.x + anchorPoint_.x * size_.width,
            y / sy + boundsOrigin_.y + anchorPoint_.y * size_.height};
}

Point View::convertPointTo(Point p, const View* view) const {
    // Maps up into each superview, returning early when the target is an ancestor; otherwise it
    // ends in root coordinates and maps down into a non-null target. The root's own geometry is
    // never applied, so root coordinates are the window's bounds coordinates.
    for (const View* v = this; v->superview_; v = v->superview_) {
        if (v == view) return p;
        p = v->toSuperview(p);
    }
    if (!view) return p;
    return view->convertPointFrom(p, nullptr);
}

Point View::convertPointFrom(Point p, const View* view) const {
    if (view == this) return p;
    // Brings the point to root coordinates, then applies fromSuperview from the topmost ancestor
    // below the root down to this view.
    if (view) p = view->convertPointTo(p, nullptr);
    std::vector<const View*> chain;
    for (const View* v = this; v->superview_; v = v->superview_) chain.push_back(v);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) p = (*it)->fromSuperview(p);
    return p;
}

namespace {
Rect boundingBox(Point a, Point b, Point c, Point d) {
    double x0 = std::min({a.x, b.x, c.x, d.x}), x1 = std::max({a.x, b.x, c.x, d.x});
    double y0 = std::min({a.y, b.y, c.y, d.y}), y1 = std::max({a.y, b.y, c.y, d.y});
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

Rect View::convertRectTo(const Rect& r, const View* view) const {
    Rect s = r.standardized();
    Point o = convertPointTo(s.origin, view);
    Point e = convertPointTo({s.maxX(), s.maxY()}, view);
    // When the two converted corners are still in order, the rectangle is rebuilt from them;
    // otherwise, as after a flip, the box around all four converted corners is returned.
    if (o.x <= e.x && o.y <= e.y) return {o.x, o.y, e.x - o.x, e.y - o.y};
    return boundingBox(o, e, convertPointTo({s.maxX(), s.minY()}, view),
                       convertPointTo({s.minX(), s.maxY()}, view));
}

Rect View::convertRectFrom(const Rect& r, const View* view) const {
    Rect s = r.standardized();
    Point o = convertPointFrom(s.origin, view);
    Point e = convertPointFrom({s.maxX(), s.maxY()}, view);
    if (o.x <= e.x && o.y <= e.y) return {o.x, o.y, e.x - o.x, e.y - o.y};
    return boundingBox(o, e, convertPointFrom({s.maxX(), s.minY()}, view),
                       convertPointFrom({s.minX(), s.maxY()}, view));
}

// ---- Touches ----

std::shared_ptr<View> View::hitTest(Point p) {
    // Uses the alpha set, not presentationAlpha, so a view being faded in can be hit as soon as
    // its alpha is set.
    if (hidden_ || !userInteractionEnabled_ || alpha_ < 0.01) return nullptr;
    if (!pointInside(p)) return nullptr;
    // Frontmost child first, each given the point in its own bounds coordinates. A point outside
    // this view never reaches its children, even where a child extends beyond the bounds.
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
        const auto& child = *it;
        if (auto hit = child->hitTest(child->fromSuperview(p))) return hit;
    }
    return weak_from_this().lock();
}

bool View::pointInside(Point p) const {
    return bounds().contains(p);
}

void View::touchesBegan(const Touches& t) {
    if (superview_) superview_->touchesBegan(t);
}
void View::touchesMoved(const Touches& t) {
    if (superview_) superview_->touchesMoved(t);
}
void View::touchesEnded(const Touches& t) {
    if (superview_) superview_->touchesEnded(t);
}
void View::touchesCancelled(const Touches& t) {
    if (superview_) superview_->touchesCancelled(t);
}

Point Touch::locationInView(const View* view) const {
    // convertPointFrom with a null source takes the point as already in root coordinates, where
    // touches keep their locations.
    return view ? view->convertPointFrom(location, nullptr) : location;
}

Point Touch::previousLocationInView(const View* view) const {
    return view ? view->convertPointFrom(previousLocation, nullptr) : previousLocation;
}

// ---- First responder ----

double View::keyboardHeight() const {
    return Keyboard::height;
}

bool View::isFirstResponder() const {
    Window* w = windowPtr();
    return w && w->firstResponder().get() == this;
}

bool View::becomeFirstResponder() {
    // Fails when the view does not take the role or is not in a window; otherwise the window
    // decides.
    if (!canBecomeFirstResponder()) return false;
    Window* w = windowPtr();
    if (!w) return false;
    return w->setFirstResponder(this);
}

bool View::resignFirstResponder() {
    Window* w = windowPtr();
    // Returns true even when this view was not first responder.
    if (w && w->firstResponder().get() == this) w->dropFirstResponder(this);
    return true;
}

bool View::endEditing(bool force) {
    Window* w = windowPtr();
    if (!w) return true;
    auto responder = w->firstResponder();
    if (!responder || !responder->isDescendantOfView(this)) return true;
    // If the responder declines to resign and force is set, the window takes the role away. The
    // result re-reads the first responder, as resigning may hand the role on; that counts against
    // success only if the new one is also under this view.
    if (!responder->resignFirstResponder() && force) w->dropFirstResponder(responder.get());
    responder = w->firstResponder();
    return !responder || !responder->isDescendantOfView(this);
}

// ---- Animations ----

namespace {
int& runningAnimations() {
    // Function-local static, so the count is zero on first use.
    static int count = 0;
    return count;
}
// Counts an animation while its completion is pending, also when the run loop drops it.
struct AnimationToken {
    AnimationToken() { ++runningAnimations(); }
    ~AnimationToken() { --runningAnimations(); }
    AnimationToken(const AnimationToken&) = delete;
    AnimationToken& operator=(const AnimationToken&) = delete;
};
}  // namespace

void View::animate(double duration, std::function<void()> changes, AnimationCompletion completion) {
    animate(duration, 0, AnimationOptionNone, std::move(changes), std::move(completion));
}

namespace {
unsigned lastBegunAnimationOptions = AnimationOptionNone;
}  // namespace

void View::animate(double duration, double delay, unsigned options, std::function<void()> changes,
                   AnimationCompletion completion) {
    // Recorded even when there are no changes, for lastAnimationOptions.
    lastBegunAnimationOptions = options;
    // A negative duration or delay counts as zero.
    double total = std::max(0.0, duration) + std::max(0.0, delay);
    if (changes) {
        const double now = RunLoop::main().now();
        // Pre-increment, so ids start at 1 and 0 stays free to mean no animation.
        const Begun mine{++animationsBegun, AnimationTiming{.begun = now,
                                                             .starts = now + std::max(0.0, delay),
                                                             .ends = now + total,
                                                             .options = options}};
        // An animation begun inside the changes has its own time; this one's goes on after it.
        struct Making {
            // Saves the enclosing animation's Begun so a nested call restores it on exit, also
            // when changes throws.
            const Begun* outer = begun;
            explicit Making(const Begun& mine) { begun = &mine; }
            ~Making() { begun = outer; }
            Making(const Making&) = delete;
            Making& operator=(const Making&) = delete;
        } making(mine);
        changes();
    }
    // The token travels in the queued closure, so the count drops when the completion runs or when
    // the run loop destroys the closure without running it.
    auto token = std::make_shared<AnimationToken>();
    RunLoop::main().performAfterDelay(std::shared_ptr<void>(), total,
                                      [token, completion = std::move(completion)]() mutable {
                                          // Released before the completion, so
                                          // runningAnimationCount inside the completion no longer
                                          // counts this animation.
                                          token.reset();
                                          if (completion) completion(true);
                                      });
}

int View::runningAnimationCount() {
    return runningAnimations();
}

unsigned lastAnimationOptions() {
    return lastBegunAnimationOptions;
}

// ---- Gestures ----

void View::addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer) {
    if (!recognizer) return;
    // A recogniser belongs to one view: it is taken from its previous view first.
    if (auto old = recognizer->view(); old && old.get() != this) old->removeGestureRecognizer(recognizer);
    // Adding it again to the same view does nothing.
    if (std::find(gestureRecognizers_.begin(), gestureRecognizers_.end(), recognizer) !=
        gestureRecognizers_.end())
        return;
    gestureRecognizers_.push_back(recognizer);
    recognizer->setView(this);
}

void View::removeGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer) {
    auto it = std::find(gestureRecognizers_.begin(), gestureRecognizers_.end(), recognizer);
    if (it == gestureRecognizers_.end()) return;
    // Erasing may drop the last reference; this copy keeps the recogniser alive for
    // setView(nullptr).
    std::shared_ptr<GestureRecognizer> keep = *it;
    gestureRecognizers_.erase(it);
    keep->setView(nullptr);
}

}  // namespace platform
