/*
 * Fetches the advertisements for the user's city and shows them in a cover flow, with a paged
 * picture strip and its page dots. The cover flow runs as a ring of kRingTurns copies, so every
 * item index it reports is reduced modulo the ad count. reloadAd builds one strip page per ad,
 * each carrying a tap recognizer tagged with its ad's index. Taps from either view go to open,
 * which bounds-checks the index and hands the ad to AdLinkRouter.
 */
#include "home/ActivityViewController.h"

#include <cmath>

#include "home/AdLinkRouter.h"
#include "home/CoverFlowView.h"
#include "home/TagTapGestureRecognizer.h"
#include "model/ADInfo.h"
#include "model/CityInfo.h"
#include "model/LoginInfo.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "service/APIClient.h"
#include "service/Area.h"
#include "shell/AppDelegate.h"
#include "shell/TitleBarViews.h"

using namespace platform;

namespace quorvi {

namespace {

constexpr const char* kDefaultPicture = "activity_flow_default_pic.png";
constexpr const char* kPlaceholderPicture = "flow_default_pic.png";
// Above three advertisements the ring starts half-way round, on the first one.
constexpr size_t kCentringThreshold = 3;

// Compares in pixels: 320 by 568 points at scale 2 is 640 by 1136.
bool isFourInchScreen() {
    const auto& device = Device::current();
    const ScreenSize size = device.screenSize();
    return size.width * device.scale() == 640 && size.height * device.scale() == 1136;
}

void moveDown(View& view, double points) {
    Rect frame = view.frame();
    frame.origin.y += points;
    view.setFrame(frame);
}

}  // namespace

void ActivityViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    b.outlet("navBgView", &ActivityViewController::navBgView)
        .outlet("scrollView", &ActivityViewController::scrollView)
        .outlet("bgview", &ActivityViewController::bgview)
        .outlet("flowView", &ActivityViewController::flowView)
        .outlet("pageControl", &ActivityViewController::pageControl)
        .action("pageControlClicked:", &ActivityViewController::pageControlClicked);
}

void ActivityViewController::viewDidLoad() {
    // When drawing under the status bar, the bar grows to 64 points, its contents move down 20,
    // and a black strip fills the top 20 points.
    if (drawsUnderStatusBar() && navBgView) {
        Rect frame = navBgView->frame();
        frame.size.height = 64;
        navBgView->setFrame(frame);
        for (const auto& subview : navBgView->subviews()) moveDown(*subview, 20);
        auto statusBar = std::make_shared<View>(Rect{0, 0, 320, 20});
        statusBar->setBackgroundColor(Color::black());
        view()->addSubview(statusBar);
    }
    if (navBgView) view()->bringSubviewToFront(navBgView);
    BaseViewController::viewDidLoad();

    // Emptied before the request so the flow's callbacks see no ads until the answer arrives.
    adArray.clear();
    flowView->setDelegate(sharedAs<ActivityViewController>());
    flowView->setDataSource(sharedAs<ActivityViewController>());
    if (scrollView) scrollView->setDelegate(sharedAs<ActivityViewController>());
    // The four-inch screen gets a taller flow, and its state is set up again after the frame
    // changes.
    if (isFourInchScreen()) {
        flowView->setFrame(Rect{0, 44, 320, 400});
        flowView->setupInitialState();
    }
    if (drawsUnderStatusBar()) moveDown(*flowView, 20);
    flowView->setPlaceholderImage(Image::named(kPlaceholderPicture));
    loadAd();
}

void ActivityViewController::loadAd() {
    auto delegate = AppDelegate::shared();
    auto login = delegate ? delegate->loginInfo() : nullptr;
    auto area = delegate ? delegate->area() : nullptr;
    // The city code falls back to "0" when there is no area, city or code.
    const std::string cityCode = area && area->city() ? area->city()->cityCode().value_or("0") : "0";
    QLOG("%s [L%d] area:%s", __func__, __LINE__, cityCode.c_str());

    Json parameters = Json::object();
    parameters["imei"] = Device::current().identifier();
    parameters["msisdn"] = login ? login->phonenum.value_or("") : "";
    parameters["citycode"] = cityCode;
    parameters["adarea"] = kAdArea;
    auto self = sharedAs<ActivityViewController>();
    APIClient::sharedClient().postAction(
        kAction, parameters,
        [self](const APIOperation&, const std::optional<Json>& answer) {
            const Json body = answer.value_or(Json());
            QLOG("%s [L%d] result:%s", __func__, __LINE__, body.dump().c_str());
            self->adArray = ADInfo::adListWithDic(body).value_or(std::vector<std::shared_ptr<ADInfo>>{});
            const size_t count = self->adArray.size();
            // An empty answer leaves the flow's item counts as they were.
            if (count == 0) return;
            self->flowView->setRealItemCount(count);
            // The ring holds kRingTurns copies of each ad; a virtual index v shows ad v % count.
            self->flowView->setVirtualItemCount(count * kRingTurns);
            // With more than three ads the flow starts in the middle of the ring, so it can turn
            // either way. With three or fewer it stays at the start.
            if (count > kCentringThreshold) {
                self->flowView->setSelectedIndex(count * kRingTurns / 2);
                self->flowView->centerOnSelectedItem(false);
            }
        },
        [](const APIOperation& operation, const APIError& error) {
            QLOG("%s [L%d] error:%s, %s", __func__, __LINE__, error.description.c_str(),
                 operation.responseString().c_str());
        });
}

