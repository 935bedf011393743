/*
 * Tests the two-column drop-down picker against an owner that supplies a two-level tree of titles
 * and icon names and records every pick. The picker picks one or two columns from its width, lists
 * top-level rows on the left and the selected row's children on the right, stores selections
 * without reloading anything itself, and animates when shown. makePicker adds a picker to the
 * window, pumps one layout pass and only then calls reloadData; the last test loads a picker from
 * a layout resource instead.
 */
#include "platform/foundation/Log.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/Window.h"
#include "shell/TTPickerView.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;

namespace {

// An owner with a two-level tree; records what the user picked.
class TreeOwner : public TTPickerViewDelegate {
  public:
    // One top-level row holds its title, its children's titles and an optional icon name; the
    // tests expect an empty name to draw no icon, just like a missing one.
    struct Entry {
        std::string title;
        std::vector<std::string> children;
        std::optional<std::string> icon;
    };
    std::vector<Entry> tree;
    // Each pick is added as "top N" or "levels N,M", so tests can compare the full order of picks.
    std::vector<std::string> picks;

    int32_t numberOfRowsInTopLevel(TTPickerView&) override { return static_cast<int32_t>(tree.size()); }
    int32_t numberOfRowsByTopLevel(TTPickerView&, int32_t top) override {
        return static_cast<int32_t>(tree.at(static_cast<size_t>(top)).children.size());
    }
    std::optional<std::string> titleForTopLevel(TTPickerView&, int32_t top) override {
        return tree.at(static_cast<size_t>(top)).title;
    }
    std::optional<std::string> titleForIndexPath(TTPickerView&, const TTIndexPath& path) override {
        // at() throws for an index the tree lacks, so any request outside the tree fails the test.
        return tree.at(static_cast<size_t>(path.topLevel)).children.at(static_cast<size_t>(path.secondLevel));
    }
    std::optional<std::string> iconNameForTopLevel(TTPickerView&, int32_t top) override {
        return tree.at(static_cast<size_t>(top)).icon;
    }
    void didSelectTopLevel(TTPickerView&, int32_t top) override {
        picks.push_back("top " + std::to_string(top));
    }
    void didSelectLevelsAtIndexPath(TTPickerView&, const TTIndexPath& path) override {
        picks.push_back("levels " + std::to_string(path.topLevel) + "," + std::to_string(path.secondLevel));
    }
};

// Answers only the required questions.
class PlainOwner : public TTPickerViewDelegate {
  public:
    // Always two top rows with no children, and no icon or pick callbacks, so the picker must cope
    // without them.
    int32_t numberOfRowsInTopLevel(TTPickerView&) override { return 2; }
    int32_t numberOfRowsByTopLevel(TTPickerView&, int32_t) override { return 0; }
    std::optional<std::string> titleForTopLevel(TTPickerView&, int32_t top) override {
        return top == 0 ? "默认排序" : "按距离";
    }
    std::optional<std::string> titleForIndexPath(TTPickerView&, const TTIndexPath&) override {
        return std::nullopt;
    }
};

// Collects the text of each visible cell in the order visibleCells returns; rows not scrolled into
// view are left out.
std::vector<std::string> columnTexts(TableView& column) {
    std::vector<std::string> texts;
    for (const auto& cell : column.visibleCells()) texts.push_back(cell->textLabel()->text());
    return texts;
}

class TTPickerViewTest : public QuorviTest {
  protected:
    void SetUp() override {
        QuorviTest::SetUp();
        window = std::make_shared<Window>();
        window->makeKeyAndVisible();
        owner = std::make_shared<TreeOwner>();
        owner->tree = {
            {"全部地区", {}, std::nullopt},
            {"金水区", {"全部商圈", "花园路", "经三路"}, std::string("ic_category_food")},
            {"二七区", {"全部商圈", "德化街"}, std::string("")},
        };
    }
    std::shared_ptr<TTPickerView> makePicker(double width) {
        auto picker = std::make_shared<TTPickerView>(Rect{0, 87, width, 265});
        picker->setMDelegate(owner);
        window->addSubview(picker);
        pump();  // the first layout pass
        // reloadData comes after the layout pass, so the columns already have their frames when
        // the rows load.
        picker->reloadData();
        return picker;
    }

