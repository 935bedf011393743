/*
 * Lays out a ring-style carousel where only the items within kSideItems of the selected index own
 * image views, taken from and returned to a spare pool as the selection moves. Pictures are stored
 * per remainder of the index by the real count, and loading_ records which on-screen item is
 * fetching each remainder, so one fetch serves every item of that remainder. layoutItems is the
 * hub: the count setters, setupInitialState, centerOnSelectedItem and taps all end in it. It asks
 * the data source for missing pictures, which the owner answers through loadImageForItemAtIndex.
 */
#include "home/CoverFlowView.h"

#include <cmath>

#include "home/CoverFlowViewDataSource.h"
#include "home/CoverFlowViewDelegate.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TapGestureRecognizer.h"

using namespace platform;

namespace quorvi {

namespace {
constexpr double kAnimationDuration = 0.3;
}  // namespace

// A new real count changes what every remainder stands for, so kept and pending pictures are
// dropped before laying out again.
void CoverFlowView::setRealItemCount(size_t count) {
    if (count == realItemCount_) return;
    realItemCount_ = count;
    images_.clear();
    loading_.clear();
    layoutItems(false);
}

void CoverFlowView::setVirtualItemCount(size_t count) {
    virtualItemCount_ = count;
    // Pulls the selection back inside the new range, or to 0 when the count is 0.
    if (selectedIndex_ >= virtualItemCount_) selectedIndex_ = virtualItemCount_ ? virtualItemCount_ - 1 : 0;
    layoutItems(false);
}

void CoverFlowView::setSelectedIndex(size_t index) {
    // Only clamps; nothing moves until centerOnSelectedItem or another call lays the items out.
    selectedIndex_ = virtualItemCount_ == 0 ? 0 : std::min(index, virtualItemCount_ - 1);
}

void CoverFlowView::centerOnSelectedItem(bool animated) {
    layoutItems(animated);
}

void CoverFlowView::setupInitialState() {
    if (auto source = dataSource_.lock()) placeholder_ = source->defaultImage(*this);
    layoutItems(false);
}

void CoverFlowView::loadImageForItemAtIndex(size_t index, const std::string& url) {
    // A kept picture comes first: it is set on the item's view if the item has one, and nothing is
    // fetched.
    const size_t key = remainderOf(index);
    auto found = itemViews_.find(index);
    if (auto stored = images_.find(key); stored != images_.end()) {
        if (found != itemViews_.end()) found->second->setImage(stored->second);
        return;
    }
    if (found == itemViews_.end()) return;  // off screen: asked again when it shows
    if (loading_.count(key)) return;          // on its way for another item of the ring
    // Marks the remainder as being loaded by this item, so layoutItems and later requests for the
    // same remainder do not start a second fetch.
    loading_[key] = index;
    std::weak_ptr<CoverFlowView> weakSelf = std::static_pointer_cast<CoverFlowView>(shared_from_this());
    WebImageLoader::shared().setImageWithURL(
        found->second, url, placeholder_, 0,
        [weakSelf, key, index](const std::shared_ptr<Image>& image, const std::string&, const std::string&) {
            auto self = weakSelf.lock();
            if (!self) return;
            // The mark is cleared only if it still names this item; if the view was recycled and
            // another item of the remainder has since taken the fetch over, that item's mark
            // stays.
            if (auto loading = self->loading_.find(key); loading != self->loading_.end() && loading->second == index)
                self->loading_.erase(loading);
            if (!image) return;
            self->images_[key] = image;
            // Other items of the same advertisement on screen show it too.
            for (auto& [index, view] : self->itemViews_)
                if (self->remainderOf(index) == key) view->setImage(image);
        });
}

size_t CoverFlowView::indexOfItemView(const View& view) const {
    for (const auto& [index, item] : itemViews_)
        if (item.get() == &view) return index;
    // npos, the largest size_t, when the view is not one of the on-screen items.
    return std::string::npos;
}

Rect CoverFlowView::frameOfItem(size_t index) const {
    // With bounds 320x160 and kItemSpacing 110, the centred item is 150.4x140 and centred at x
    // 160; the item one to the right is scaled by 0.75 to 112.8x105 and centred at x 270, so its
    // frame starts at x 213.6, y 27.5.
    const double offset = static_cast<double>(index) - static_cast<double>(selectedIndex_);
    const double scale = offset == 0 ? 1.0 : 0.75;
    const double height = (bounds().height() - 20) * scale;
    const double width = bounds().width() * 0.47 * scale;
    const double centreX = bounds().width() / 2 + offset * kItemSpacing;
    return Rect{centreX - width / 2, (bounds().height() - height) / 2, width, height};
}

std::shared_ptr<ImageView> CoverFlowView::makeItemView() {
    // Spare views already carry the tap recogniser added when they were created, so each view has
    // exactly one.
    if (!spareViews_.empty()) {
        auto view = spareViews_.back();
        spareViews_.pop_back();
        return view;
    }
    auto view = std::make_shared<ImageView>(Rect{});
    view->setUserInteractionEnabled(true);
    std::weak_ptr<CoverFlowView> weakSelf = std::static_pointer_cast<CoverFlowView>(shared_from_this());
    // Both the recogniser's target and its handler hold the carousel weakly, so item views do not
    // keep it alive.
    auto tap = std::make_shared<TapGestureRecognizer>(weakSelf, [weakSelf](GestureRecognizer& recognizer) {
        auto self = weakSelf.lock();
        if (auto view = recognizer.view(); self && view) self->itemTapped(*view);
    });
    view->addGestureRecognizer(tap);
    return view;
}

void CoverFlowView::layoutItems(bool animated) {
    // Items leaving the screen give their views back for reuse.
    const bool empty = virtualItemCount_ == 0 || realItemCount_ == 0;
    // Example: with selection 5, kSideItems 2 and a virtual count of 6, items 3 to 5 show; with
    // selection 1, items 0 to 3 show. With either count at 0, every view is returned and nothing
    // is laid out.
    const size_t first = empty || selectedIndex_ < kSideItems ? 0 : selectedIndex_ - kSideItems;
    const size_t last = empty ? 0 : std::min(virtualItemCount_ - 1, selectedIndex_ + kSideItems);
    for (auto it = itemViews_.begin(); it != itemViews_.end();) {
        if (empty || it->first < first || it->first > last) {
            it->second->removeFromSuperview();
            // Its fetch is cancelled before the view goes to the spare pool for another item.
            WebImageLoader::shared().cancelCurrentImageLoad(it->second.get());
            // Its picture is asked again by the next item of that remainder that shows.
            if (auto loading = loading_.find(remainderOf(it->first));
                loading != loading_.end() && loading->second == it->first)
                loading_.erase(loading);
            spareViews_.push_back(it->second);
            it = itemViews_.erase(it);
        } else {
            ++it;
        }
    }
    if (empty) return;

    std::vector<size_t> needPictures;
    for (size_t index = first; index <= last; ++index) {
        auto& view = itemViews_[index];
        if (!view) {
            view = makeItemView();
            view->setFrame(frameOfItem(index));
            addSubview(view);
            const size_t key = remainderOf(index);
            if (auto stored = images_.find(key); stored != images_.end()) {
                view->setImage(stored->second);
            } else {
                view->setImage(placeholder_);
                // Only remainders that no item is fetching are requested, and the requests wait
                // until the frames are placed.
                if (!loading_.count(key)) needPictures.push_back(index);
            }
        }
    }
    // The centred item on top, its neighbours nearer to it above the farther ones.
    for (size_t distance = kSideItems + 1; distance-- > 0;) {
        for (size_t index : {selectedIndex_ - distance, selectedIndex_ + distance})
            if (auto found = itemViews_.find(index); found != itemViews_.end()) bringSubviewToFront(found->second);
    }
    auto self = std::static_pointer_cast<CoverFlowView>(shared_from_this());
    // Captures a strong pointer so the carousel stays alive until an animated placement runs.
    auto place = [self] {
        for (auto& [index, view] : self->itemViews_) view->setFrame(self->frameOfItem(index));
    };
    if (animated)
        View::animate(kAnimationDuration, place);
    else
        place();

    // Requests go out only after the views exist, so loadImageForItemAtIndex finds the item's
    // view; indices no longer in itemViews_ are not asked for.
    if (auto source = dataSource_.lock())
        for (size_t index : needPictures)
            if (itemViews_.count(index)) source->requestImageForItemAtIndex(*this, index);
}

void CoverFlowView::itemTapped(const View& view) {
    const size_t index = indexOfItemView(view);
    if (index == std::string::npos) return;
    // A tap on the centred item goes to the delegate; a tap on any other item makes it the
    // selection and slides it to the middle.
    if (index == selectedIndex_) {
        if (auto delegate = delegate_.lock()) delegate->didSelectItemAtIndex(*this, index);
        return;
    }
    selectedIndex_ = index;
    layoutItems(true);
}

}  // namespace quorvi
