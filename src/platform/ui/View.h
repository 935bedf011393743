#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Touch.h"

namespace platform {

class Window;
class GestureRecognizer;

enum class ContentMode {
    ScaleToFill,
    ScaleAspectFit,
    ScaleAspectFill,
    Redraw,
    Center,
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight
};

// Which margins and sizes follow the superview when its size changes.
enum AutoresizingMask : unsigned {
    AutoresizingNone = 0,
    AutoresizingFlexibleLeftMargin = 1 << 0,
    AutoresizingFlexibleWidth = 1 << 1,
    AutoresizingFlexibleRightMargin = 1 << 2,
    AutoresizingFlexibleTopMargin = 1 << 3,
    AutoresizingFlexibleHeight = 1 << 4,
    AutoresizingFlexibleBottomMargin = 1 << 5,
};

enum AnimationOptions : unsigned {
    AnimationOptionNone = 0,
    AnimationOptionAllowUserInteraction = 1 << 1,
    AnimationOptionBeginFromCurrentState = 1 << 2,
    AnimationOptionRepeat = 1 << 3,
    AnimationOptionAutoreverse = 1 << 4,
    AnimationOptionCurveEaseInOut = 0 << 16,
    AnimationOptionCurveEaseIn = 1 << 16,
    AnimationOptionCurveEaseOut = 2 << 16,
    AnimationOptionCurveLinear = 3 << 16,
};

// Scale, then rotation (radians, clockwise on screen), about the anchor point.
struct Transform {
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;

    bool operator==(const Transform&) const = default;
    static Transform identity() { return {}; }
    static Transform scale(double sx, double sy) { return {sx, sy}; }
    static Transform rotate(double radians) { return {1, 1, radians}; }
    bool isIdentity() const { return scaleX == 1 && scaleY == 1 && rotation == 0; }
};

// When an animation runs, on the main run loop's clock, and how.
struct AnimationTiming {
    double begun = 0;   // when View::animate was called
    double starts = 0;  // after its delay
    double ends = 0;    // after its duration
    unsigned options = AnimationOptionNone;

    double delay() const { return starts - begun; }
    double duration() const { return ends - starts; }
    // One of the AnimationOptionCurve values.
    unsigned curve() const { return options & (3u << 16); }
};

// The plain view. Always held by std::shared_ptr (make it with std::make_shared); a view
// owns its subviews and knows its superview weakly.
class View : public std::enable_shared_from_this<View> {
  public:
    View();
    explicit View(const Rect& frame);
    virtual ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // The class name as the driver and analytics show it ("Label", "RatingView"): the dynamic
    // type's unqualified name unless a subclass says otherwise.
    virtual std::string className() const;

    // Geometry. The frame is in the superview's coordinates; the bounds origin is this view's
    // scroll offset and survives setFrame.
    Rect frame() const;
    void setFrame(const Rect& frame);
    Rect bounds() const { return {boundsOrigin_, size_}; }
    void setBounds(const Rect& bounds);
    Point center() const;
    void setCenter(Point center);
    Point anchorPoint() const { return anchorPoint_; }
    void setAnchorPoint(Point anchor);
    Transform transform() const { return transform_; }
    void setTransform(const Transform& t);
    // Where and how the view is seen at this moment: while an animation moves it, its frame,
    // transform and alpha go from where they were seen when it began to what was set, evenly over
    // the animation's time on the main run loop's clock (the curve is not drawn, but
    // presentationAnimation tells it); otherwise as set.
    Rect presentationFrame() const;
    Transform presentationTransform() const;
    double presentationAlpha() const;
    // The bounds as seen: a scroll view's offset on its way (an animated scroll), its size with the
    // frame's.
    Rect presentationBounds() const;
    // The animation that last began moving a part of this view (frame, bounds, transform or
    // alpha), while it moves it; none once the view shows as set.
    std::optional<AnimationTiming> presentationAnimation() const;
    // Convenience for the frame's parts.
    void setOrigin(Point origin);
    void setSize(Size size);

