/*
 * Tests the scroll view's offsets, animations, drags, paging, zoom, touches and scroll-to-visible
 * through a delegate that journals each callback with the offset it saw. Every test runs on a
 * 320×400 scroll view over 320×1000 content, so the vertical offset spans 0 to 600 and there is no
 * horizontal room. advance() moves time forward to reach the ends of animations and decelerations.
 * take() returns the journal and empties it, so each check sees only the callbacks since the one
 * before. The last delegate moves the offset from inside did-scroll, to show that re-entrant
 * changes still get their end callbacks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"
#include "support/QuorviTest.h"

using namespace platform;

namespace {

// Formats an offset as "x,y" with each coordinate rounded to one decimal and trailing zeros
// dropped, so journal lines compare as exact strings: 40 prints "40.000000", is trimmed to "40."
// and then to "40"; 12.34 rounds to 12.3 and prints "12.3".
std::string offsetText(Point p) {
    auto num = [](double v) {
        double r = std::round(v * 10) / 10;
        std::string s = std::to_string(r);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    };
    return num(p.x) + "," + num(p.y);
}

// Writes every callback with the offset it saw: "scroll 0,40", "end drag decelerate 0,-60".
class ScrollJournal : public ScrollViewDelegate {
  public:
    // Callbacks in arrival order; take() hands them over and leaves the journal empty.
    std::vector<std::string> lines;
    // Returned as the view for zooming; while it is null the scroll view has nothing to zoom,
    // which the zoom test relies on.
    std::shared_ptr<View> zoomView;

    std::vector<std::string> take() { return std::exchange(lines, {}); }

    void scrollViewDidScroll(ScrollView& s) override { note("scroll", s); }
    void scrollViewWillBeginDragging(ScrollView& s) override { note("begin drag", s); }
    void scrollViewDidEndDragging(ScrollView& s, bool decelerate) override {
        note(decelerate ? "end drag decelerate" : "end drag", s);
    }
    void scrollViewDidEndDecelerating(ScrollView& s) override { note("end decelerating", s); }
    void scrollViewDidEndScrollingAnimation(ScrollView& s) override { note("end animation", s); }
    std::shared_ptr<View> viewForZoomingInScrollView(ScrollView&) override { return zoomView; }
    void scrollViewDidZoom(ScrollView& s) override {
        // std::to_string writes six decimals, so the first three characters keep one: 2.0 prints
        // "2.000000" and is logged as "2.0".
        lines.push_back("zoom " + std::to_string(s.zoomScale()).substr(0, 3));
    }

  private:
    void note(const std::string& what, ScrollView& s) {
        lines.push_back(what + " " + offsetText(s.contentOffset()));
    }
};

using Lines = std::vector<std::string>;

class ScrollViewTest : public QuorviTest {
  protected:
    void SetUp() override {
        QuorviTest::SetUp();
        // A 400-high view over 1000-high content gives a largest vertical offset of 1000 − 400 =
        // 600, and the equal widths leave x nothing to scroll.
        scroll = std::make_shared<ScrollView>(Rect{0, 0, 320, 400});
        scroll->setContentSize({320, 1000});
        journal = std::make_shared<ScrollJournal>();
        // The fixture holds the journal, so it stays alive for every callback in the test.
        scroll->setDelegate(journal);
    }

    std::shared_ptr<ScrollView> scroll;
    std::shared_ptr<ScrollJournal> journal;
};

// Setting the same offset twice yields a single did-scroll. An animated set reports its new offset
// at once, and the end animation comes only after kAnimationDuration.
TEST_F(ScrollViewTest, OffsetFromCodeTellsDidScrollOnlyOnChangeAndAnimationEndsLater) {
    scroll->setContentOffset({0, 100});
    scroll->setContentOffset({0, 100});
    EXPECT_EQ(journal->take(), (Lines{"scroll 0,100"}));
    EXPECT_EQ(scroll->bounds().origin, (Point{0, 100}));

    // Animated: the offset is there at once, the end comes after the fixed duration.
    scroll->setContentOffset({0, 300}, true);
    EXPECT_EQ(journal->take(), (Lines{"scroll 0,300"}));
    // 0.01 short of the duration nothing has ended yet; the next 0.01 reaches it.
    advance(ScrollView::kAnimationDuration - 0.01);
    EXPECT_TRUE(journal->lines.empty());
    advance(0.01);
    EXPECT_EQ(journal->take(), (Lines{"end animation 0,300"}));

    // A second animation replaces the first: one end, after the second's duration.
    scroll->setContentOffset({0, 200}, true);
    // The first animation is replaced at 0.2 s and never ends. The second ends 0.31 s after it
    // began but not at 0.2 s, so these checks need kAnimationDuration above 0.2 and at most 0.31.
    advance(0.2);
    scroll->setContentOffset({0, 250}, true);
    advance(0.2);
    EXPECT_EQ(journal->take(), (Lines{"scroll 0,200", "scroll 0,250"}));
    advance(0.11);
    EXPECT_EQ(journal->take(), (Lines{"end animation 0,250"}));

    // Animating to where it already is does nothing at all.
    scroll->setContentOffset({0, 250}, true);
    advance(1);
    EXPECT_TRUE(journal->lines.empty());
}

// contentOffset jumps to the target at once, while presentationContentOffset moves along the
// animation.
TEST_F(ScrollViewTest, AnAnimatedOffsetIsSeenOnItsWayAndOneFromCodeOrAFingerJumps) {
    scroll->setContentOffset({0, 100});
    EXPECT_EQ(scroll->presentationContentOffset(), (Point{0, 100}));
    scroll->setContentOffset({0, 300}, true);
    EXPECT_EQ(scroll->contentOffset(), (Point{0, 300})) << "set at once";
    EXPECT_EQ(scroll->presentationContentOffset(), (Point{0, 100})) << "seen where it was";
    EXPECT_EQ(View::runningAnimationCount(), 0) << "no animation of the views' own";
    advance(ScrollView::kAnimationDuration / 2);
    // Halfway through 100→300 the presented offset is 200, so the interpolation is linear.
    EXPECT_NEAR(scroll->presentationContentOffset().y, 200, 1e-9);
    ASSERT_TRUE(scroll->presentationAnimation());
    EXPECT_NEAR(scroll->presentationAnimation()->duration(), ScrollView::kAnimationDuration, 1e-9);
    EXPECT_EQ(scroll->presentationBounds().size, (Size{320, 400}));

    // Another animated scroll goes on from where the content is seen.
    scroll->setContentOffset({0, 0}, true);
    // The new animation starts from the presented 200, not the model's 300: halfway to 0 it reads
    // 100.
    EXPECT_NEAR(scroll->presentationContentOffset().y, 200, 1e-9);
    advance(ScrollView::kAnimationDuration / 2);
    EXPECT_NEAR(scroll->presentationContentOffset().y, 100, 1e-9);
    advance(ScrollView::kAnimationDuration / 2);
    EXPECT_EQ(scroll->presentationContentOffset(), (Point{0, 0}));
    // Once the presented offset arrives, no presentation animation is left.
    EXPECT_FALSE(scroll->presentationAnimation());

    scroll->setContentOffset({0, 300}, true);
    // A non-animated set cancels the running animation, and the presented offset jumps with it.
    scroll->setContentOffset({0, 50});
    EXPECT_EQ(scroll->presentationContentOffset(), (Point{0, 50})) << "from code: at once";
    scroll->setContentOffset({0, 300}, true);
    scroll->dragTo({0, 120});
    EXPECT_EQ(scroll->presentationContentOffset(), scroll->contentOffset()) << "a finger holds it where it is";
}

TEST_F(ScrollViewTest, DragCallsComeInThePhonesOrderAndTheContentComesToRest) {
    struct Case {
        const char* name;
        Point start;
        Point target;
        bool bounces;
        Lines expected;
        Point rest;
    };
    // A bounce returns to the nearest legal offset: 0 past the top, 1000 − 400 = 600 past the end.
    // Without bounces the target is held to 600 before the travel is split, so 500→700 reports 550
    // and 600 and needs no deceleration. Content no wider than the view keeps x at 0 while y goes
    // 20 and then 40.
    const Case cases[] = {
        {"within the content: no deceleration",
         {0, 0},
         {0, 100},
         true,
         {"begin drag 0,0", "scroll 0,50", "scroll 0,100", "end drag 0,100"},
         {0, 100}},
        {"past the top: bounces back",
         {0, 0},
         {0, -80},
         true,
         {"begin drag 0,0", "scroll 0,-40", "scroll 0,-80", "end drag decelerate 0,-80", "scroll 0,0",
          "end decelerating 0,0"},
         {0, 0}},
        {"past the end: bounces back to the last screen",
         {0, 500},
         {0, 700},
         true,
         {"begin drag 0,500", "scroll 0,600", "scroll 0,700", "end drag decelerate 0,700", "scroll 0,600",
          "end decelerating 0,600"},
         {0, 600}},
        {"no bounces: held at the edge",
         {0, 500},
         {0, 700},
         false,
         {"begin drag 0,500", "scroll 0,550", "scroll 0,600", "end drag 0,600"},
         {0, 600}},
        {"the content fits no wider: x stays",
         {0, 0},
         {90, 40},
         true,
         {"begin drag 0,0", "scroll 0,20", "scroll 0,40", "end drag 0,40"},
         {0, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case sets bounces and its start itself, because all cases share the fixture's
        // scroll view.
        scroll->setBounces(c.bounces);
        scroll->setContentOffset(c.start);
        // Drops the did-scroll from setting the start, so the expected lines begin with begin
        // drag.
        journal->take();
        // Two steps split the travel evenly (0→100 reports 50, then 100); dragTo returns true for
        // a drag that happened, and the drag is over by the time it returns.
        EXPECT_TRUE(scroll->dragTo(c.target, 2));
        EXPECT_FALSE(scroll->isDragging());
        advance(ScrollView::kDecelerationDuration);
        EXPECT_EQ(journal->take(), c.expected);
        EXPECT_EQ(scroll->contentOffset(), c.rest);
        EXPECT_FALSE(scroll->isDecelerating());
    }
}

TEST_F(ScrollViewTest, ShortContentPullsOnlyWhereItMayBounce) {
    // 100-high content in a 400-high view leaves nothing to scroll, so the drag reports no
    // did-scroll.
    scroll->setContentSize({320, 100});
    // Content shorter than the bounds does not move unless it always bounces.
    scroll->dragTo({0, 80});
    EXPECT_EQ(journal->take(), (Lines{"begin drag 0,0", "end drag 0,0"}));

    scroll->setAlwaysBounceVertical(true);
    // With always-bounce the one-step pull to 80 is allowed and springs back. advance() is not
    // called, so the jump back to 0 is logged but no end decelerating yet.
    scroll->dragTo({0, 80}, 1);
    EXPECT_EQ(journal->take(),
              (Lines{"begin drag 0,0", "scroll 0,80", "end drag decelerate 0,80", "scroll 0,0"}));

    scroll->setScrollEnabled(false);
    // With scrolling disabled, dragTo returns false and sends no callback at all.
    EXPECT_FALSE(scroll->dragTo({0, 80}));
    EXPECT_TRUE(journal->take().empty());
}

TEST_F(ScrollViewTest, PagingSnapsToTheNearestPageAndSwipesTurnWholePages) {
    // Three pages of 320 across; page offsets are 0, 320 and 640.
    scroll->setContentSize({960, 400});
    scroll->setPagingEnabled(true);

    // A slow drag rests on the nearest page.
    scroll->dragTo({120, 0}, 1);
    EXPECT_EQ(journal->take(),
              (Lines{"begin drag 0,0", "scroll 120,0", "end drag decelerate 120,0", "scroll 0,0"}));
    advance(ScrollView::kDecelerationDuration);
    EXPECT_EQ(journal->take(), (Lines{"end decelerating 0,0"}));
    // 200 is past 160, so it rests on page 1 at 320.
    scroll->dragTo({200, 0}, 1);
    advance(ScrollView::kDecelerationDuration);
    EXPECT_EQ(scroll->contentOffset(), (Point{320, 0}));
    journal->take();

    // A swipe turns a page even though the finger covers less than a page.
    EXPECT_TRUE(scroll->swipePages(1));
    Lines lines = journal->take();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines.front(), "begin drag 320,0");
    EXPECT_EQ(lines[lines.size() - 2], "end drag decelerate 512,0");
    EXPECT_EQ(lines.back(), "scroll 640,0");
    EXPECT_TRUE(scroll->isDecelerating());
    advance(ScrollView::kDecelerationDuration);
    EXPECT_EQ(journal->take(), (Lines{"end decelerating 640,0"}));

    // Past the last page the content bounces back to it; back swipes go the other way.
    scroll->swipePages(1);
    advance(ScrollView::kDecelerationDuration);
    EXPECT_EQ(scroll->contentOffset(), (Point{640, 0}));
    scroll->swipePages(-2);
    advance(ScrollView::kDecelerationDuration);
    EXPECT_EQ(scroll->contentOffset(), (Point{0, 0}));
}

// A finger that catches decelerating or animating content stops it, and that motion's end callback
// is never sent.
TEST_F(ScrollViewTest, AFingerOnMovingContentStopsItWithoutAnEnd) {
    scroll->setContentSize({960, 400});
    scroll->setPagingEnabled(true);
    scroll->swipePages(1);
    scroll->dragTo({320, 0});  // caught while decelerating; already on a page
    advance(1);
    Lines lines = journal->take();
    // Only the absence of this end is checked, so the other callbacks in the journal may be
    // anything.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "end decelerating 320,0"), 0)
        << ::testing::PrintToString(lines);

    scroll->setContentOffset({640, 0}, true);
    scroll->dragTo({640, 0});
    advance(1);
    lines = journal->take();
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.starts_with("end animation"); }), 0);
}

TEST_F(ScrollViewTest, ZoomIsClampedScalesTheZoomViewAndSetsTheContentSize) {
    // No view for zooming: nothing zooms.
    scroll->setMaximumZoomScale(3);
    // With no zoom view the scale stays at 1, even though the maximum is 3.
    scroll->setZoomScale(2);
    EXPECT_EQ(scroll->zoomScale(), 1);

    journal->zoomView = std::make_shared<View>(Rect{0, 0, 320, 400});
    scroll->addSubview(journal->zoomView);
    // The animated form sets the scale at once. The zoom view's frame and the content size scale
    // with it: 320×400 at 2 is 640×800.
    scroll->setZoomScale(2, true);
    EXPECT_EQ(scroll->zoomScale(), 2);
    EXPECT_EQ(journal->zoomView->frame(), (Rect{0, 0, 640, 800}));
    EXPECT_EQ(scroll->contentSize(), (Size{640, 800}));
    // 5 is clamped to the maximum of 3 and 0.5 to the minimum, which is 1 here; each clamped
    // change still sends did-zoom, which gives three zoom lines.
    scroll->setZoomScale(5);
    EXPECT_EQ(scroll->zoomScale(), 3);
    scroll->setZoomScale(0.5);
    EXPECT_EQ(scroll->zoomScale(), 1);
    EXPECT_EQ(journal->zoomView->frame(), (Rect{0, 0, 320, 400}));
    EXPECT_EQ(journal->take(), (Lines{"zoom 2.0", "zoom 3.0", "zoom 1.0"}));
}

TEST_F(ScrollViewTest, FingerTouchesDragTheContentAndATouchThatStaysIsNoDrag) {
    auto window = std::make_shared<Window>();
    window->makeKeyAndVisible();
    // Touches are fed in through the window, so the scroll view is placed in a visible key window.
    window->addSubview(scroll);
    auto content = std::make_shared<View>(Rect{0, 0, 320, 1000});
    scroll->addSubview(content);

    // The touch starts on the content and bubbles up to the scroll view.
    window->swipe({100, 300}, {100, 100}, 4);
    EXPECT_EQ(scroll->contentOffset(), (Point{0, 200}));
    Lines lines = journal->take();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "begin drag 0,0");
    EXPECT_EQ(lines.back(), "end drag 0,200");

    // A move of 4 and 3 points stays inside the slop: no drag, no callback and no offset change.
    window->swipe({100, 300}, {104, 303}, 2);  // within the slop
    EXPECT_TRUE(journal->take().empty());
    EXPECT_EQ(scroll->contentOffset(), (Point{0, 200}));
}

TEST_F(ScrollViewTest, ScrollRectToVisibleMovesTheLeastWithinTheContent) {
    struct Case {
        Rect rect;
        Point expected;
    };
    // At offset 0 the visible area is y 0–400. A rect at 500–550 needs 550 − 400 = 150. One at
    // 950–1150 would need 750, which is held to the last screen at 600.
    const Case cases[] = {
        {{0, 100, 320, 50}, {0, 0}},     // already visible
        {{0, 500, 320, 50}, {0, 150}},   // below: its bottom meets the bottom
        {{0, 950, 320, 200}, {0, 600}},  // past the end: the last screen
    };
    for (const auto& c : cases) {
        scroll->setContentOffset({0, 0});
        scroll->scrollRectToVisible(c.rect, false);
        EXPECT_EQ(scroll->contentOffset(), c.expected) << c.rect.description();
    }
    scroll->setContentOffset({0, 600});
    scroll->scrollRectToVisible({0, 20, 320, 30}, false);  // above: its top meets the top
    EXPECT_EQ(scroll->contentOffset(), (Point{0, 20}));
}

// An endless carousel: three pages, the middle one shown; reaching an outer page turns the page
// and moves the offset back to the middle from inside did-scroll.
class Carousel : public ScrollViewDelegate {
  public:
    // Net pages turned: +1 each time the offset reaches the right page, −1 at the left.
    int page = 0;
    // Count of end-decelerating callbacks received.
    int ends = 0;
    void scrollViewDidScroll(ScrollView& s) override {
        if (s.contentOffset().x >= 640) {
            ++page;
            // Sets the offset again from inside did-scroll, back to the middle page.
            s.setContentOffset({320, 0});
        } else if (s.contentOffset().x <= 0) {
            --page;
            s.setContentOffset({320, 0});
        }
    }
    void scrollViewDidEndDecelerating(ScrollView& s) override {
        ++ends;
        // Animating to 320 while already there does nothing, as the first test shows.
        s.setContentOffset({320, 0}, true);
    }
};

TEST_F(ScrollViewTest, ADelegateThatMovesTheOffsetFromDidScrollStillGetsItsEnds) {
    auto carousel = std::make_shared<Carousel>();
    scroll->setDelegate(carousel);
    scroll->setContentSize({960, 400});
    scroll->setPagingEnabled(true);
    scroll->setContentOffset({320, 0});

    // The swipe's deceleration reports its target 640 in did-scroll at once. The carousel turns
    // the page and resets to 320 before the deceleration ends.
    scroll->swipePages(1);
    EXPECT_EQ(carousel->page, 1);
    EXPECT_EQ(scroll->contentOffset(), (Point{320, 0}));
    // The end still arrives, although the offset was moved away from the deceleration's target.
    advance(ScrollView::kDecelerationDuration);
    EXPECT_EQ(carousel->ends, 1);
    scroll->swipePages(-1);
    advance(ScrollView::kDecelerationDuration);
    EXPECT_EQ(carousel->page, 0);
    EXPECT_EQ(carousel->ends, 2);

    // The timer's turn: an animated scroll to the last page.
    scroll->setContentOffset({640, 0}, true);
    EXPECT_EQ(carousel->page, 1);
    EXPECT_EQ(scroll->contentOffset(), (Point{320, 0}));
}

}  // namespace
