/*
 * Drives the switch, segmented control, page control, activity indicator and picker view through a
 * visible 320x568 window and checks their values afterwards. Each test adds its control to the
 * fixture's window so that window taps reach it. It counts ValueChanged events through
 * valueChanges and count. The rule checked again and again is that user input through the window
 * reports a change, while setters called from code change the value silently. Out-of-range values
 * are clamped or ignored rather than stored.
 */
#include <gtest/gtest.h>

#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Switch.h"
#include "platform/ui/Window.h"
#include "support/QuorviTest.h"

using namespace platform;

class ControlsTest : public QuorviTest {
  protected:
    // Every test sends its taps through this window, so the window is shown before any test body
    // runs.
    void SetUp() override {
        QuorviTest::SetUp();
        window = std::make_shared<Window>(Rect{0, 0, 320, 568});
        window->makeKeyAndVisible();
    }
    // Attaches a ValueChanged action that bumps a new counter and returns that counter's index in
    // counters; the first call in a test returns 0, the next 1. The action's lambda and the vector
    // each hold a share of the counter, so the count stays readable for as long as the fixture
    // lives.
    int valueChanges(Control& c) {
        auto count = std::make_shared<int>(0);
        counters.push_back(count);
        c.addAction([count](Control&) { ++*count; }, ControlEvents::ValueChanged);
        return static_cast<int>(counters.size()) - 1;
    }
    // There is no bounds check: id must come from valueChanges in the same test.
    int count(int id) const { return *counters[id]; }
    std::shared_ptr<Window> window;
    std::vector<std::shared_ptr<int>> counters;
};

TEST_F(ControlsTest, SwitchFlipsOnTapButNotFromCode) {
    // The frame asks for 200x200, but the test expects the switch to take its fixed kSize; the tap
    // at (20,20) still lands inside it because its origin is (10,10).
    auto s = std::make_shared<Switch>(Rect{10, 10, 200, 200});
    EXPECT_EQ(s->frame().size, Switch::kSize);
    window->addSubview(s);
    int changes = valueChanges(*s);
    // Turning the switch on from code fires nothing; the tap then flips it from on back to off and
    // fires exactly once.
    s->setOn(true);
    EXPECT_EQ(count(changes), 0);
    window->tap({20, 20});
    EXPECT_FALSE(s->isOn());
    EXPECT_EQ(count(changes), 1);
}

TEST_F(ControlsTest, SegmentedControlSelectsTheTappedSegment) {
    // With three titles across 300 points, x 250 lies in the last third and x 150 in the middle
    // one.
    auto seg = std::make_shared<SegmentedControl>(std::vector<std::string>{"全部", "未消费", "已消费"});
    seg->setFrame({0, 0, 300, 30});
    window->addSubview(seg);
    int changes = valueChanges(*seg);
    EXPECT_EQ(seg->selectedSegmentIndex(), SegmentedControl::kNoSegment);
    // The control starts with no selection; selecting from code is silent.
    seg->setSelectedSegmentIndex(0);
    EXPECT_EQ(count(changes), 0);

    window->tap({250, 15});
    EXPECT_EQ(seg->selectedSegmentIndex(), 2);
    window->tap({250, 15});  // the same segment again: nothing new
    EXPECT_EQ(count(changes), 1);
    // Disabling segment 1 makes a tap on it do nothing, so the selection stays at 2.
    seg->setEnabled(false, 1);
    window->tap({150, 15});
    EXPECT_EQ(seg->selectedSegmentIndex(), 2);

    // Removing segment 0 shifts the later indices down by one: the selected index 2 becomes 1, and
    // index 1 now holds what was the third title.
    seg->removeSegment(0);
    EXPECT_EQ(seg->selectedSegmentIndex(), 1) << "the selection follows its segment";
    EXPECT_EQ(seg->titleForSegment(1), "已消费");
    // An index past the end clears the selection to kNoSegment instead of clamping it to the last
    // segment.
    seg->setSelectedSegmentIndex(7);
    EXPECT_EQ(seg->selectedSegmentIndex(), SegmentedControl::kNoSegment);
}

TEST_F(ControlsTest, PageControlClampsAndStepsByHalves) {
    auto pc = std::make_shared<PageControl>(Rect{0, 0, 320, 37});
    window->addSubview(pc);
    int changes = valueChanges(*pc);
    // Pages must exist before a current page can be set; setCurrentPage then clamps into 0..2, so
    // 5 gives 2 and -1 gives 0.
    pc->setNumberOfPages(3);
    pc->setCurrentPage(5);
    EXPECT_EQ(pc->currentPage(), 2);
    pc->setCurrentPage(-1);
    EXPECT_EQ(pc->currentPage(), 0);

    window->tap({10, 10});  // left half on the first page: stays
    EXPECT_EQ(count(changes), 0);
    // A tap in the right half steps forward one page, from 0 to 1, and reports one change.
    window->tap({300, 10});
    EXPECT_EQ(pc->currentPage(), 1);
    EXPECT_EQ(count(changes), 1);

    // Shrinking the count to one page pulls the current page back into range, from 1 to 0.
    pc->setNumberOfPages(1);
    EXPECT_EQ(pc->currentPage(), 0);
    // Dots show by default even for a single page, and only hidesForSinglePage turns them off.
    EXPECT_TRUE(pc->showsDots());
    pc->setHidesForSinglePage(true);
    EXPECT_FALSE(pc->showsDots());
    // For 3 pages the expected width is 3*7 + 2*9 = 39, so it grows with the page count.
    EXPECT_EQ(pc->sizeForNumberOfPages(3).width, 3 * 7 + 2 * 9);
}

