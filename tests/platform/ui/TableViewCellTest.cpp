/*
 * Tests the table cell: its standard subviews for each style, layout with accessories and
 * indentation, how selection shows and how reuse clears it, and the sliding of the content view
 * when editing. Cells are built directly and laid out with layoutIfNeeded. Animated changes are
 * read from the presentation frame while advance() moves time on.
 */
#include <gtest/gtest.h>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "support/QuorviTest.h"

using namespace platform;

class TableViewCellTest : public QuorviTest {};

TEST_F(TableViewCellTest, TheStyleDecidesTheStandardViews) {
    struct Case {
        TableViewCellStyle style;
        bool detail;
        bool image;
    };
    // Only Value2 lacks an image view, and only Default lacks a detail label.
    const Case cases[] = {
        {TableViewCellStyle::Default, false, true},
        {TableViewCellStyle::Value1, true, true},
        {TableViewCellStyle::Value2, true, false},
        {TableViewCellStyle::Subtitle, true, true},
    };
    for (const auto& c : cases) {
        auto cell = std::make_shared<TableViewCell>(c.style, "id");
        // The style's number labels any failure, because the loop runs all four styles in one
        // test.
        SCOPED_TRACE(static_cast<int>(c.style));
        ASSERT_NE(cell->textLabel(), nullptr);
        EXPECT_EQ(cell->detailTextLabel() != nullptr, c.detail);
        EXPECT_EQ(cell->imageView() != nullptr, c.image);
        // Standard views live in the content view.
        EXPECT_EQ(cell->textLabel()->superview(), cell->contentView());
        EXPECT_EQ(cell->contentView()->superview(), cell);
    }
}

TEST_F(TableViewCellTest, AccessoriesNarrowTheContentAndIndentationMovesTheText) {
    auto cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, "id");
    cell->setFrame({0, 0, 320, 44});
    cell->setAccessoryType(TableViewCellAccessoryType::DisclosureIndicator);
    cell->setIndentationLevel(2);
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->contentView()->frame(), (Rect{0, 0, 320 - TableViewCell::kAccessoryWidth, 44}));
    // The text starts at a 15 inset plus 10 per indentation level: 15 + 2×10 = 35.
    EXPECT_EQ(cell->textLabel()->frame().origin.x, 15 + 2 * 10);

    auto switchView = std::make_shared<View>(Rect{0, 0, 51, 31});
    cell->setAccessoryView(switchView);
    cell->layoutIfNeeded();
    EXPECT_EQ(switchView->superview(), cell);
    // The custom accessory replaces the disclosure indicator. 51×31 sits at x 320 − 51 − 10 = 259,
    // centred at (44 − 31)/2 = 6.5. The content ends at 249, 71 short of 320, leaving 10 between
    // content and accessory.
    EXPECT_EQ(switchView->frame(), (Rect{259, 6.5, 51, 31}));
    EXPECT_EQ(cell->contentView()->frame().width(), 320 - 71);
}

TEST_F(TableViewCellTest, SelectionShowsUnlessTheStyleIsNoneAndReuseClearsIt) {
    auto cell = std::make_shared<TableViewCell>(TableViewCellStyle::Subtitle, "id");
    auto selectedBackground = std::make_shared<View>();
    cell->setSelectedBackgroundView(selectedBackground);
    // The selected background starts hidden and shows for either a highlight or a selection.
    EXPECT_TRUE(selectedBackground->isHidden());
    cell->setHighlighted(true);
    EXPECT_FALSE(selectedBackground->isHidden());
    EXPECT_TRUE(cell->textLabel()->isHighlighted());
    cell->setHighlighted(false);
    cell->setSelected(true);
    EXPECT_FALSE(selectedBackground->isHidden());
    EXPECT_TRUE(cell->detailTextLabel()->isHighlighted());

    // Style None keeps the selection state but shows none of it: background hidden, labels not
    // highlighted.
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    EXPECT_TRUE(cell->isSelected());  // still selected, only not shown
    EXPECT_TRUE(selectedBackground->isHidden());
    EXPECT_FALSE(cell->textLabel()->isHighlighted());

    cell->setSelectionStyle(TableViewCellSelectionStyle::Gray);
    cell->textLabel()->setText("kept");
    // Reuse clears the selection and hides its background, but leaves the label texts alone.
    cell->prepareForReuse();
    EXPECT_FALSE(cell->isSelected());
    EXPECT_TRUE(selectedBackground->isHidden());
    EXPECT_EQ(cell->textLabel()->text(), "kept");  // the data source refills the texts
}

TEST_F(TableViewCellTest, EditingMakesRoomForTheDeleteControlSlidingOnlyWhenAnimated) {
    auto cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, "id");
    cell->setFrame({0, 0, 320, 44});
    cell->layoutIfNeeded();
    const auto& content = cell->contentView();

    cell->setEditing(true, true);
    // The model frame moves right by kEditingIndent at once and keeps its width. The slide is
    // linear: half the indent at half of kEditingSeconds.
    EXPECT_EQ(content->frame(), (Rect{TableViewCell::kEditingIndent, 0, 320, 44}));
    EXPECT_EQ(content->presentationFrame().origin.x, 0) << "seen where it was as the slide starts";
    advance(TableViewCell::kEditingSeconds / 2);
    EXPECT_DOUBLE_EQ(content->presentationFrame().origin.x, TableViewCell::kEditingIndent / 2);
    advance(TableViewCell::kEditingSeconds / 2);
    EXPECT_EQ(content->presentationFrame().origin.x, TableViewCell::kEditingIndent);

    cell->setEditing(false, false);
    EXPECT_EQ(content->frame().origin.x, 0);
    EXPECT_EQ(content->presentationFrame().origin.x, 0) << "not animated: back at once";
    cell->setEditing(false, true);
    // Turning editing off again when it is already off starts no presentation animation.
    EXPECT_FALSE(content->presentationAnimation()) << "no change, no slide";
}
