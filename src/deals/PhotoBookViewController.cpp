/*
 * Full-screen photo viewer for a deal's pictures. viewDidLoad lifts the title, counter, caption
 * and caption button on any screen other than 640 x 1136 pixels. It also fills the title and
 * caption from productName and productsShow, and builds one aspect-fit web image per address in
 * array inside a paging scroll view. A tap on any page pops the controller. As the scroll view's
 * delegate, it updates the "n/count" counter after each swipe. downTarget slides the caption and
 * its button down or up in turn, keyed on flag, and changes the button's picture. array,
 * productName and productsShow are read only in viewDidLoad, so later changes do not show.
 */
#include "deals/PhotoBookViewController.h"

#include <cmath>

#include "platform/foundation/Device.h"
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
#include "platform/ui/TapGestureRecognizer.h"

using namespace platform;

namespace quorvi {

namespace {

// The layout is drawn for the 640 x 1136 pixel screen.
bool isTallScreen() {
    // Compares pixels, points × scale: a 320 x 568 screen at scale 2 is 640 x 1136.
    const auto& device = Device::current();
    const ScreenSize size = device.screenSize();
    return size.width * device.scale() == 640 && size.height * device.scale() == 1136;
}

void moveBy(View* view, double dy) {
    if (!view) return;
    Rect frame = view->frame();
    frame.origin.y += dy;
    view->setFrame(frame);
}

// Shows a 1-based page over the total, e.g. page 2 of 5 gives "2/5".
std::string counterText(size_t page, size_t count) {
    return std::to_string(page) + "/" + std::to_string(count);
}

}  // namespace

void PhotoBookViewController::bindings(LayoutBindings& b) {
    ViewController::bindings(b);
    b.outlet("scrollView", &PhotoBookViewController::scrollView)
        .outlet("titleLabel", &PhotoBookViewController::titleLabel)
        .outlet("newsLabel", &PhotoBookViewController::newsLabel)
        .outlet("noticePicLabel", &PhotoBookViewController::noticePicLabel)
        .outlet("downButton", &PhotoBookViewController::downButton)
        .action("downTarget:", &PhotoBookViewController::downTarget);
}

void PhotoBookViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    const bool tall = isTallScreen();
    // Shorter screens lift these four views by kShortScreenLift; the pager itself stays where it
    // is.
    if (!tall) {
        for (View* view : {static_cast<View*>(titleLabel.get()), static_cast<View*>(noticePicLabel.get()),
                           static_cast<View*>(downButton.get()), static_cast<View*>(newsLabel.get())})
            moveBy(view, -kShortScreenLift);
    }

    view()->setBackgroundColor(Color::black());
    titleLabel->setText(productName);
    newsLabel->setText(productsShow);
    // The counter starts at "1/count", which is "1/0" when there are no pictures.
    noticePicLabel->setText(counterText(1, array.size()));

    scrollView->setContentSize(Size{kPageWidth * static_cast<double>(array.size()), 0});
    scrollView->setPagingEnabled(true);
    scrollView->setShowsHorizontalScrollIndicator(false);
    scrollView->setShowsVerticalScrollIndicator(false);
    scrollView->setDelegate(std::dynamic_pointer_cast<ScrollViewDelegate>(shared_from_this()));

    const Rect pager = scrollView->frame();
    // On other screens each page is shortened by 440/518, so the 518-point pager gives 440-point
    // pages.
    const double height = tall ? pager.height() : pager.height() * 440 / 518;
    // The tap handlers hold the controller weakly, so its pages do not keep it alive; a tap after
    // it is gone does nothing.
    std::weak_ptr<PhotoBookViewController> weakSelf = sharedAs<PhotoBookViewController>();
    for (size_t i = 0; i < array.size(); ++i) {
        auto page =
            std::make_shared<ImageView>(Rect{kPageWidth * static_cast<double>(i), 0, pager.width(), height});
        page->setContentMode(ContentMode::ScaleAspectFit);
        page->setUserInteractionEnabled(true);
        page->addGestureRecognizer(
            std::make_shared<TapGestureRecognizer>(weakSelf, [weakSelf](GestureRecognizer&) {
                if (auto self = weakSelf.lock()) self->backToMainViewController();
            }));
        WebImageLoader::shared().setImageWithURL(page, array[i], Image::named(kPlaceholderPicture));
        scrollView->addSubview(page);
    }
}

void PhotoBookViewController::scrollViewDidEndDecelerating(ScrollView& pager) {
    // Negative offsets are clamped to page 0. An offset of 640 gives page 2, shown as "3/count".
    const auto page = static_cast<size_t>(std::max(0.0, std::trunc(pager.contentOffset().x / kPageWidth)));
    noticePicLabel->setText(counterText(page + 1, array.size()));
}

void PhotoBookViewController::downTarget(Button&) {
    // From the layout, distance is 100 + 20 = 120 and the button moves 120 - 24 = 96.
    const double distance = newsLabel->frame().height() + noticePicLabel->frame().height();
    const double buttonDistance = distance - downButton->frame().height();
    // When flag is false, the caption and button move down, which increases y, and the button then
    // shows the expand picture. When flag is true, they move back up and the button shows the
    // invisible picture.
    const double direction = flag ? -1 : 1;
    const char* picture = flag ? "bigimage_invisible.png" : "bigimage_expand.png";
    // The views are copied into the closures so the animation keeps them alive while it runs.
    auto caption = newsLabel;
    auto button = downButton;
    View::animate(
        kCaptionDuration,
        [caption, button, distance, buttonDistance, direction] {
            moveBy(caption.get(), direction * distance);
            moveBy(button.get(), direction * buttonDistance);
        },
        [button, picture](bool) { button->setBackgroundImage(Image::named(picture)); });
    // flag flips at once, not on completion, so the next tap always reverses the direction.
    flag = !flag;
}

void PhotoBookViewController::backToMainViewController() {
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

// The pager over the whole screen; the name on top, the counter, the caption and its button below.
PLATFORM_LAYOUT(PhotoBookViewController, "PhotoBookViewController", b) {
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::black());

    // The pager starts 25 points down and is 518 high, leaving 25 points at the bottom.
    auto pager = std::make_shared<ScrollView>(Rect{0, 25, 320, 518});
    root->addSubview(pager);
    b.outlet("scrollView", pager);

    auto title = std::make_shared<Label>(Rect{10, 20, 300, 30});
    title->setFont(Font::boldSystemFont(16));
    title->setTextColor(Color::white());
    root->addSubview(title);
    b.outlet("titleLabel", title);

    auto counter = std::make_shared<Label>(Rect{10, 448, 60, 20});
    counter->setFont(Font::systemFont(14));
    counter->setTextColor(Color::white());
    root->addSubview(counter);
    b.outlet("noticePicLabel", counter);

    auto caption = std::make_shared<Label>(Rect{0, 468, 320, 100});
    caption->setFont(Font::systemFont(13));
    caption->setTextColor(Color::white());
    caption->setBackgroundColor(Color::rgba(0, 0, 0, 0.6));
    caption->setNumberOfLines(0);
    root->addSubview(caption);
    b.outlet("newsLabel", caption);

    // The button's bottom edge, 444 + 24 = 468, meets the top of the caption.
    auto button = std::make_shared<Button>(Rect{280, 444, 30, 24});
    button->setBackgroundImage(Image::named("bigimage_invisible.png"));
    button->setAccessibilityLabel("说明");
    root->addSubview(button);
    b.outlet("downButton", button);
    b.action(button, "downTarget:");
}

}  // namespace quorvi
