/*
 * Checks that a callout built from a frame keeps that frame, starts with no bubble and no custom
 * view, and holds an assigned bubble only as a field: assigning it adds no subview, so it does not
 * show the bubble.
 */
#include <gtest/gtest.h>

#include "aroundme/MyPaopaoView.h"
#include "aroundme/TTBubbleView.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;

namespace {

class MyPaopaoViewTest : public QuorviTest {};

TEST_F(MyPaopaoViewTest, ACalloutMadeWithAFrameHoldsItsBubbleWithoutShowingIt) {
    auto callout = std::make_shared<MyPaopaoView>(Rect{10, 20, 220, 140});
    EXPECT_EQ(callout->frame(), (Rect{10, 20, 220, 140}));
    EXPECT_FALSE(callout->bubble);
    EXPECT_FALSE(callout->customView());

    auto bubble = TTBubbleView::make(Rect{0, 0, 220, 140});
    callout->bubble = bubble;
    EXPECT_EQ(callout->bubble, bubble);
    EXPECT_TRUE(callout->subviews().empty());
    EXPECT_EQ(callout->className(), "MyPaopaoView");
}

}  // namespace
