/*
 * Drives the shared Analytics kit through a start, labelled and attributed events, and page views.
 * It checks what the kit keeps: an ordered list of records, each with its attributes, optional
 * label and time, and a list of the page names still open.
 */
#include <vector>

#include "platform/kits/Analytics.h"
#include "support/QuorviTest.h"

using namespace platform;

class AnalyticsTest : public QuorviTest {
  protected:
    Analytics& kit = Analytics::shared();
};

TEST_F(AnalyticsTest, RecordsStartEventsAndPagesInOrderWithTheirTime) {
    kit.startWithAppkey("key", 1, "203");
    advance(2);
    kit.event("PushOpen", std::string("coupon"));
    kit.event("Share", Json{{"platform", "chat"}});
    kit.event("Scan");

    // There are four records: the start call comes first, then the three events in the order they
    // were called.
    ASSERT_EQ(kit.records().size(), 4u);
    EXPECT_EQ(kit.records()[0].attributes, (Json{{"reportPolicy", 1}, {"channelId", "203"}}));
    auto pushes = kit.events("PushOpen");
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0].label, "coupon");
    // The event time equals the two units advanced after the start.
    EXPECT_EQ(pushes[0].time, 2);
    EXPECT_EQ(kit.events("Share")[0].attributes["platform"], "chat");
    EXPECT_FALSE(kit.events("Scan")[0].label);
}

TEST_F(AnalyticsTest, AnEndClosesTheLatestOpenPageOfItsName) {
    kit.beginLogPageView("HomeViewController");
    kit.beginLogPageView("SearchViewController");
    kit.beginLogPageView("HomeViewController");
    // This end closes the newest Home entry, opened on the line above, so the first Home and
    // Search stay open.
    kit.endLogPageView("HomeViewController");
    // An end for a name with no open page changes nothing.
    kit.endLogPageView("MissingViewController");
    EXPECT_EQ(kit.openPages(), (std::vector<std::string>{"HomeViewController", "SearchViewController"}));
}
