/*
 * Builds a full-size paging scroll view of guide pictures, with two entry buttons on the last page
 * and picture dots below, and acts as the scroll view's delegate. Scrolling moves the dots one
 * page at a time. Scrolling far enough past the start of the last page fades the guide out and
 * removes it, and tapping either button does the same through enter.
 */
#include "shell/TTGuideView.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/foundation/Paths.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "shell/TTPageControl.h"

namespace quorvi {

namespace {

// Read from the file itself, not through the named-picture cache.
std::shared_ptr<platform::Image> resourceImage(const std::string& name) {
    // A file that cannot be opened gives a null picture for its page.
    std::ifstream in(platform::Paths::resources() + "/" + name, std::ios::binary);
    if (!in) return nullptr;
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return platform::Image::fromData(data);
}

}  // namespace

// Two steps are needed because build takes shared_from_this, which needs the shared_ptr to exist
// first; the constructor alone builds no parts.
std::shared_ptr<TTGuideView> TTGuideView::initWithFrame(const platform::Rect& frame) {
    auto guide = std::make_shared<TTGuideView>(frame);
    guide->build();
    return guide;
}

TTGuideView::TTGuideView(const platform::Rect& frame) : View(frame) {}

void TTGuideView::build() {
    auto self = std::static_pointer_cast<TTGuideView>(shared_from_this());
    double height = bounds().size.height;

    scrollView_ = std::make_shared<platform::ScrollView>(bounds());
    scrollView_->setPagingEnabled(true);
    scrollView_->setDelegate(std::weak_ptr<platform::ScrollViewDelegate>(self));
    addSubview(scrollView_);

    // Pages sit side by side at x = 0, 320, 640 and 960.
    for (int i = 0; i < kPageCount; ++i) {
        auto page =
            std::make_shared<platform::ImageView>(platform::Rect{kPageWidth * i, 0, kPageWidth, height});
        page->setImage(resourceImage("guide" + std::to_string(i) + ".jpg"));
        scrollView_->addSubview(page);
    }

    // Captures the guide weakly, so the buttons, which the guide owns, do not keep it alive.
    auto entry = [weak = std::weak_ptr(self)](platform::Control&) {
        if (auto guide = weak.lock()) guide->enter();
    };
    auto enterButton = std::make_shared<platform::Button>();
    enterButton->setBounds({0, 0, 102, 33});
    // Centre x 1120 is the middle of the last page (960 + 160).
    enterButton->setCenter({1120, 240});
    enterButton->setBackgroundImage(platform::Image::named("guide_in.png"), platform::ControlState::Normal);
    enterButton->addTarget(std::weak_ptr(self), entry, platform::ControlEvents::TouchUpInside);
    scrollView_->addSubview(enterButton);

    // The content is 1280 points wide, four pages.
    scrollView_->setContentSize({kPageWidth * kPageCount, 0});

    auto wideButton = std::make_shared<platform::Button>(platform::Rect{995, 345, 250, 50});
    wideButton->setBackgroundColor(platform::Color());
    wideButton->addTarget(std::weak_ptr(self), entry, platform::ControlEvents::TouchUpInside);
    scrollView_->addSubview(wideButton);

    pageControl_ = std::make_shared<TTPageControl>(platform::Rect{30, 415, 260, 50});
    pageControl_->setImageNormal(platform::Image::named("page_indicator.png"));
    pageControl_->setImageCurrent(platform::Image::named("page_indicator_h.png"));
    pageControl_->setNumberOfPages(kPageCount);
    pageControl_->setCurrentPage(0);
    addSubview(pageControl_);
}

void TTGuideView::enter() {
    auto self = shared_from_this();
    // Both closures hold the guide, so it stays alive until the fade ends and it leaves its
    // superview.
    platform::View::animate(
        kFadeDuration, [self] { self->setAlpha(0); }, [self](bool) { self->removeFromSuperview(); });
}

void TTGuideView::scrollViewDidScroll(platform::ScrollView& scrollView) {
    double offset = scrollView.contentOffset().x;
    if (offset > kCloseOffset) {
        enter();
        return;
    }
    // While pageControlUsed_ is set, scrolling leaves the dots alone; starting a drag and ending
    // deceleration both clear it.
    if (pageControlUsed_) return;
    double width = scrollView.frame().size.width;
    if (width <= 0) return;
    // The page flips at the halfway point: with width 320, offset 150 gives floor(-10/320)+1 = 0,
    // and offset 170 gives floor(10/320)+1 = 1.
    pageControl_->setCurrentPage(static_cast<int>(std::floor((offset - width / 2) / width)) + 1);
}

void TTGuideView::scrollViewWillBeginDragging(platform::ScrollView&) {
    pageControlUsed_ = false;
}

void TTGuideView::scrollViewDidEndDecelerating(platform::ScrollView&) {
    pageControlUsed_ = false;
}

}  // namespace quorvi