    // Tree.
    std::shared_ptr<View> superview() const;
    const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
    void addSubview(const std::shared_ptr<View>& view);
    void insertSubview(const std::shared_ptr<View>& view, size_t index);
    void insertSubviewAbove(const std::shared_ptr<View>& view, const std::shared_ptr<View>& sibling);
    void insertSubviewBelow(const std::shared_ptr<View>& view, const std::shared_ptr<View>& sibling);
    void removeFromSuperview();
    void bringSubviewToFront(const std::shared_ptr<View>& view);
    void sendSubviewToBack(const std::shared_ptr<View>& view);
    bool isDescendantOfView(const View* view) const;
    // Self or the first descendant, depth first in subview order, with the tag.
    std::shared_ptr<View> viewWithTag(int tag);
    // The window at the top of the superview chain, or none.
    std::shared_ptr<Window> window() const;
    Window* windowPtr() const;

    // Appearance and state.
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    bool isHidden() const { return hidden_; }
    virtual void setHidden(bool hidden) { hidden_ = hidden; }
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    const Color& backgroundColor() const { return backgroundColor_; }
    virtual void setBackgroundColor(const Color& color) { backgroundColor_ = color; }
    bool clipsToBounds() const { return clipsToBounds_; }
    void setClipsToBounds(bool clips) { clipsToBounds_ = clips; }
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius) { cornerRadius_ = radius; }
    double borderWidth() const { return borderWidth_; }
    void setBorderWidth(double width) { borderWidth_ = width; }
    const Color& borderColor() const { return borderColor_; }
    void setBorderColor(const Color& color) { borderColor_ = color; }
    bool isOpaque() const { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }
    ContentMode contentMode() const { return contentMode_; }
    virtual void setContentMode(ContentMode mode) { contentMode_ = mode; }
    bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }
    bool isMultipleTouchEnabled() const { return multipleTouchEnabled_; }
    void setMultipleTouchEnabled(bool enabled) { multipleTouchEnabled_ = enabled; }
    // Hidden itself or under a hidden ancestor.
    bool isHiddenInTree() const;

    // Accessibility, also what the driver finds views by.
    const std::string& accessibilityIdentifier() const { return accessibilityIdentifier_; }
    void setAccessibilityIdentifier(std::string id) { accessibilityIdentifier_ = std::move(id); }
    const std::string& accessibilityLabel() const { return accessibilityLabel_; }
    void setAccessibilityLabel(std::string label) { accessibilityLabel_ = std::move(label); }
    // What a person is told to do with it (a bar that comes and goes: how it goes).
    const std::string& accessibilityHint() const { return accessibilityHint_; }
    void setAccessibilityHint(std::string hint) { accessibilityHint_ = std::move(hint); }

    unsigned autoresizingMask() const { return autoresizingMask_; }
    void setAutoresizingMask(unsigned mask) { autoresizingMask_ = mask; }
    bool autoresizesSubviews() const { return autoresizesSubviews_; }
    void setAutoresizesSubviews(bool on) { autoresizesSubviews_ = on; }

    // Layout. setNeedsLayout marks; layoutIfNeeded runs layoutSubviews here and below.
    void setNeedsLayout();
    bool needsLayout() const { return needsLayout_; }
    void layoutIfNeeded();
    virtual void layoutSubviews() {}
    virtual Size sizeThatFits(Size size) const;
    void sizeToFit();
    // Nothing is rendered, but drawRect runs where the phone would draw: for a view in a
    // window, on the next turn of the run loop after layout, when it was asked to (every view
    // starts out asking) and is not hidden.
    void setNeedsDisplay();
    bool needsDisplay() const { return needsDisplay_; }
    void displayIfNeeded();
    virtual void drawRect(const Rect& rect) { (void)rect; }
    int displayRequests() const { return displayRequests_; }

    // Coordinates. A null view means the root of this view's tree (the window).
    Point convertPointTo(Point point, const View* view) const;
    Point convertPointFrom(Point point, const View* view) const;
    Rect convertRectTo(const Rect& rect, const View* view) const;
    Rect convertRectFrom(const Rect& rect, const View* view) const;

    // Touch handling. hitTest skips hidden, nearly transparent and non-interactive views.
    virtual std::shared_ptr<View> hitTest(Point point);
    virtual bool pointInside(Point point) const;
    // Defaults pass the touches to the superview, as the phone's responder chain does.
    virtual void touchesBegan(const Touches& touches);
    virtual void touchesMoved(const Touches& touches);
    virtual void touchesEnded(const Touches& touches);
    virtual void touchesCancelled(const Touches& touches);

    // First responder (one per window).
    virtual bool canBecomeFirstResponder() const { return false; }
    // Text inputs bring up the keyboard while they are first responder.
    virtual bool showsKeyboard() const { return false; }
    // Height of what comes up in place of the keyboard (input view and accessory included).
    virtual double keyboardHeight() const;
    virtual bool becomeFirstResponder();
    virtual bool resignFirstResponder();
    bool isFirstResponder() const;
    // Resigns the first responder if it is this view or below; true when none is left.
    bool endEditing(bool force = true);

    // Hooks.
    virtual void didMoveToSuperview() {}
    virtual void didMoveToWindow() {}
    virtual void willRemoveSubview(View&) {}
    virtual void didAddSubview(View&) {}

    // Animations. The changes apply at once (nothing is drawn in between, though the
    // presentation values tell where a moved view is seen); the completion runs with
    // finished = true once delay + duration have passed on the main run loop's clock, never
    // before the call returns.
    using AnimationCompletion = std::function<void(bool finished)>;
    static void animate(double duration, std::function<void()> changes, AnimationCompletion completion = {});
    static void animate(double duration, double delay, unsigned options, std::function<void()> changes,
                        AnimationCompletion completion = {});
    // Animations whose completion has not run yet.
    static int runningAnimationCount();

    // Gesture recognisers attached here.
    void addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer);
    void removeGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer);
    const std::vector<std::shared_ptr<GestureRecognizer>>& gestureRecognizers() const {
        return gestureRecognizers_;
    }

  protected:
    // The window made this view its first responder / took it away (also when the view left
    // the window). Keyboard notifications go out after these.
    virtual void didBecomeFirstResponder() {}
    virtual void didResignFirstResponder() {}
    // Called after the size changed (frame or bounds); the default asks for layout.
    virtual void sizeDidChange() { setNeedsLayout(); }
    // Moves the bounds origin as an animation of `duration` is seen moving it, without running
    // as one (no completion, not counted among the running): a scroll view's animated offset.
    void moveBoundsOrigin(Point origin, double duration);

  private:
    friend class Window;
    void attach(const std::shared_ptr<View>& view, size_t index);
    void detachChild(View* child);
    void notifyWindowChange(Window* oldWindow, Window* newWindow);
    void resizeSubviews(Size oldSize);
    void applySize(Size newSize);
    Point toSuperview(Point p) const;
    Point fromSuperview(Point p) const;
    View* root() const;
    // The geometry's parts change only through these, so an animation can tell where they were.
    struct Motion;
    Motion* motionFor(bool changes);
    void placeOrigin(Point origin);

    View* superview_ = nullptr;  // cleared by the superview when it lets go or dies
    std::vector<std::shared_ptr<View>> subviews_;
    std::vector<std::shared_ptr<GestureRecognizer>> gestureRecognizers_;
    Point origin_;  // frame origin as if untransformed
    Size size_;
    Point boundsOrigin_;
    Point anchorPoint_{0.5, 0.5};
    Transform transform_;
    std::unique_ptr<Motion> motion_;  // made by the first animation that moves the view
    int tag_ = 0;
    bool hidden_ = false;
    double alpha_ = 1;
    Color backgroundColor_;
    bool clipsToBounds_ = false;
    double cornerRadius_ = 0;
    double borderWidth_ = 0;
    Color borderColor_ = Color::black();
    bool opaque_ = true;
    ContentMode contentMode_ = ContentMode::ScaleToFill;
    bool userInteractionEnabled_ = true;
    bool multipleTouchEnabled_ = false;
    bool needsLayout_ = true;
    unsigned autoresizingMask_ = AutoresizingNone;
    bool autoresizesSubviews_ = true;
    int displayRequests_ = 0;
    bool needsDisplay_ = true;
    std::string accessibilityIdentifier_;
    std::string accessibilityLabel_;
    std::string accessibilityHint_;
};

}  // namespace platform
