/*
 * Pages full screen through a list of picture URLs, one 320-point page per picture, with an
 * "n/total" label in the bar. viewDidLoad places one placeholder image view per URL side by side
 * in the paging scroll view and hands each to the shared web image loader. viewWillAppear jumps to
 * showindex, and the scroll delegate callback retitles the label once a swipe settles. backAction
 * leaves by dismissing or popping, depending on fromWhere.
 */
#include "salon/FairPhotoViewController.h"

#include <algorithm>
#include <cmath>

#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "shell/ScreenLayout.h"

using namespace platform;

namespace quorvi {

void FairPhotoViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    b.outlet("scrollView", &FairPhotoViewController::scrollView)
        .outlet("pageLabel", &FairPhotoViewController::pageLabel);
}

void FairPhotoViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    const int count = static_cast<int>(photoArrays.size());
    pageLabel->setText("1/" + std::to_string(count));
    // The content is exactly one page wide per picture: 3 pictures give 960 points.
    scrollView->setContentSize(Size{kPageWidth * count, 0});
    scrollView->setPagingEnabled(true);
    // The controller is its own scroll delegate, so scrollViewDidEndDecelerating keeps the page
    // label current.
    scrollView->setDelegate(sharedAs<ScrollViewDelegate>());
    const Rect frame = scrollView->frame();
    for (int i = 0; i < count; ++i) {
        // Picture i starts at 320 × i, so index 2 sits at x = 640, and it takes the scroll view's
        // own width and height.
        auto photo = std::make_shared<ImageView>(Rect{kPageWidth * i, 0, frame.width(), frame.height()});
        photo->setContentMode(ContentMode::ScaleAspectFit);
        photo->setBackgroundColor(Color::black());
        photo->setUserInteractionEnabled(true);
        // The placeholder stays until the URL's image arrives, and for good if it never does.
        photo->setImage(Image::named("coupon_pic_bg"));
        WebImageLoader::shared().setImageWithURL(photo, photoArrays[i]);
        scrollView->addSubview(photo);
    }
}

void FairPhotoViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Setting the offset directly is not a swipe, so the label is set here as well: showindex 2
    // scrolls to x = 640 and shows "3/n".
    scrollView->setContentOffset(Point{kPageWidth * showindex, 0});
    showPage(showindex);
}

void FairPhotoViewController::showPage(int page) {
    // The page is zero-based, so page 1 of 5 reads "2/5".
    pageLabel->setText(std::to_string(page + 1) + "/" + std::to_string(photoArrays.size()));
}

void FairPhotoViewController::scrollViewDidEndDecelerating(ScrollView& scroll) {
    // floor(offset / 320) gives the settled page: an offset of 640 gives page 2, shown as "3/5".
    showPage(static_cast<int>(std::floor(scroll.contentOffset().x / kPageWidth)));
}

void FairPhotoViewController::backAction(View&) {
    if (fromWhere == kPresented) {
        dismissViewControllerAnimated(true, nullptr);
    } else if (auto navigation = navigationController()) {
        navigation->popViewControllerAnimated(true);
    }
}

// The bar with back and the page label over the paging view on black.
PLATFORM_LAYOUT(FairPhotoViewController, "FairPhotoViewController", b) {
    auto root = b.top(ScreenLayout::screenView());
    root->setBackgroundColor(Color::black());
    std::shared_ptr<Button> back;
    auto bar = ScreenLayout::navigationBar("作品", &back);
    b.action(back, "backAction:");
    auto page = std::make_shared<Label>(Rect{250, 12, 60, 20});
    page->setTextColor(Color::white());
    page->setFont(Font::systemFont(14));
    bar->addSubview(page);
    b.outlet("pageLabel", page);
    auto pages = std::make_shared<ScrollView>(Rect{0, 44, 320, 524});
    root->addSubview(pages);
    b.outlet("scrollView", pages);
    // The bar is added last, so it lies above the paging view.
    root->addSubview(bar);
}

}  // namespace quorvi
