/*
 * Checks the view tree itself: subview order and moves, tag lookup, and the weak link to a
 * superview. It also checks that frame, bounds, centre, anchor and transform stay in step, along
 * with point and rect conversion and hit testing. The rest covers the window hooks and layout and
 * drawing on the run loop. HookView records each hook the tree calls, so tests can compare those
 * calls with the expected order and counts.
 */
#include <gtest/gtest.h>

#include "platform/ui/View.h"
#include "platform/ui/Window.h"
#include "support/QuorviTest.h"

using namespace platform;

namespace {

std::shared_ptr<View> makeView(Rect frame, int tag = 0) {
    auto v = std::make_shared<View>(frame);
    v->setTag(tag);
    return v;
}

// Records the hooks the tree calls.
class HookView : public View {
  public:
    using View::View;
    // Records true on moving into a window and false on leaving one.
    void didMoveToWindow() override { windows.push_back(window() != nullptr); }
    void didMoveToSuperview() override { superviews.push_back(superview() != nullptr); }
    void layoutSubviews() override { ++layouts; }
    // Stores the layout count at each drawing, so a test can see that drawing follows layout.
    void drawRect(const Rect&) override { draws.push_back(layouts); }
    std::vector<bool> windows;
    std::vector<bool> superviews;
    int layouts = 0;
    std::vector<int> draws;  // the layout count at each drawing
};

class ViewTest : public QuorviTest {};

TEST_F(ViewTest, TreeOrderAndMoves) {
    auto root = makeView({0, 0, 100, 100});
    auto a = makeView({}, 1), b = makeView({}, 2), c = makeView({}, 3);
    root->addSubview(a);
    root->addSubview(b);
    // Index 0 puts c behind a and b.
    root->insertSubview(c, 0);
    EXPECT_EQ(root->subviews(), (std::vector<std::shared_ptr<View>>{c, a, b}));
    root->bringSubviewToFront(c);
    EXPECT_EQ(root->subviews(), (std::vector<std::shared_ptr<View>>{a, b, c}));
    root->sendSubviewToBack(b);
    EXPECT_EQ(root->subviews(), (std::vector<std::shared_ptr<View>>{b, a, c}));
    // Moves b just above c, to the end.
    root->insertSubviewAbove(b, c);
    EXPECT_EQ(root->subviews(), (std::vector<std::shared_ptr<View>>{a, c, b}));
    // Moves b just below a, back to the front.
    root->insertSubviewBelow(b, a);
    EXPECT_EQ(root->subviews(), (std::vector<std::shared_ptr<View>>{b, a, c}));

    // Adding to another parent takes the view away from the first.
    auto other = makeView({});
    other->addSubview(a);
    EXPECT_EQ(root->subviews().size(), 2u);
    EXPECT_EQ(a->superview(), other);
    a->removeFromSuperview();
    EXPECT_EQ(a->superview(), nullptr);
    EXPECT_TRUE(other->subviews().empty());

    // No cycles: a view cannot go inside itself or its descendants.
    b->addSubview(a);
    // a goes into b, which is allowed; root, now above a, and a itself are refused.
    a->addSubview(root);
    a->addSubview(a);
    EXPECT_EQ(root->superview(), nullptr);
    EXPECT_TRUE(a->subviews().empty());
}

TEST_F(ViewTest, ViewWithTagSearchesSelfThenDepthFirst) {
    auto root = makeView({}, 7);
    auto first = makeView({}, 1), deep = makeView({}, 5), second = makeView({}, 5);
    root->addSubview(first);
    first->addSubview(deep);
    root->addSubview(second);
    EXPECT_EQ(root->viewWithTag(7), root);
    EXPECT_EQ(root->viewWithTag(5), deep);  // inside the first subview before the second subview
    EXPECT_EQ(second->viewWithTag(5), second);
    EXPECT_EQ(root->viewWithTag(99), nullptr);
}

TEST_F(ViewTest, SuperviewIsWeakAndClearedWhenParentDies) {
    auto child = makeView({});
    {
        auto parent = makeView({});
        parent->addSubview(child);
        EXPECT_EQ(child->superview(), parent);
    }
    // The parent's last owner went at the end of the block, so the weak link reads null.
    EXPECT_EQ(child->superview(), nullptr);
    EXPECT_EQ(child->convertPointTo({1, 2}, nullptr), (Point{1, 2}));
}

TEST_F(ViewTest, FrameBoundsAndCenterStayConsistent) {
    auto v = makeView({10.3, 20.7, 100, 50});
    EXPECT_EQ(v->frame(), (Rect{10.3, 20.7, 100, 50}));
    EXPECT_EQ(v->bounds(), (Rect{0, 0, 100, 50}));
    // The centre is the frame's middle: 10.3 + 50, 20.7 + 25.
    EXPECT_EQ(v->center(), (Point{60.3, 45.7}));

    // The bounds origin is a scroll offset and survives a new frame.
    v->setBounds({0, 30, 100, 50});
    // The frame sets only the bounds size, to 200 x 80; the offset of 30 is kept.
    v->setFrame({0, 0, 200, 80});
    EXPECT_EQ(v->bounds(), (Rect{0, 30, 200, 80}));

    // A new bounds size keeps the centre.
    v->setBounds({0, 0, 100, 40});
    // The centre of the 200 x 80 frame, (100, 40), stays; the frame shrinks round it to origin 100
    // - 50, 40 - 20.
    EXPECT_EQ(v->center(), (Point{100, 40}));
    EXPECT_EQ(v->frame(), (Rect{50, 20, 100, 40}));

    v->setCenter({10, 10});
    EXPECT_EQ(v->frame(), (Rect{-40, -10, 100, 40}));

    // The anchor point is where the centre sits in the frame; moving it moves the frame.
    v->setAnchorPoint({0, 0});
    // The centre (10, 10) is now the top-left corner.
    EXPECT_EQ(v->frame(), (Rect{10, 10, 100, 40}));
    v->setAnchorPoint({0.5, 0.5});

    // A scale grows the frame about the centre and leaves the bounds alone.
    v->setTransform(Transform::scale(2, 0.5));
    // 200 x 20 round the centre (10, 10): origin 10 - 100, 10 - 10.
    EXPECT_EQ(v->frame(), (Rect{-90, 0, 200, 20}));
    EXPECT_EQ(v->bounds().size, (Size{100, 40}));
    v->setTransform(Transform::identity());
    EXPECT_EQ(v->frame(), (Rect{-40, -10, 100, 40}));
}

TEST_F(ViewTest, ConvertThroughOffsetsAndScale) {
    auto root = makeView({0, 0, 320, 480});
    auto scroller = makeView({10, 100, 300, 200});
    scroller->setBounds({0, 50, 300, 200});  // scrolled down by 50
    auto cell = makeView({0, 60, 300, 44});
    root->addSubview(scroller);
    scroller->addSubview(cell);

    // (5, 5) in the cell is (5, 65) in the scroller's bounds, (5, 15) after its offset of 50, and
    // (15, 115) past its frame origin (10, 100).
    EXPECT_EQ(cell->convertPointTo({5, 5}, nullptr), (Point{15, 115}));
    EXPECT_EQ(cell->convertPointTo({5, 5}, root.get()), (Point{15, 115}));
    EXPECT_EQ(root->convertPointTo({15, 115}, cell.get()), (Point{5, 5}));
    EXPECT_EQ(cell->convertPointFrom({15, 115}, nullptr), (Point{5, 5}));
    EXPECT_EQ(cell->convertPointTo({0, 0}, scroller.get()), (Point{0, 60}));
    EXPECT_EQ(cell->convertRectTo(cell->bounds(), root.get()), (Rect{10, 110, 300, 44}));

    // Between siblings' subtrees.
    auto badge = makeView({200, 10, 20, 20});
    root->addSubview(badge);
    // The cell's (0, 0) is (10, 110) in root; the badge's (200, 10) less that is (190, -100).
    EXPECT_EQ(badge->convertPointTo({0, 0}, cell.get()), (Point{190, -100}));

    // A view scaled by 2 about its centre maps its bounds onto a doubled frame.
    auto zoomed = makeView({100, 100, 10, 10});
    root->addSubview(zoomed);
    zoomed->setTransform(Transform::scale(2, 2));
    EXPECT_EQ(zoomed->convertRectTo(zoomed->bounds(), root.get()), zoomed->frame());
    // Scaled about its centre (105, 105), the frame is (95, 95, 20, 20), so (95, 95) is the bounds
    // corner.
    EXPECT_EQ(zoomed->convertPointFrom({95, 95}, root.get()), (Point{0, 0}));
}

TEST_F(ViewTest, HitTestSkipsHiddenTransparentAndInertViews) {
    auto root = makeView({0, 0, 320, 480});
    auto back = makeView({0, 0, 100, 100}, 1);
    auto front = makeView({50, 50, 100, 100}, 2);
    auto inner = makeView({10, 10, 20, 20}, 3);
    root->addSubview(back);
    root->addSubview(front);
    front->addSubview(inner);

    // inner spans 60..80 in root; front, added after back, is on top where they overlap.
    EXPECT_EQ(root->hitTest({70, 70})->tag(), 3);
    EXPECT_EQ(root->hitTest({55, 55})->tag(), 2);  // front overlaps back
    EXPECT_EQ(root->hitTest({20, 20})->tag(), 1);
    EXPECT_EQ(root->hitTest({300, 400}), root);
    // A point outside root finds nothing, not even root.
    EXPECT_EQ(root->hitTest({-1, 0}), nullptr);

    inner->setUserInteractionEnabled(false);
    EXPECT_EQ(root->hitTest({70, 70})->tag(), 2);
    // At this alpha front is passed over, so back answers.
    front->setAlpha(0.005);
    EXPECT_EQ(root->hitTest({70, 70})->tag(), 1);
    front->setAlpha(1);
    front->setHidden(true);
    // (120, 120) lies only in front, now hidden, so root answers.
    EXPECT_EQ(root->hitTest({120, 120}), root);
    front->setHidden(false);
    // Parts of a subview outside its superview's bounds cannot be touched.
    auto sticking = makeView({90, 0, 50, 20}, 4);
    back->addSubview(sticking);
    EXPECT_EQ(root->hitTest({95, 5})->tag(), 4);
    // (120, 5) lies in sticking but outside back's 100-point width, so sticking is not reached.
    EXPECT_EQ(root->hitTest({120, 5}), root);
}

TEST_F(ViewTest, WindowHooksAndWindowLookup) {
    auto window = std::make_shared<Window>();
    auto container = makeView({});
    auto hook = std::make_shared<HookView>(Rect{});
    container->addSubview(hook);
    EXPECT_EQ(hook->window(), nullptr);
    // Added to a view with no window: the superview hook runs, the window hook does not.
    EXPECT_EQ(hook->superviews, (std::vector<bool>{true}));
    EXPECT_TRUE(hook->windows.empty());

    window->addSubview(container);
    EXPECT_EQ(hook->window(), window);
    EXPECT_EQ(hook->windows, (std::vector<bool>{true}));

    // Moving within the same window does not count as a window change.
    auto other = makeView({});
    window->addSubview(other);
    other->addSubview(hook);
    EXPECT_EQ(hook->windows, (std::vector<bool>{true}));
    // The move runs the superview hook again but not the window hook.
    EXPECT_EQ(hook->superviews, (std::vector<bool>{true, true}));

    other->removeFromSuperview();
    // Taking other out of the window takes hook out with it.
    EXPECT_EQ(hook->windows, (std::vector<bool>{true, false}));
    EXPECT_EQ(hook->window(), nullptr);
}

TEST_F(ViewTest, LayoutRunsOncePerRequestAndAutoresizes) {
    auto root = std::make_shared<HookView>(Rect{0, 0, 320, 480});
    auto child = std::make_shared<HookView>(Rect{0, 0, 10, 10});
    root->addSubview(child);
    // Both start out needing layout; the second call finds nothing to do.
    root->layoutIfNeeded();
    root->layoutIfNeeded();
    EXPECT_EQ(root->layouts, 1);
    EXPECT_EQ(child->layouts, 1);
    child->setNeedsLayout();
    root->layoutIfNeeded();
    // Only the child asked again.
    EXPECT_EQ(root->layouts, 1);
    EXPECT_EQ(child->layouts, 2);

    auto stretch = makeView({10, 10, 300, 40});
    stretch->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleTopMargin);
    auto pinnedRight = makeView({280, 0, 30, 30});
    pinnedRight->setAutoresizingMask(AutoresizingFlexibleLeftMargin);
    root->addSubview(stretch);
    root->addSubview(pinnedRight);
    // The root grows by 55 across and 20 down: stretch widens from 300 to 355 and its top moves
    // from 10 to 30; pinnedRight moves from 280 to 335.
    root->setFrame({0, 0, 375, 500});
    EXPECT_EQ(stretch->frame(), (Rect{10, 30, 355, 40}));
    EXPECT_EQ(pinnedRight->frame(), (Rect{335, 0, 30, 30}));
    // The new frame also asks the root to lay out again.
    EXPECT_TRUE(root->needsLayout());
}

