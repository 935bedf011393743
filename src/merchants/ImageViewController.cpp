/*
 * Shows the travel products as full-screen pages in a paging scroll view, using the loading of its
 * parent travel list. Setting fromImageStyle before the inherited viewDidLoad changes that single
 * request; when it completes, finishLoading removes any earlier pages and lays out one
 * ImageTravelView per product side by side. Each page's button carries the product's index as its
 * tag, which travelDetailViewController uses to push the product's detail screen. The list button
 * and the back swipe both dismiss the picture mode through the window's root controller.
 */
#include "merchants/ImageViewController.h"

#include <cstdio>
#include <string>

#include "merchants/ImageTravelView.h"
#include "model/TravelInfo.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextView.h"
#include "platform/ui/Window.h"
#include "shell/AppDelegate.h"
#include "shell/Route.h"
#include "shell/routes/GroupPurchaseDetailRoute.h"

using namespace platform;

namespace quorvi {

namespace {

// The phone's flip-side background.
const Color kFlipsideBackground = Color::rgba(0.12, 0.12, 0.13);

// One decimal, rounded by printf: 12.34 becomes "¥ 12.3" and 12.36 becomes "¥ 12.4".
std::string formatPrice(float amount) {
    char text[64];
    std::snprintf(text, sizeof text, "¥ %0.1f", static_cast<double>(amount));
    return text;
}

std::shared_ptr<ViewController> windowRoot() {
    auto delegate = AppDelegate::shared();
    // Null when there is no app delegate or window, and the callers then do nothing.
    return delegate && delegate->window() ? delegate->window()->rootViewController() : nullptr;
}

}  // namespace

void ImageViewController::bindings(LayoutBindings& b) {
    // The parent's outlets and actions are bound first, and this screen's are added to them.
    TravelListViewController::bindings(b);
    b.outlet("scrollView", &ImageViewController::scrollView)
        .action("listAction:", &ImageViewController::listAction);
}

void ImageViewController::viewDidLoad() {
    // Before the inherited set-up sends its one request, so that it asks for 100 products.
    fromImageStyle = true;
    TravelListViewController::viewDidLoad();
}

void ImageViewController::finishLoading() {
    view()->setBackgroundColor(kFlipsideBackground);
    // Without the pager outlet only the background colour is set.
    if (!scrollView) return;
    scrollView->setBackgroundColor(Color::black());
    scrollView->setClipsToBounds(true);
    scrollView->setScrollEnabled(true);
    scrollView->setPagingEnabled(true);
    // A later answer replaces the pages rather than stacking them.
    for (const auto& subview : std::vector<std::shared_ptr<View>>(scrollView->subviews()))
        if (std::dynamic_pointer_cast<ImageTravelView>(subview)) subview->removeFromSuperview();

    const auto travels = products();
    const int count = static_cast<int>(travels.size());
    // The buttons capture only a weak reference, so the pages they sit on do not keep the
    // controller alive.
    std::weak_ptr<ImageViewController> weakSelf = sharedAs<ImageViewController>();
    for (int i = 0; i < count; ++i) {
        auto page = LayoutResource::loadFirst<ImageTravelView>(ImageTravelView::kLayout);
        // A page whose layout fails is skipped; the next page still uses its own index, so its
        // position and counter are unchanged.
        if (!page) continue;
        const auto& travel = travels[static_cast<size_t>(i)];
        // Pages sit side by side, 320 points apart: the third page (i = 2) starts at x = 640.
        page->setFrame(Rect{kPageWidth * i, page->frame().origin.y, scrollView->frame().width(),
                            scrollView->frame().height()});
        // Page tags count from 1, while button tags below count from 0 and index the products.
        page->setTag(i + 1);
        page->page->setText(std::to_string(i + 1) + "/" + std::to_string(count));
        page->gtitle->setText(travel->productName.value_or(""));
        page->content->setText(travel->summary.value_or(""));
        WebImageLoader::shared().setImageWithURL(page->imageUrl, travel->imageurl.value_or(""));
        // The list shows the sale price as the member price; here the labels are the other way round.
        page->memberPrice->setText(formatPrice(travel->primePrice));
        page->price->setText(formatPrice(travel->salePrice));
        // The product index that travelDetailViewController reads back through the button's tag.
        page->button->setTag(i);
        page->button->addTarget(
            weakSelf,
            [weakSelf](Control& sender) {
                if (auto self = weakSelf.lock()) self->travelDetailViewController(static_cast<Button&>(sender));
            },
            ControlEvents::TouchUpInside);
        scrollView->addSubview(page);
    }
    // Width for every page, so paging stops exactly on each of them.
    scrollView->setContentSize(Size{kPageWidth * count, 0});
}

void ImageViewController::travelDetailViewController(Button& sender) {
    auto travel = rowAtIndex<TravelInfo>(sender.tag());
    // A tag with no product behind it opens nothing.
    if (!travel) return;
    // isFromTravel marks that the detail screen is opened from the travel pages.
    auto detail = Route<GroupPurchaseDetailRoute>::make({.productId = travel->productId, .isFromTravel = true});
    if (auto navigation = navigationController()) navigation->pushViewController(detail, true);
}

void ImageViewController::listAction(Button&) {
    // Animated dismissal returns to the travel list that presented this screen.
    if (auto root = windowRoot()) root->dismissViewControllerAnimated(true);
}

void ImageViewController::backAction() {
    // Dismissed without animation so that the following pop to the root screen is the only visible
    // move.
    if (auto root = windowRoot()) root->dismissViewControllerAnimated(false);
    auto delegate = AppDelegate::shared();
    if (delegate && delegate->navigationController()) delegate->navigationController()->popToRootViewControllerAnimated(true);
}

// The pager over the whole screen and the list button over it.
PLATFORM_LAYOUT(ImageViewController, "ImageViewController", b) {
    // The list button is added after the pager, so it stays on top of the pages.
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    auto pager = std::make_shared<ScrollView>(Rect{0, 0, 320, 568});
    auto list = std::make_shared<Button>(Rect{266, 7, 50, 30});
    list->setTitle(std::string("列表"));
    list->setTitleColor(Color::white());
    root->addSubview(pager);
    root->addSubview(list);
    b.outlet("scrollView", pager);
    b.action(list, "listAction:");
}

}  // namespace quorvi
