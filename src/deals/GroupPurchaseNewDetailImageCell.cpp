/*
 * Builds and drives a horizontal picture pager inside a table row. configCellWithData keeps the
 * picture addresses in adArray_ and replaces the scroll view's pages with one aspect-filled web
 * image per address; a tap on any page reaches photoBook, which hands adArray_ to the weakly held
 * delegate. pageTurn and scrollViewDidEndDecelerating share sliderIndex_: a swipe sets it to the
 * page in view, and each turn shows that index and then advances it. The cell registers itself as
 * the scroll view's delegate. The layout entry stacks the background, pager and dots and binds
 * them by the names bindings maps to fields.
 */
#include "deals/GroupPurchaseNewDetailImageCell.h"

#include <cmath>

#include "deals/GroupPurchaseNewDetailImageCellDelegate.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TapGestureRecognizer.h"

using namespace platform;

namespace quorvi {

void GroupPurchaseNewDetailImageCell::bindings(LayoutBindings& b) {
    b.outlet("scrollView", &GroupPurchaseNewDetailImageCell::scrollView)
        .outlet("pageControl", &GroupPurchaseNewDetailImageCell::pageControl)
        .outlet("flowBgImageView", &GroupPurchaseNewDetailImageCell::flowBgImageView);
}

void GroupPurchaseNewDetailImageCell::configCellWithData(const std::vector<std::string>& pictures) {
    adArray_ = pictures;
    // Without a bound pager only adArray_ is stored, and photoBook and pageTurn still use it.
    if (!scrollView) return;
    // A row filled again shows only the new pages.
    const auto oldPages = scrollView->subviews();
    // The subviews are taken into a local first, so the loop does not walk a list that shrinks as
    // pages are removed.
    for (const auto& page : oldPages) page->removeFromSuperview();

    // One kPageWidth per picture, e.g. 3 pictures give a content width of 960; height 0 leaves no
    // vertical extent.
    scrollView->setContentSize(Size{kPageWidth * static_cast<double>(pictures.size()), 0});
    scrollView->setPagingEnabled(true);
    scrollView->setShowsHorizontalScrollIndicator(false);
    scrollView->setShowsVerticalScrollIndicator(false);
    scrollView->setDelegate(std::dynamic_pointer_cast<ScrollViewDelegate>(shared_from_this()));
    if (pageControl) pageControl->setNumberOfPages(static_cast<int>(pictures.size()));

    const Rect frame = scrollView->frame();
    std::weak_ptr<GroupPurchaseNewDetailImageCell> weakSelf =
        std::static_pointer_cast<GroupPurchaseNewDetailImageCell>(shared_from_this());
    for (size_t i = 0; i < pictures.size(); ++i) {
        auto page = std::make_shared<ImageView>(
            Rect{kPageWidth * static_cast<double>(i), 0, frame.width(), frame.height()});
        WebImageLoader::shared().setImageWithURL(page, pictures[i], Image::named(kPlaceholderPicture));
        page->setContentMode(ContentMode::ScaleAspectFill);
        page->setAutoresizingMask(AutoresizingFlexibleHeight);
        page->setClipsToBounds(true);
        page->setUserInteractionEnabled(true);
        page->addGestureRecognizer(
            std::make_shared<TapGestureRecognizer>(weakSelf, [weakSelf](GestureRecognizer&) {
                if (auto self = weakSelf.lock()) self->photoBook();
            }));
        scrollView->addSubview(page);
    }
}

void GroupPurchaseNewDetailImageCell::configcellWithDefaultImage(const std::string& picture) {
    // The picture goes on the cell itself, not its content view, sized to the cell's frame at the
    // time of the call.
    image = std::make_shared<ImageView>(Rect{0, 0, frame().width(), frame().height()});
    WebImageLoader::shared().setImageWithURL(image, picture, Image::named(kPlaceholderPicture));
    addSubview(image);
}

void GroupPurchaseNewDetailImageCell::pageTurn() {
    // Wraps past the end: with 3 pictures an index of 3 becomes 0. With no pictures the index
    // stays 0.
    if (sliderIndex_ >= static_cast<int>(adArray_.size())) sliderIndex_ = 0;
    if (scrollView)
        scrollView->setContentOffset(
            Point{static_cast<double>(sliderIndex_) * scrollView->frame().width(), 0}, false);
    if (pageControl) pageControl->setCurrentPage(sliderIndex_);
    ++sliderIndex_;
}

void GroupPurchaseNewDetailImageCell::scrollViewDidEndDecelerating(ScrollView& pager) {
    // Truncates the offset to a page, e.g. 650 / 320 gives page 2.
    const int page = static_cast<int>(std::trunc(pager.contentOffset().x / kPageWidth));
    if (pageControl) pageControl->setCurrentPage(page);
    sliderIndex_ = page;
}

void GroupPurchaseNewDetailImageCell::photoBook() {
    // Nothing happens when the owner has already gone.
    if (auto owner = delegate.lock()) owner->didShowPhotoBookViewController(adArray_);
}

// The pager over the whole row with its frame picture, the dots at the bottom.
PLATFORM_LAYOUT(void, "GroupPurchaseNewDetailImageCell", b) {
    auto cell = b.top(std::make_shared<GroupPurchaseNewDetailImageCell>());
    cell->setFrame(Rect{0, 0, 320, 170});
    cell->setReuseIdentifier(GroupPurchaseNewDetailImageCell::kIdentifier);
    auto content = cell->contentView();

    auto background = std::make_shared<ImageView>(Rect{0, 0, 320, 170});
    background->setImage(Image::named("deal_detail_flow_bg.png"));
    auto pager = std::make_shared<ScrollView>(Rect{0, 0, 320, 170});
    // x 110 with width 100 centres the dots on the 320-wide row.
    auto dots = std::make_shared<PageControl>(Rect{110, 148, 100, 20});
    dots->setHidesForSinglePage(true);
    content->addSubview(background);
    content->addSubview(pager);
    content->addSubview(dots);
    b.outlet(cell, "flowBgImageView", background);
    b.outlet(cell, "scrollView", pager);
    b.outlet(cell, "pageControl", dots);
}

}  // namespace quorvi