    std::shared_ptr<Window> window;
    std::shared_ptr<TreeOwner> owner;
};

TEST_F(TTPickerViewTest, WidthDecidesTheColumns) {
    auto wide = makePicker(320);
    // At 320 points two columns fit; the cut-off lies between 130, which gives one, and 131, which
    // gives two, as checked at the end.
    EXPECT_EQ(wide->levelCount(), 2);
    ASSERT_TRUE(wide->secondLevelTableView());
    EXPECT_EQ(wide->topLevelTableView()->frame(), (Rect{1, 6, 129, 263}));
    // The columns share the width less one point at each edge: the right one starts at 1 + 129 =
    // 130 and ends at 130 + 189 = 319.
    EXPECT_EQ(wide->secondLevelTableView()->frame(), (Rect{130, 6, 189, 263}));
    EXPECT_EQ(wide->contentView()->frame(), (Rect{0, -5, 320, 267}));
    EXPECT_EQ(wide->backgroundView()->frame(), (Rect{0, -7, 320, 267}));
    EXPECT_TRUE(wide->backgroundView()->image()->isResizable());

    wide->setLevelCount(1);
    // One column spans the full 320, and the second table is hidden rather than removed, so it can
    // come back.
    EXPECT_EQ(wide->topLevelTableView()->frame(), (Rect{0, 6, 320, 253}));
    EXPECT_TRUE(wide->secondLevelTableView()->isHidden());
    wide->setLevelCount(2);
    EXPECT_EQ(wide->topLevelTableView()->frame(), (Rect{1, 6, 129, 253}));
    EXPECT_FALSE(wide->secondLevelTableView()->isHidden());

    auto narrow = makePicker(130);
    EXPECT_EQ(narrow->levelCount(), 1);
    // A picker that starts with one column never makes the second table, and asking for two later
    // does not make it either.
    EXPECT_FALSE(narrow->secondLevelTableView());
    narrow->setLevelCount(2);
    EXPECT_EQ(narrow->levelCount(), 2);
    EXPECT_EQ(narrow->topLevelTableView()->frame(), (Rect{1, 6, 128, 253}));
    EXPECT_FALSE(narrow->secondLevelTableView());
    narrow->setSelectedSecondIndex(1);  // nothing to address
    // With no second table, setting its index is ignored and the index stays 0.
    EXPECT_EQ(narrow->selectedSecondIndex(), 0);

    EXPECT_EQ(makePicker(131)->levelCount(), 2);
}

TEST_F(TTPickerViewTest, AnIllegalLevelCountIsRefusedWithAConsoleLine) {
    auto picker = makePicker(320);
    Log::Capture log;
    picker->setLevelCount(3);
    // Only 1 and 2 are accepted; 3 leaves the count at 2 and writes a log line.
    EXPECT_EQ(picker->levelCount(), 2);
    EXPECT_TRUE(log.contains("Illegal level count"));
}

TEST_F(TTPickerViewTest, RowsShowTheOwnersTitlesAndIcons) {
    auto picker = makePicker(320);
    auto& left = *picker->topLevelTableView();
    EXPECT_EQ(columnTexts(left), (std::vector<std::string>{"全部地区", "金水区", "二七区"}));
    EXPECT_EQ(left.rectForRowAtIndexPath({0, 1}).height(), TTPickerView::kRowHeight);
    auto withIcon = left.cellForRowAtIndexPath({0, 1});
    EXPECT_EQ(withIcon->reuseIdentifier(), "TopLevelCell");
    // Top-level cells have their own reuse identifier and text colour.
    EXPECT_EQ(withIcon->textLabel()->textColor(), Color::rgb255(104, 86, 69));
    ASSERT_TRUE(withIcon->imageView()->image());
    EXPECT_EQ(withIcon->imageView()->image()->name(), "ic_category_food");
    EXPECT_FALSE(left.cellForRowAtIndexPath({0, 0})->imageView()->image());  // none
    EXPECT_FALSE(left.cellForRowAtIndexPath({0, 2})->imageView()->image());  // empty name

    // The right column lists the children of the selected top row (0 at first: none).
    EXPECT_TRUE(columnTexts(*picker->secondLevelTableView()).empty());
    picker->setSelectedTopIndex(1);
    // Selecting a top row from code does not refill the right column; reloadSecondLevelData does.
    picker->reloadSecondLevelData();
    EXPECT_EQ(columnTexts(*picker->secondLevelTableView()),
              (std::vector<std::string>{"全部商圈", "花园路", "经三路"}));
    EXPECT_EQ(picker->secondLevelTableView()->cellForRowAtIndexPath({0, 1})->reuseIdentifier(),
              "SecondLevelCell");
    // The selection also shows as the selected row of the left table.
    EXPECT_EQ(left.indexPathForSelectedRow(), (IndexPath{0, 1}));
    picker->setSelectedTopIndex(-1);
    // A negative index is ignored, and the previous selection stays.
    EXPECT_EQ(picker->selectedTopIndex(), 1);

    // One column: the same left table, plain centred rows, no icons.
    picker->setLevelCount(1);
    picker->reloadData();
    auto plain = left.cellForRowAtIndexPath({0, 1});
    // In one-column mode the left table uses the second-level cell style: centred text and no
    // icons.
    EXPECT_EQ(plain->reuseIdentifier(), "SecondLevelCell");
    EXPECT_EQ(plain->textLabel()->textAlignment(), TextAlignment::Center);
    EXPECT_FALSE(plain->imageView()->image());
    EXPECT_TRUE(columnTexts(*picker->secondLevelTableView()).empty());

    auto plainOwner = std::make_shared<PlainOwner>();
    picker->setMDelegate(plainOwner);
    picker->setLevelCount(2);
    picker->reloadData();
    EXPECT_FALSE(left.cellForRowAtIndexPath({0, 1})->imageView()->image());
    EXPECT_TRUE(left.tapRowAtIndexPath({0, 1}));  // no pick notifications answered: nothing happens
    EXPECT_EQ(picker->selectedTopIndex(), 1);
}

TEST_F(TTPickerViewTest, PicksAreRecordedAndToldButChangeNothingElse) {
    auto picker = makePicker(320);
    ASSERT_TRUE(picker->topLevelTableView()->tapRowAtIndexPath({0, 1}));
    // A tap is passed to didSelectTopLevel and also kept as the selection.
    EXPECT_EQ(owner->picks, std::vector<std::string>{"top 1"});
    EXPECT_EQ(picker->selectedTopIndex(), 1);
    EXPECT_TRUE(columnTexts(*picker->secondLevelTableView()).empty());  // until the owner reloads it
    picker->reloadSecondLevelData();
    ASSERT_TRUE(picker->secondLevelTableView()->tapRowAtIndexPath({0, 2}));
    // The second-level index follows the tap, while the top index stays 1.
    EXPECT_EQ(picker->selectedSecondIndex(), 2);

    // Redrawing the right column's rows does not change which top row its picks report.
    picker->secondLevelTableView()->reloadData();
    picker->secondLevelTableView()->dragTo({0, 30});
    ASSERT_TRUE(picker->secondLevelTableView()->tapRowAtIndexPath({0, 1}));
    // Both later picks pair their row with top row 1, the row selected when the column was filled.
    EXPECT_EQ(owner->picks, (std::vector<std::string>{"top 1", "levels 1,2", "levels 1,1"}));
    // Picking does not hide the picker.
    EXPECT_FALSE(picker->isHidden());

    // Another top row drops the second-level row chosen under the old one.
    ASSERT_TRUE(picker->topLevelTableView()->tapRowAtIndexPath({0, 2}));
    // A different top row resets the second-level selection to 0.
    EXPECT_EQ(picker->selectedSecondIndex(), 0);
    ASSERT_TRUE(picker->topLevelTableView()->tapRowAtIndexPath({0, 2}));
    // Tapping the selected top row again keeps it selected.
    EXPECT_EQ(picker->selectedTopIndex(), 2);
}

TEST_F(TTPickerViewTest, OpeningDropsTheMenuFromItsTopEdge) {
    auto picker = makePicker(320);
    picker->setHidden(true);
    EXPECT_TRUE(picker->isHidden());
    picker->setHidden(false);
    EXPECT_FALSE(picker->isHidden());
    // Showing starts at 105% height, dips to 95% at 0.15 s and settles at identity by 0.25 s.
    EXPECT_EQ(picker->transform(), Transform::scale(1, 1.05));
    EXPECT_EQ(picker->frame().origin.y, 87);  // hangs from the filter bar
    advance(0.15);
    EXPECT_EQ(picker->transform(), Transform::scale(1, 0.95));
    advance(0.1);
    EXPECT_EQ(picker->transform(), Transform::identity());
    advance(0.1);
    EXPECT_EQ(picker->transform(), Transform::identity());
    // Once settled, the frame is the one the picker was made with.
    EXPECT_EQ(picker->frame(), (Rect{0, 87, 320, 265}));
    picker->setHidden(true);  // at once
    EXPECT_TRUE(picker->isHidden());
}

class LayoutPickerOwner : public View, public LayoutOwner {
    PLATFORM_CLASS(LayoutPickerOwner)

