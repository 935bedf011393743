/*
 * Checks that View::animate applies its changes inside the call and runs the completion only once
 * the delay and duration have passed on the test clock. Zero duration still defers the completion
 * to the next pump, and a completion may start a new animation.
 */
#include <gtest/gtest.h>

#include "platform/ui/View.h"
#include "support/QuorviTest.h"

using namespace platform;

class AnimationTest : public QuorviTest {};

TEST_F(AnimationTest, ChangesApplyAtOnceAndCompletionWaitsForTheDuration) {
    auto v = std::make_shared<View>(Rect{0, 0, 10, 10});
    std::vector<bool> done;
    View::animate(
        0.25, [&] { v->setAlpha(0); }, [&](bool finished) { done.push_back(finished); });
    EXPECT_EQ(v->alpha(), 0);
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(View::runningAnimationCount(), 1);
    // At 0.24 of 0.25 seconds nothing has completed; the last 0.01 completes with finished true.
    advance(0.24);
    EXPECT_TRUE(done.empty());
    advance(0.01);
    EXPECT_EQ(done, (std::vector<bool>{true}));
    EXPECT_EQ(View::runningAnimationCount(), 0);

    // Zero duration still completes later, never inside the call.
    done.clear();
    View::animate(
        0, [] {}, [&](bool f) { done.push_back(f); });
    EXPECT_TRUE(done.empty());
    pump();
    EXPECT_EQ(done.size(), 1u);
}

TEST_F(AnimationTest, DelayAndChainedAnimationsAddUp) {
    auto v = std::make_shared<View>(Rect{0, 0, 10, 10});
    std::vector<std::string> steps;
    // Delay 0.2 plus duration 0.3: "moved" comes at 0.5, checked at 0.49 and 0.50.
    View::animate(
        0.3, 0.2, AnimationOptionCurveEaseOut,
        [&] {
            v->setFrame({0, 100, 10, 10});
        },
        [&](bool) {
            steps.push_back("moved");
            // Started from the completion, so its own 0.5 seconds count from there; the alpha
            // still changes at once.
            View::animate(
                0.5, [&] { v->setAlpha(0.5); }, [&](bool) { steps.push_back("faded"); });
        });
    EXPECT_EQ(v->frame().origin.y, 100);
    advance(0.49);
    EXPECT_TRUE(steps.empty());
    advance(0.01);
    EXPECT_EQ(steps, (std::vector<std::string>{"moved"}));
    EXPECT_EQ(v->alpha(), 0.5);
    advance(0.49);
    EXPECT_EQ(steps.size(), 1u);
    advance(0.01);
    EXPECT_EQ(steps, (std::vector<std::string>{"moved", "faded"}));
}
