/*
 * Tests the pull-to-refresh header of a table. Owner plays the list screen: it forwards scroll and
 * end-of-drag events to the header and answers its questions about loading and the last-updated
 * time. Letting go after a pull of 65 points or more triggers a refresh and holds a 60-point gap
 * at the top while loading. refreshScrollViewDataSourceDidFinishedLoading closes that gap. The
 * status label shows pull, release and loading texts the app may replace, and formatted dates come
 * out the same whatever zone the process is set to.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/kits/RefreshHeaderView.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "support/ProcessZone.h"
#include "support/QuorviTest.h"

using namespace platform;

namespace {

// 2014-03-05 09:07:09 in Asia/Shanghai.
constexpr double kUpdated = 1393981629;

// A list screen's part in the pull: it owns the table and the header and forwards the scrolling.
class Owner : public TableViewDataSource, public TableViewDelegate, public RefreshHeaderViewDelegate {
  public:
    std::shared_ptr<TableView> table;
    std::shared_ptr<RefreshHeaderView> header;
    bool loading = false;
    int refreshes = 0;
    std::vector<std::string> statusSeen;  // the header's text after each did-scroll while dragging

    int numberOfRowsInSection(TableView&, int) override { return 5; }
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& t, const IndexPath&) override {
        auto cell = t.dequeueReusableCellWithIdentifier("Row");
        return cell ? cell : std::make_shared<TableViewCell>(TableViewCellStyle::Default, "Row");
    }
    // The header is told first, so the text recorded is the one this scroll produced.
    void scrollViewDidScroll(ScrollView& s) override {
        header->refreshScrollViewDidScroll(s);
        if (s.isDragging()) statusSeen.push_back(header->statusLabel()->text());
    }
    void scrollViewDidEndDragging(ScrollView& s, bool) override {
        header->refreshScrollViewDidEndDragging(s);
    }

    void refreshHeaderDidTriggerRefresh(RefreshHeaderView&) override {
        ++refreshes;
        // From here on refreshHeaderDataSourceIsLoading reports busy, which makes the header
        // ignore further pulls.
        loading = true;
    }
    bool refreshHeaderDataSourceIsLoading(RefreshHeaderView&) override { return loading; }
    std::optional<double> refreshHeaderDataSourceLastUpdated(RefreshHeaderView&) override { return kUpdated; }
};

class RefreshHeaderViewTest : public QuorviTest {
  protected:
    void SetUp() override {
        QuorviTest::SetUp();
        build();
    }

    // Replaces the owner, table and header, so a test case can call it again for a fresh start.
    void build() {
        owner = std::make_shared<Owner>();
        owner->table = std::make_shared<TableView>(Rect{0, 0, 320, 440});
        owner->table->setDataSource(owner);
        owner->table->setDelegate(owner);
        Rect b = owner->table->bounds();
        // The header sits just above the content and is as tall as the table, so pulling the table
        // down reveals it.
        owner->header = std::make_shared<RefreshHeaderView>(Rect{0, -b.height(), 320, b.height()});
        owner->header->setDelegate(owner);
        owner->table->addSubview(owner->header);
        // Reads kUpdated from the delegate into the last-updated label.
        owner->header->refreshLastUpdatedDate();
    }

    // A finger on the table moving down by each pull in turn, then lifting.
    void finger(const std::vector<double>& pulls) {
        auto at = [](double pull) {
            // A touch pull points below y 200, where the finger begins.
            return Touches{Touch{{100, 200 + pull}, {100, 200}, TouchPhase::Moved}};
        };
        table().touchesBegan(at(0));
        for (double pull : pulls) table().touchesMoved(at(pull));
        // The finger lifts where the last pull left it, so pulls must not be empty.
        table().touchesEnded(at(pulls.back()));
    }

    RefreshHeaderView& header() { return *owner->header; }
    TableView& table() { return *owner->table; }

    std::shared_ptr<Owner> owner;
};

TEST_F(RefreshHeaderViewTest, LettingGoAt65PointsStartsARefreshAndKeepsTheGap) {
    struct Case {
        double pull;
        std::string textAtFullPull;
        bool refreshes;
        double restY;
    };
    // The status text flips to the release text only beyond 65 points, yet letting go at exactly
    // 65 already refreshes. After a refresh the table rests at -60 with a 60-point top inset.
    const Case cases[] = {
        {64, "下拉开始刷新", false, 0},
        {65, "下拉开始刷新", true, -60},  // armed only past 65, but 65 is enough to let go
        {66, "松开即可开始刷新", true, -60},
        {150, "松开即可开始刷新", true, -60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pull);
        // Each case starts from a fresh owner, table and header.
        build();
        table().dragTo({0, -c.pull}, 3);
        ASSERT_FALSE(owner->statusSeen.empty());
        EXPECT_EQ(owner->statusSeen.back(), c.textAtFullPull);
        EXPECT_EQ(owner->refreshes, c.refreshes ? 1 : 0);
        EXPECT_EQ(table().contentOffset().y, c.restY);
        EXPECT_EQ(table().contentInset().top, c.refreshes ? 60 : 0);
        EXPECT_EQ(header().state(), c.refreshes ? RefreshState::Loading : RefreshState::Normal);
        EXPECT_EQ(header().statusLabel()->text(), c.refreshes ? "正在加载..." : "下拉开始刷新");
        EXPECT_EQ(header().activityView()->isAnimating(), c.refreshes);
    }
}

TEST_F(RefreshHeaderViewTest, PullingBackAboveTheLineDisarmsAndALoadingListIgnoresPulls) {
    // The finger goes back up before letting go.
    finger({50, 100, 30});
    // Going to 50, on to 100 and back to 30 arms and then disarms the header, so letting go at 30
    // starts nothing.
    EXPECT_EQ(owner->statusSeen,
              (std::vector<std::string>{"下拉开始刷新", "松开即可开始刷新", "下拉开始刷新"}));
    EXPECT_EQ(owner->refreshes, 0);
    EXPECT_EQ(table().contentOffset().y, 0);

    // While the data source reports loading, pulls change neither the text nor the inset.
    owner->loading = true;  // a page is loading already (say, "load more")
    owner->statusSeen.clear();
    table().dragTo({0, -120}, 3);
    EXPECT_EQ(owner->statusSeen, (std::vector<std::string>{"下拉开始刷新", "下拉开始刷新", "下拉开始刷新"}));
    EXPECT_EQ(owner->refreshes, 0);
    EXPECT_EQ(table().contentInset().top, 0);
    EXPECT_EQ(table().contentOffset().y, 0);
}

TEST_F(RefreshHeaderViewTest, WhileLoadingTheGapFollowsTheRowsAndFinishingClosesItAndShowsTheDate) {
    EXPECT_EQ(header().lastUpdatedLabel()->text(), "最后更新于2014-03-05 09:07");
    table().dragTo({0, -80});
    ASSERT_EQ(owner->refreshes, 1);
    // The refresh starts the one animation that opens the gap, and it is over after kOpenDuration.
    EXPECT_EQ(View::runningAnimationCount(), 1);
    advance(RefreshHeaderView::kOpenDuration);
    EXPECT_EQ(View::runningAnimationCount(), 0);

    // Scrolled into the rows the gap shrinks, back at the top it is 60 again at most.
    table().setContentOffset({0, -20});
    // While loading, the inset follows the offset clamped to 0..60: an offset of -20 gives 20 and
    // -90 gives 60.
    EXPECT_EQ(table().contentInset().top, 20);
    table().setContentOffset({0, -90});
    EXPECT_EQ(table().contentInset().top, 60);
    table().setContentOffset({0, -60});

    // %@ in the format stands for the formatted date.
    header().setLastUpdatedFormat("更新于%@");
    header().refreshScrollViewDataSourceDidFinishedLoading(table());
    owner->loading = false;
    EXPECT_EQ(header().state(), RefreshState::Normal);
    EXPECT_EQ(header().statusLabel()->text(), "下拉开始刷新");
    EXPECT_FALSE(header().activityView()->isAnimating());
    EXPECT_EQ(table().contentInset().top, 0);
    EXPECT_EQ(table().contentOffset().y, 0);
    // Finishing closes the gap, resets the status and rewrites the last-updated label in the new
    // format.
    EXPECT_EQ(header().lastUpdatedLabel()->text(), "更新于2014-03-05 09:07");

    // The app's own texts.
    header().setPullText("pull");
    header().setReleaseText("release");
    header().setLoadingText("loading");
    // In the normal state a new pull text shows at once.
    EXPECT_EQ(header().statusLabel()->text(), "pull");
    owner->statusSeen.clear();
    // In a single step to 70, the only drag-time text is the release text, and letting go shows
    // the loading text.
    table().dragTo({0, -70}, 1);
    EXPECT_EQ(owner->statusSeen, (std::vector<std::string>{"release"}));
    EXPECT_EQ(header().statusLabel()->text(), "loading");
}

TEST_F(RefreshHeaderViewTest, DatesAreFormattedInThePhonesTimeZoneWhateverZoneTheMachineIsIn) {
    struct Case {
        const char* pattern;
        const char* expected;
    };
    // Single-letter fields are unpadded, while yy keeps two digits.
    const Case cases[] = {
        {"yyyy-MM-dd HH:mm", "2014-03-05 09:07"},
        {"yy/M/d H:m:ss", "14/3/5 9:7:09"},
        {"MM月dd日", "03月05日"},
    };
    // Etc/GMT+12 is twelve hours behind UTC, so there the instant falls on a different day than in
    // Shanghai, yet the text must not change.
    for (const char* zone : {"Asia/Shanghai", "UTC", "Etc/GMT+12"}) {
        SCOPED_TRACE(zone);
        setProcessZone(zone);
        for (const auto& c : cases) EXPECT_EQ(RefreshHeaderView::formatDate(kUpdated, c.pattern), c.expected);
    }
}

}  // namespace