  public:
    // Binds the layout's pickerView outlet to the field below.
    static void bindings(LayoutBindings& b) { b.outlet("pickerView", &LayoutPickerOwner::pickerView); }
    std::shared_ptr<TTPickerView> pickerView;
};

// Builds the owner view with a 120-point-wide picker and hooks the picker to the outlet.
PLATFORM_LAYOUT(void, "LayoutPickerOwner", b) {
    auto owner = b.top(std::make_shared<LayoutPickerOwner>());
    auto picker = std::make_shared<TTPickerView>();
    picker->setFrame({0, 40, 120, 200});
    owner->addSubview(picker);
    b.outlet(owner, "pickerView", picker);
}

TEST_F(TTPickerViewTest, APickerFromALayoutBuildsItsPartsOnce) {
    auto owner = LayoutResource::loadFirst<LayoutPickerOwner>("LayoutPickerOwner");
    ASSERT_TRUE(owner && owner->pickerView);
    auto picker = owner->pickerView;
    ASSERT_TRUE(picker->topLevelTableView());
    // At 120 points wide the picker starts with one column.
    EXPECT_EQ(picker->levelCount(), 1);
    EXPECT_EQ(picker->frame(), (Rect{0, 40, 120, 200}));
    // A second awakeFromNib must not add another background or content view.
    picker->awakeFromNib();
    EXPECT_EQ(picker->subviews().size(), 2u);  // background and content view
}

}  // namespace
