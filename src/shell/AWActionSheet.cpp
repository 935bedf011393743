/*
 * Builds the share sheet. The constructor sizes the blank title and the scroll strip from an item
 * count and adds page dots when needed. reloadData, run after showing, rebuilds one cell per fixed
 * target through the delegate and places them on 320-point pages of three by three. A tap on a
 * cell goes through actionForItem to the delegate and then dismisses the sheet, while
 * scrollViewDidScroll and changePage keep scrolling and the dots in step. The sheet must be held
 * by a shared pointer before it is shown, because the scroll delegate and the tap targets take
 * weak references to it.
 */
#include "shell/AWActionSheet.h"

#include <algorithm>

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "shell/AWActionSheetCell.h"

using namespace platform;

namespace quorvi {

// The default factory gives a fresh cell tagged with its index, so a tap reports the right item.
std::shared_ptr<AWActionSheetCell> AWActionSheetDelegate::cellForActionAtIndex(int index) {
    auto cell = std::make_shared<AWActionSheetCell>();
    cell->index = index;
    return cell;
}

namespace {

int rowsFor(int count) {
    // One to three items take one row, four to six take two, and more take three. A count of 0 or
    // below also gives one row.
    return count <= 3 ? 1 : count <= 6 ? 2 : 3;
}

// Six line breaks per row of icons keep the sheet tall enough for them.
std::string blankTitle(int rows) {
    std::string title;
    for (int i = 0; i < rows; ++i) title += "\n\n\n\n\n\n";
    return title;
}

}  // namespace

// The base sheet gets the blank title and only the cancel button. The four titles and icons are
// fixed here whatever itemCount is.
AWActionSheet::AWActionSheet(std::weak_ptr<AWActionSheetDelegate> delegate, int itemCount)
    : ActionSheet(blankTitle(rowsFor(itemCount)), {}, "取消", std::nullopt, {}),
      itemTitles{"新浪", "腾讯", "微信好友", "微信朋友圈"},
      itemIcons{"share_sina_btn.png", "share_qq_btn.png", "share_wx_btn.png", "share_circle_btn.png"},
      IconDelegate(std::move(delegate)) {
    int rows = rowsFor(itemCount);
    setActionSheetStyle(Style::BlackTranslucent);

    scrollView = std::make_shared<ScrollView>(Rect{0, 10, kPageWidth, rows * kRowHeight});
    scrollView->setPagingEnabled(true);
    scrollView->setBackgroundColor(Color::clear());
    scrollView->setShowsHorizontalScrollIndicator(false);
    scrollView->setShowsVerticalScrollIndicator(false);
    scrollView->setScrollEnabled(true);
    scrollView->setBounces(false);
    addSubview(scrollView);

    // Page dots appear only for more than nine items. They start with zero pages until reloadData
    // sets the count.
    if (itemCount > 9) {
        pageControl = std::make_shared<PageControl>(Rect{0, rows * kRowHeight, 0, 20});
        pageControl->setNumberOfPages(0);
        pageControl->setCurrentPage(0);
        // The sheet is not shared yet, so the action finds it through its sender.
        pageControl->addAction(
            [](Control& sender) {
                if (auto sheet = dynamic_cast<AWActionSheet*>(sender.superview().get()))
                    sheet->changePage(static_cast<PageControl&>(sender));
            },
            ControlEvents::ValueChanged);
        addSubview(pageControl);
    }
    items.reserve(static_cast<size_t>(std::max(itemCount, 0)));
}

void AWActionSheet::adoptScrollView() {
    // The sheet can only hand out a weak reference to itself once it is shared.
    auto self = std::dynamic_pointer_cast<ScrollViewDelegate>(weak_from_this().lock());
    // The delegate is set once: a scroll view that already has one keeps it. Before the sheet is
    // shared nothing is set, so reloadData tries again.
    if (self && scrollView && !scrollView->delegate()) scrollView->setDelegate(self);
}

void AWActionSheet::showInView(const std::shared_ptr<View>& view) {
    adoptScrollView();
    ActionSheet::showInView(view);
    // Cells are built only here, not in the constructor, because their tap targets need the sheet
    // already shared.
    reloadData();
}

void AWActionSheet::reloadData() {
    adoptScrollView();
    // Old cells are removed first, so repeated calls do not stack duplicate cells.
    for (auto& cell : items) cell->removeFromSuperview();
    items.clear();

    int n = numberOfItemsInActionSheet();
    if (n < 1) return;
    // With more than six items the sheet keeps three rows and the frame and title from the
    // constructor.
    int rows = 3;
    if (n <= 3) {
        setTitle(blankTitle(1));
        scrollView->setFrame({0, 10, kPageWidth, kRowHeight});
        rows = 1;
    } else if (n <= 6) {
        setTitle(blankTitle(2));
        scrollView->setFrame({0, 10, kPageWidth, 2 * kRowHeight});
        rows = 2;
    }
    Size strip = scrollView->frame().size;
    // Gives one page per full nine items plus one. For example, n = 4 gives one page, 9 gives two
    // and 10 gives two.
    scrollView->setContentSize({(n / 9) * kPageWidth + kPageWidth, strip.height});
    if (pageControl) {
        pageControl->setNumberOfPages(n / 9 + 1);
        pageControl->setCurrentPage(0);
    }

    auto delegate = IconDelegate.lock();
    std::weak_ptr<void> self = weak_from_this();
    for (int i = 0; i < n; ++i) {
        auto cell = delegate ? delegate->cellForActionAtIndex(i) : nullptr;
        if (!cell) continue;  // a delegate that makes no cell leaves a gap rather than a crash
        // n comes from the size of itemTitles, so itemIcons must keep the same length for this
        // index to stay in range.
        cell->iconView->setImage(Image::named(itemIcons[static_cast<size_t>(i)]));
        cell->titleLabel->setText(itemTitles[static_cast<size_t>(i)]);
        int page = i / 9;
        int k = i % 9;
        int row = k / 3;
        int column = k % 3;
        // Centres fall at 1/6, 3/6 and 5/6 of the strip width, shifted one page per nine items.
        // For example, item 4 on a 320 by 210 strip is row 1, column 1, centred at (160, 157.5).
        cell->setCenter({strip.width * (2 * column + 1) / 6 + kPageWidth * page,
                         strip.height * (2 * row + 1) / (2 * rows)});
        scrollView->addSubview(cell);
        cell->addGestureRecognizer(
            std::make_shared<TapGestureRecognizer>(self, [this](GestureRecognizer& g) { actionForItem(g); }));
        items.push_back(cell);
    }
}

void AWActionSheet::actionForItem(GestureRecognizer& recognizer) {
    // Holds the sheet alive for this call, because dismissing it below may release the last
    // outside reference.
    auto keep = weak_from_this().lock();
    auto cell = std::dynamic_pointer_cast<AWActionSheetCell>(recognizer.view());
    if (!cell) return;
    if (auto delegate = IconDelegate.lock()) delegate->DidTapOnItemAtIndex(cell->index);
    dismissWithClickedButtonIndex(0, true);
}

void AWActionSheet::changePage(PageControl& sender) {
    // Page p scrolls to x = p × 320 without animation.
    scrollView->setContentOffset({sender.currentPage() * kPageWidth, 0}, false);
}

void AWActionSheet::scrollViewDidScroll(ScrollView& scrollView) {
    // The offset is truncated, so the dot changes only once a page is fully reached. For example,
    // x = 319 still shows page 0.
    if (pageControl) pageControl->setCurrentPage(static_cast<int>(scrollView.contentOffset().x / kPageWidth));
}

}  // namespace quorvi