TEST_F(ViewTest, ViewsInAWindowAreLaidOutOnTheNextTurnOfTheRunLoop) {
    auto window = std::make_shared<Window>();
    window->makeKeyAndVisible();
    auto hook = std::make_shared<HookView>(Rect{0, 0, 10, 10});
    window->addSubview(hook);
    EXPECT_EQ(hook->layouts, 0);
    pump();
    EXPECT_EQ(hook->layouts, 1);
    hook->setFrame({0, 0, 20, 20});
    hook->setFrame({0, 0, 30, 30});
    pump();
    EXPECT_EQ(hook->layouts, 2) << "requests in one turn make one pass";
    pump();
    EXPECT_EQ(hook->layouts, 2);

    // Drawing follows layout, once at first and then only on request, and skips hidden views.
    EXPECT_EQ(hook->draws, (std::vector<int>{1}));
    hook->setNeedsDisplay();
    hook->setHidden(true);
    pump();
    // While hidden, the requested drawing does not happen.
    EXPECT_EQ(hook->draws, (std::vector<int>{1}));
    hook->setHidden(false);
    hook->setNeedsDisplay();
    pump();
    // Drawn again, after the second layout.
    EXPECT_EQ(hook->draws, (std::vector<int>{1, 2}));

    // Outside a window nothing happens until asked.
    auto loose = std::make_shared<HookView>(Rect{0, 0, 10, 10});
    loose->setNeedsLayout();
    pump();
    EXPECT_EQ(loose->layouts, 0);
}

TEST_F(ViewTest, ClassNameIsTheUnqualifiedDynamicType) {
    // className gives the dynamic type without its namespace.
    EXPECT_EQ(makeView({})->className(), "View");
    EXPECT_EQ(std::make_shared<HookView>(Rect{})->className(), "HookView");
    EXPECT_EQ(std::make_shared<Window>()->className(), "Window");
}

}  // namespace
