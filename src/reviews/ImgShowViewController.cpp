/*
 * Shows a full-screen pager on black for either pictures or photo addresses, starting at a given
 * index, and closes on a single tap. Whichever constructor is used sets pagesAddresses_, which
 * decides the pager's source in viewDidLoad.
 */
#include "reviews/ImgShowViewController.h"

#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/View.h"
#include "reviews/MRImgShowView.h"

using namespace platform;

namespace quorvi {

ImgShowViewController::ImgShowViewController(std::vector<std::shared_ptr<Image>> sourceData, int index)
    : data(std::move(sourceData)), index(index) {}

ImgShowViewController::ImgShowViewController(std::vector<std::string> sourceAddresses, int index)
    : dataURLs(std::move(sourceAddresses)), index(index), pagesAddresses_(true) {}

void ImgShowViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    if (auto container = navigationController()) {
        container->setNavigationBarHidden(true);
        container->navigationBar()->setTranslucent(true);
    }
    // The bars are hidden only when the screen sits inside such containers.
    if (auto tabs = tabBarController()) tabs->tabBar()->setHidden(true);

    auto root = view();
    auto tap = std::make_shared<TapGestureRecognizer>();
    std::weak_ptr<ImgShowViewController> weakSelf = sharedAs<ImgShowViewController>();
    tap->addTarget(weakSelf, [weakSelf](GestureRecognizer& recognizer) {
        if (auto self = weakSelf.lock()) self->tapAction(recognizer);
    });
    root->addGestureRecognizer(tap);
    root->setBackgroundColor(Color::black());

    pager = pagesAddresses_ ? MRImgShowView::initWithFrame(root->frame(), dataURLs, index)
                            : MRImgShowView::initWithFrame(root->frame(), data, index);
    // The pager already holds this source, so this second setImgSource hits its same-source check
    // and changes nothing.
    if (pagesAddresses_) {
        pager->setImgSource(dataURLs);
    } else {
        pager->setImgSource(data);
    }
    // The single tap waits for the pager's double tap to fail, so a double tap zooms instead of
    // closing the viewer.
    pager->requireDoubleGestureRecognizer(tap);
    root->addSubview(pager);
}

void ImgShowViewController::tapAction(GestureRecognizer&) {
    dismissViewControllerAnimated(true);
}

}  // namespace quorvi