void ActivityViewController::reloadAd() {
    if (adArray.empty() || !scrollView) return;
    const double width = scrollView->bounds().width();
    const double height = scrollView->bounds().height();
    // One page per ad: 4 ads in a 320-wide strip make content 1280 wide.
    scrollView->setContentSize(Size{width * static_cast<double>(adArray.size()), height});
    std::weak_ptr<ActivityViewController> weakSelf = sharedAs<ActivityViewController>();
    for (size_t i = 0; i < adArray.size(); ++i) {
        auto picture = std::make_shared<ImageView>(Rect{static_cast<double>(i) * width, 0, width, height});
        picture->setUserInteractionEnabled(true);
        // The recognizer holds the controller only weakly, so a picture never keeps the screen
        // alive.
        auto tap = std::make_shared<TagTapGestureRecognizer>(weakSelf, [weakSelf](GestureRecognizer& recognizer) {
            if (auto self = weakSelf.lock()) self->tapPressed(static_cast<TagTapGestureRecognizer&>(recognizer));
        });
        tap->setNumberOfTapsRequired(1);
        // The tag is the ad's index, which tapPressed passes on to open.
        tap->setTag(static_cast<int>(i));
        picture->addGestureRecognizer(tap);
        WebImageLoader::shared().setImageWithURL(picture, adArray[i] ? adArray[i]->imageUrl.value_or("") : "");
        scrollView->addSubview(picture);
    }
    if (pageControl) pageControl->setNumberOfPages(static_cast<int>(adArray.size()));
}

void ActivityViewController::tapPressed(TagTapGestureRecognizer& recognizer) {
    // A negative tag is dropped; open checks the upper bound.
    if (adArray.empty() || recognizer.tag() < 0) return;
    open(static_cast<size_t>(recognizer.tag()));
}

void ActivityViewController::pageControlClicked(PageControl& sender) {
    if (!scrollView) return;
    const double width = scrollView->bounds().width();
    // Page n scrolls, animated, to x = n times the strip width.
    scrollView->setContentOffset(Point{width * sender.currentPage(), scrollView->contentOffset().y}, true);
}

void ActivityViewController::scrollViewDidScroll(ScrollView& scrolled) {
    if (&scrolled != scrollView.get() || !pageControl) return;
    const double width = scrolled.bounds().width();
    if (width <= 0) return;
    // Rounds to the nearest page: an offset of 500 in a 320-wide strip is 1.56, which gives page
    // 2.
    const int page = static_cast<int>(std::lround(scrolled.contentOffset().x / width));
    if (page == pageControl->currentPage()) return;
    pageControl->setCurrentPage(page);
    // The dots redraw at once only while dragging; an animated scroll redraws them when it ends.
    if (scrolled.isDragging()) pageControl->updateCurrentPageDisplay();
}

void ActivityViewController::scrollViewDidEndScrollingAnimation(ScrollView& scrolled) {
    if (&scrolled == scrollView.get() && pageControl) pageControl->updateCurrentPageDisplay();
}

void ActivityViewController::requestImageForItemAtIndex(CoverFlowView& coverFlow, size_t index) {
    if (adArray.empty()) return;
    // Maps the ring's virtual index to a real ad.
    const auto& ad = adArray[index % adArray.size()];
    const std::string url = ad ? ad->imageUrl.value_or("") : "";
    QLOG("%s [L%d] request image for index:%zu, %s", __func__, __LINE__, index, url.c_str());
    coverFlow.loadImageForItemAtIndex(index, url);
}

std::shared_ptr<Image> ActivityViewController::defaultImage(CoverFlowView&) {
    return Image::named(kDefaultPicture);
}

void ActivityViewController::didSelectItemAtIndex(CoverFlowView&, size_t index) {
    if (adArray.empty()) return;
    // Same modulo mapping as for images, so every copy in the ring opens its own ad.
    open(index % adArray.size());
}

void ActivityViewController::open(size_t index) {
    // Out-of-range or null ads are ignored.
    if (index >= adArray.size() || !adArray[index]) return;
    AdLinkRouter::open(*adArray[index]);
}

// The bar, the cover flow below it, and the picture strip with its page dots at the bottom.
PLATFORM_LAYOUT(ActivityViewController, "ActivityViewController", b) {
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    auto background = std::make_shared<View>(Rect{0, 0, 320, 568});
    background->setBackgroundColor(Color::rgb255(245, 245, 245));
    root->addSubview(background);
    b.outlet("bgview", background);

    auto flow = std::make_shared<CoverFlowView>(Rect{0, 44, 320, 340});
    root->addSubview(flow);
    b.outlet("flowView", flow);

    auto strip = std::make_shared<ScrollView>(Rect{0, 400, 320, 140});
    strip->setPagingEnabled(true);
    strip->setShowsHorizontalScrollIndicator(false);
    root->addSubview(strip);
    b.outlet("scrollView", strip);
    auto dots = std::make_shared<PageControl>(Rect{0, 540, 320, 20});
    dots->setHidesForSinglePage(true);
    root->addSubview(dots);
    b.outlet("pageControl", dots);
    // The dots report a tap on the page control as a value change.
    b.action(dots, "pageControlClicked:", ControlEvents::ValueChanged);

    auto bar = std::make_shared<View>(Rect{0, 0, 320, 44});
    bar->setBackgroundColor(Color::rgb255(253, 98, 42));
    bar->addSubview(makeTitleBarLabel(Rect{80, 7, 160, 30}, "活动"));
    // The bar is added last so it sits above the flow and the background.
    root->addSubview(bar);
    b.outlet("navBgView", bar);
}

}  // namespace quorvi
