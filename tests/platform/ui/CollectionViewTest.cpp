/*
 * Checks the flow layout's item and header frames and content size, cell creation and reuse while
 * scrolling, and selection. Items serves as both data source and delegate, so each case sets
 * counts, sizes, insets and headers on it before reloadData. Tile counts live instances, letting a
 * test see that only visible items get cells. build recreates layout, collection and items, and
 * the layout cases call it again so each starts fresh.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/foundation/Log.h"
#include "platform/ui/CollectionView.h"
#include "support/QuorviTest.h"

using namespace platform;

namespace {

// Fields steer the answers: counts per section, sizes and inset override the layout's,
// unselectable refuses selection, and identifier picks the reuse kind.
class Items : public CollectionViewDataSource, public CollectionViewDelegate {
  public:
    std::vector<int> counts{10};
    std::map<IndexPath, Size> sizes;
    std::optional<EdgeInsets> inset;
    std::set<IndexPath> unselectable;
    std::map<int, std::shared_ptr<View>> headers;
    std::string identifier = "Tile";
    std::vector<std::string> journal;
    int asked = 0;

    int numberOfSectionsInCollectionView(CollectionView&) override { return static_cast<int>(counts.size()); }
    int numberOfItemsInSection(CollectionView&, int section) override {
        return counts[static_cast<size_t>(section)];
    }
    std::shared_ptr<CollectionViewCell> cellForItemAtIndexPath(CollectionView& cv,
                                                               const IndexPath& ip) override {
        ++asked;
        auto cell = cv.dequeueReusableCellWithReuseIdentifier(identifier, ip);
        // Tags encode section and item, e.g. section 2 item 5 gives 2005; in section 0 the tag is
        // just the item.
        cell->setTag(ip.section * 1000 + ip.item());
        return cell;
    }
    std::shared_ptr<View> viewForHeaderInSection(CollectionView&, int section) override {
        auto it = headers.find(section);
        return it == headers.end() ? nullptr : it->second;
    }
    std::optional<Size> sizeForItemAtIndexPath(CollectionView&, CollectionViewFlowLayout&,
                                               const IndexPath& ip) override {
        auto it = sizes.find(ip);
        return it == sizes.end() ? std::nullopt : std::optional(it->second);
    }
    std::optional<EdgeInsets> insetForSectionAtIndex(CollectionView&, CollectionViewFlowLayout&,
                                                     int) override {
        return inset;
    }
    bool shouldSelectItemAtIndexPath(CollectionView&, const IndexPath& ip) override {
        return !unselectable.count(ip);
    }
    void didSelectItemAtIndexPath(CollectionView&, const IndexPath& ip) override {
        journal.push_back("select " + std::to_string(ip.item()));
    }
};

class Tile : public CollectionViewCell {
  public:
    Tile() { ++alive; }
    ~Tile() override { --alive; }
    void prepareForReuse() override {
        CollectionViewCell::prepareForReuse();
        ++reuses;
    }
    // Shared across all tiles, counting constructed minus destroyed, so it shows how many cells
    // exist at once.
    static inline int alive = 0;
    int reuses = 0;
};

class CollectionViewTest : public QuorviTest {
  protected:
    void SetUp() override {
        QuorviTest::SetUp();
        build();
    }

    void build() {
        items = std::make_shared<Items>();
        layout = std::make_shared<CollectionViewFlowLayout>();
        collection = std::make_shared<CollectionView>(Rect{0, 0, 320, 480}, layout);
        collection->registerClass<Tile>("Tile");
        collection->setDataSource(items);
        collection->setDelegate(items);
    }

    // Collects item frames in section then item order, dereferencing each optional frame.
    std::vector<Rect> frames() {
        std::vector<Rect> out;
        for (int s = 0; s < collection->numberOfSections(); ++s)
            for (int i = 0; i < collection->numberOfItemsInSection(s); ++i)
                out.push_back(*collection->frameForItemAtIndexPath(IndexPath::forItem(i, s)));
        return out;
    }

    std::shared_ptr<Items> items;
    std::shared_ptr<CollectionViewFlowLayout> layout;
    std::shared_ptr<CollectionView> collection;
};

TEST_F(CollectionViewTest, FlowLayoutFillsLinesSpreadsFullOnesAndCentresItemsInTheirLine) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::vector<Rect> expected;
        Size contentSize;
    };
    const Case cases[] = {
        {"full lines spread, the last keeps the minimum spacing",
         [&] {
             items->counts = {7};
             layout->setItemSize({100, 150});
             layout->setMinimumLineSpacing(6);
             layout->setMinimumInteritemSpacing(6);
         },
         {{0, 0, 100, 150},
          {110, 0, 100, 150},
          {220, 0, 100, 150},
          {0, 156, 100, 150},
          {110, 156, 100, 150},
          {220, 156, 100, 150},
          {0, 312, 100, 150}},
         {320, 462}},
        {"delegate sizes and insets; items centred in the line's height",
         [&] {
             items->counts = {3};
             items->sizes = {{{0, 0}, {100, 50}}, {{0, 1}, {100, 100}}, {{0, 2}, {200, 50}}};
             items->inset = EdgeInsets{10, 5, 10, 5};
             layout->setMinimumLineSpacing(6);
             layout->setMinimumInteritemSpacing(6);
         },
         {{5, 35, 100, 50}, {215, 10, 100, 100}, {5, 116, 200, 50}},
         {320, 176}},
        {"sideways: columns top to bottom",
         [&] {
             items->counts = {5};
             collection->setFrame({0, 0, 320, 200});
             layout->setScrollDirection(CollectionViewScrollDirection::Horizontal);
             layout->setItemSize({80, 80});
         },
         {{0, 0, 80, 80}, {0, 120, 80, 80}, {90, 0, 80, 80}, {90, 120, 80, 80}, {180, 0, 80, 80}},
         {260, 200}},
        {"headers before each section; an empty section is only its header",
         [&] {
             items->counts = {1, 0, 1};
             layout->setItemSize({50, 50});
             layout->setHeaderReferenceSize({0, 30});
             layout->setSectionInset({5, 0, 5, 0});
         },
         {{0, 35, 50, 50}, {0, 155, 50, 50}},
         {320, 210}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        build();
        c.setUp();
        collection->reloadData();
        EXPECT_EQ(frames(), c.expected);
        EXPECT_EQ(collection->contentSize(), c.contentSize);
    }
    // Checked against the last case's layout: the header spans the full width.
    EXPECT_EQ(layout->frameForHeader(1), (Rect{0, 90, 320, 30}));
}

TEST_F(CollectionViewTest, OnlyVisibleItemsHaveCellsAndCellsComeBackFromTheQueue) {
    items->counts = {1000};
    layout->setItemSize({100, 100});
    // Three to a line (exactly 320 wide), lines every 110 points: five lines meet 480 points.
    EXPECT_EQ(collection->indexPathsForVisibleItems().size(), 15u);
    // Item 15 is on the sixth line at y 550, below the 480-point frame, so it has no cell.
    EXPECT_EQ(collection->cellForItemAtIndexPath(IndexPath::forItem(15, 0)), nullptr);
    // Cells exist only for the fifteen visible items.
    EXPECT_EQ(Tile::alive, 15);
    auto cell = collection->cellForItemAtIndexPath(IndexPath::forItem(4, 0));
    // Item 4 is the second item of the second line.
    EXPECT_EQ(cell->frame(), (Rect{110, 110, 100, 100}));
    EXPECT_EQ(cell->reuseIdentifier(), "Tile");
    EXPECT_EQ(collection->indexPathForCell(cell), IndexPath::forItem(4, 0));

    // Scrolls in 37-point steps; the last offset is 19980.
    for (double y = 0; y <= 20000; y += 37) collection->setContentOffset({0, y});
    // Reuse keeps the number of cells near one screenful instead of growing with the distance
    // scrolled.
    EXPECT_LE(Tile::alive, 18);
    auto visible = collection->indexPathsForVisibleItems();
    ASSERT_FALSE(visible.empty());
    EXPECT_EQ(visible.front(), IndexPath::forItem(3 * (19980 / 110), 0));
    for (auto& c : collection->visibleCells()) {
        auto ip = collection->indexPathForCell(c);
        ASSERT_TRUE(ip);
        EXPECT_EQ(c->tag(), ip->item());
        EXPECT_EQ(c->frame(), *collection->frameForItemAtIndexPath(*ip));
    }
    // x 105 lies between the first item's right edge at 100 and the second's left at 110.
    EXPECT_EQ(collection->indexPathForItemAtPoint({105, 19990}), std::nullopt);  // the gap between items

    // A kind nobody registered still gives a cell.
    Log::Capture log;
    // An unregistered identifier logs its quoted name and still yields a cell for each visible
    // item.
    items->identifier = "Unknown";
    collection->reloadData();
    EXPECT_TRUE(log.contains("\"Unknown\""));
    EXPECT_EQ(collection->visibleCells().size(), visible.size());
}

TEST_F(CollectionViewTest, AFingerSelectsOneItemWhenTheDelegateAllows) {
    // Item 900 does not exist among the default 10, so tapping it fails too.
    items->unselectable = {IndexPath::forItem(1, 0)};
    EXPECT_FALSE(collection->tapItemAtIndexPath(IndexPath::forItem(1, 0)));
    EXPECT_TRUE(collection->tapItemAtIndexPath(IndexPath::forItem(2, 0)));
    EXPECT_TRUE(collection->tapItemAtIndexPath(IndexPath::forItem(3, 0)));
    EXPECT_FALSE(collection->tapItemAtIndexPath(IndexPath::forItem(900, 0)));
    EXPECT_EQ(items->journal, (std::vector<std::string>{"select 2", "select 3"}));
    // Selection is single: tapping item 3 leaves item 2 unselected.
    EXPECT_EQ(collection->indexPathsForSelectedItems(), (std::vector<IndexPath>{IndexPath::forItem(3, 0)}));
    EXPECT_FALSE(collection->cellForItemAtIndexPath(IndexPath::forItem(2, 0))->isSelected());
    EXPECT_TRUE(collection->cellForItemAtIndexPath(IndexPath::forItem(3, 0))->isSelected());

    // From code: nobody is told.
    collection->selectItemAtIndexPath(IndexPath::forItem(0, 0), false);
    EXPECT_EQ(items->journal.size(), 2u);
    EXPECT_TRUE(collection->cellForItemAtIndexPath(IndexPath::forItem(0, 0))->isSelected());
    // With selection off, a tap is refused.
    collection->setAllowsSelection(false);
    EXPECT_FALSE(collection->tapItemAtIndexPath(IndexPath::forItem(5, 0)));
}

TEST_F(CollectionViewTest, HeaderViewsShowInTheSpaceTheLayoutKeeps) {
    items->counts = {6, 6};
    auto header = std::make_shared<View>();
    items->headers = {{1, header}};
    // Space is kept for section 0's header although it has no view, which is why section 1's
    // header starts at 150.
    layout->setHeaderReferenceSize({0, 40});
    collection->reloadData();
    EXPECT_EQ(collection->headerViewForSection(0), nullptr);  // none given
    EXPECT_EQ(header->frame(), (Rect{0, 150, 320, 40}));
    EXPECT_EQ(header->superview(), collection);
    collection->setContentOffset({0, 400});
    // Scrolled to 400, the header at 150 to 190 is off screen and leaves the collection.
    EXPECT_EQ(header->superview(), nullptr);
}

}  // namespace