TEST_F(ControlsTest, ActivityIndicatorHidesWhenStopped) {
    // The WhiteLarge style fixes the frame at 37x37, and a new indicator starts hidden because it
    // is not animating.
    ActivityIndicator spinner(ActivityIndicatorStyle::WhiteLarge);
    EXPECT_EQ(spinner.frame().size, (Size{37, 37}));
    EXPECT_TRUE(spinner.isHidden());
    spinner.startAnimating();
    EXPECT_FALSE(spinner.isHidden());
    // With hidesWhenStopped off, stopping leaves the indicator visible but no longer animating.
    spinner.setHidesWhenStopped(false);
    spinner.stopAnimating();
    EXPECT_FALSE(spinner.isHidden());
    EXPECT_FALSE(spinner.isAnimating());
}

namespace {
// Provinces and their cities, as an address form's picker shows them.
class AreaSource : public PickerViewDataSource, public PickerViewDelegate {
  public:
    // Two provinces, the first with three cities and the second with one; component 1 always lists
    // the cities of the province at index province.
    std::vector<std::pair<std::string, std::vector<std::string>>> areas{{"广东", {"广州", "深圳", "珠海"}},
                                                                        {"福建", {"福州"}}};
    // Only didSelectRow on component 0 changes this, so the city wheel follows user picks and not
    // selectRow calls from code.
    int province = 0;
    int numberOfComponentsInPickerView(PickerView&) override { return 2; }
    int numberOfRowsInComponent(PickerView&, int c) override {
        return c == 0 ? static_cast<int>(areas.size()) : static_cast<int>(areas[province].second.size());
    }
    std::string titleForRow(PickerView&, int row, int c) override {
        // There are no bounds checks; the row must be valid for the component and the current
        // province.
        return c == 0 ? areas[row].first : areas[province].second[row];
    }
    // Logs the component of every reported pick. A pick in component 0 switches the province and
    // reloads component 1, so the picker asks again for the city rows.
    void didSelectRow(PickerView& p, int row, int c) override {
        log.push_back(c);
        if (c == 0) {
            province = row;
            p.reloadComponent(1);
        }
    }
    std::vector<int> log;
};
}  // namespace

TEST_F(ControlsTest, PickerSelectionAndReload) {
    auto picker = std::make_shared<PickerView>();
    auto source = std::make_shared<AreaSource>();
    // The test expects the picker not to keep the source alive: after source.reset() below, the
    // picker reports no components.
    picker->setDataSource(source);
    picker->setDelegate(source);
    // Component 1 starts with the first province's three cities.
    EXPECT_EQ(picker->numberOfRowsInComponent(1), 3);

    // The argument order is row, then component.
    picker->selectRow(2, 1);
    EXPECT_EQ(picker->selectedRowInComponent(1), 2);
    EXPECT_TRUE(source->log.empty()) << "selection from code is not reported";
    // Row 9 is out of range for three rows, so the call is ignored and the selection stays at 2.
    picker->selectRow(9, 1);
    EXPECT_EQ(picker->selectedRowInComponent(1), 2);

    // The user turns the province wheel: the city wheel reloads and its row is kept in range.
    EXPECT_TRUE(picker->pickRow(1, 0));
    // A user pick goes to the delegate, so the log gets component 0.
    EXPECT_EQ(source->log, (std::vector<int>{0}));
    EXPECT_EQ(picker->numberOfRowsInComponent(1), 1);
    // After the reload the city wheel has one row, and its old selection of 2 is pulled into range
    // at 0.
    EXPECT_EQ(picker->selectedRowInComponent(1), 0);
    EXPECT_EQ(picker->titleForRow(0, 1), "福州");
    // Row 1 does not exist in a one-row component, so pickRow returns false and reports nothing.
    EXPECT_FALSE(picker->pickRow(1, 1));
    // An unknown component gives -1 rather than failing.
    EXPECT_EQ(picker->selectedRowInComponent(5), -1);

    // A gone data source leaves an empty picker, not a crash.
    source.reset();
    // Reloading with the source gone leaves no components, and any title asked for comes back
    // empty.
    picker->reloadAllComponents();
    EXPECT_EQ(picker->numberOfComponents(), 0);
    EXPECT_EQ(picker->titleForRow(0, 0), "");
}
