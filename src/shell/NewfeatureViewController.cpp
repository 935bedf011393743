/*
 * Shows kPageCount full-screen guide pictures side by side in a paging scroll view, with a page
 * control laid over them and a start button on the last picture. viewDidLoad builds the scroll
 * view before the page control, so the control is added later and sits above the pictures. The
 * controller is the scroll view's delegate, and scrollViewDidScroll turns the offset into the
 * control's current page. The start button's action calls start, which records the flag through
 * DataTool, shows the status bar, scales the screen up and then hands the window to the app
 * delegate's navigation controller.
 */
#include "shell/NewfeatureViewController.h"

#include <cmath>
#include <string>

#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"
#include "service/DataTool.h"
#include "shell/AppDelegate.h"
#include "shell/ImageExtend.h"

namespace quorvi {

void NewfeatureViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    setupScrollView();
    setupPageControl();
}

void NewfeatureViewController::setupScrollView() {
    // The scroll view fills the controller's view, and its frame size becomes the size of every
    // page.
    auto scrollView = std::make_shared<platform::ScrollView>(view()->bounds());
    scrollView->setBackgroundColor(platform::Color::white());
    scrollView->setDelegate(sharedAs<platform::ScrollViewDelegate>());
    view()->addSubview(scrollView);

    double width = scrollView->frame().size.width;
    double height = scrollView->frame().size.height;
    for (int i = 0; i < kPageCount; ++i) {
        // Page i starts at x = i × width, so with a width of 320 the four pictures start at 0,
        // 320, 640 and 960.
        auto imageView = std::make_shared<platform::ImageView>(platform::Rect{i * width, 0, width, height});
        // With kPageCount 4 the pictures are "guide0.jpg" to "guide3.jpg".
        imageView->setImage(platform::Image::named("guide" + std::to_string(i) + ".jpg"));
        scrollView->addSubview(imageView);
        if (i == kPageCount - 1) setupLastImageView(imageView);
    }
    // The content is kPageCount pages wide, so paging stops on whole pictures.
    scrollView->setContentSize({kPageCount * width, 0});
    scrollView->setShowsHorizontalScrollIndicator(false);
    scrollView->setPagingEnabled(true);
    scrollView->setBounces(false);
}

void NewfeatureViewController::setupLastImageView(const std::shared_ptr<platform::ImageView>& imageView) {
    // The button lies inside the image view, so the image view has to take touches for the button
    // to get them.
    imageView->setUserInteractionEnabled(true);
    auto startButton = std::make_shared<platform::Button>();
    startButton->setBackgroundImage(imageWithName("btn_pink"), platform::ControlState::Normal);
    startButton->setBackgroundImage(imageWithName("btn_pink_h"), platform::ControlState::Highlighted);
    startButton->setBounds({0, 0, 100, 50});
    auto size = imageView->frame().size;
    // The button is centred across the picture at 60% of its height; on a 320 × 568 page its
    // centre is (160, 340.8).
    startButton->setCenter({size.width * 0.5, size.height * 0.6});
    startButton->setTitle("开始体验", platform::ControlState::Normal);
    startButton->setTitleColor(platform::Color::white(), platform::ControlState::Normal);
    // The handler holds the controller weakly, so the button does not keep it alive, and a tap
    // after the controller is gone does nothing.
    std::weak_ptr<NewfeatureViewController> weak = sharedAs<NewfeatureViewController>();
    startButton->addTarget(
        weak,
        [weak](platform::Control&) {
            if (auto screen = weak.lock()) screen->start();
        },
        platform::ControlEvents::TouchUpInside);
    imageView->addSubview(startButton);
}

void NewfeatureViewController::setupPageControl() {
    auto control = std::make_shared<platform::PageControl>();
    control->setNumberOfPages(kPageCount);
    auto size = view()->frame().size;
    control->setBounds({0, 0, 100, 30});
    // Centred across the view, 30 points above its bottom edge.
    control->setCenter({size.width * 0.5, size.height - 30});
    // The dots only show the page; tapping them changes nothing.
    control->setUserInteractionEnabled(false);
    control->setCurrentPageIndicatorTintColor(platform::Color{253 / 255.0, 98 / 255.0, 42 / 255.0, 1});
    control->setPageIndicatorTintColor(platform::Color{189 / 255.0, 189 / 255.0, 189 / 255.0, 1});
    view()->addSubview(control);
    // Kept weakly; the view owns the control.
    pageControl_ = control;
}

void NewfeatureViewController::scrollViewDidScroll(platform::ScrollView& scrollView) {
    double width = scrollView.frame().size.width;
    // Avoids dividing by a zero width before layout.
    if (width <= 0) return;
    // The nearest page; exactly halfway counts as the later one.
    int page = static_cast<int>(std::floor(scrollView.contentOffset().x / width + 0.5));
    // With a width of 320, an offset of 480 gives floor(2.0) = 2 and an offset of 470 gives
    // floor(1.97) = 1; the control is updated only while it still exists.
    if (auto control = pageControl_.lock()) control->setCurrentPage(page);
}

void NewfeatureViewController::start() {
    // Records through DataTool that the guide has been shown.
    DataTool::sharedDataTool()->setShowNewFeature(1);
    platform::Application::sharedApplication().setStatusBarHidden(false, false);
    auto screenView = view();
    // The view grows to twice its size over 0.5 s; only when the animation ends is the root
    // replaced, and only if the window, the app delegate and its navigation controller all exist.
    // Both blocks hold the view strongly, so it stays alive through the animation.
    platform::View::animate(
        0.5, [screenView] { screenView->setTransform(platform::Transform::scale(2, 2)); },
        [screenView](bool) {
            auto window = screenView->window();
            auto delegate = AppDelegate::shared();
            if (window && delegate && delegate->navigationController()) {
                window->setRootViewController(delegate->navigationController());
            }
        });
}

void NewfeatureViewController::checkboxClick(platform::Button& sender) {
    // Each press flips the button's selected state.
    sender.setSelected(!sender.isSelected());
}

}  // namespace quorvi
