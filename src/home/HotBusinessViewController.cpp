/*
 * Builds the hot business districts page in code: a 44-point title bar with a back button, then a
 * scroll view holding two stacked parts, a grid of picture buttons above a grid of numbered
 * buttons. viewDidLoad fills both grids from fixed entries and then asks the server. addGridButton
 * places each button from its index. viewWillLayoutSubviews later shrinks each part to the bottom
 * of its last button plus a margin, and starts the second part where the first ends.
 */
#include "home/HotBusinessViewController.h"

#include <cstdlib>

#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "service/APIClient.h"
#include "service/AppContext.h"
#include "shell/TitleBarViews.h"

using namespace platform;

namespace quorvi {

namespace {

constexpr const char* kPlaceholder = "btn_pink.png";
constexpr int kColumns = 3;

bool isWebAddress(const std::string& entry) {
    return entry.rfind("http://", 0) == 0 || entry.rfind("https://", 0) == 0;
}

// The bottom edge of the last subview plus a 20-point margin; 0 without subviews.
double fittedHeight(const View& part) {
    const auto& subviews = part.subviews();
    // With the four 70-point pictures, the last button sits on row 1 at y 110, so the first part
    // becomes 180 + 20 = 200 points tall. In the second part the last numbered button (index 7,
    // row 2, y 100, height 20) gives 140.
    return subviews.empty() ? 0 : subviews.back()->frame().maxY() + 20;
}

}  // namespace

void HotBusinessViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // These sizes must be set before initViewWith, which reads them for every grid button.
    _W = 70;
    _H = 70;
    _W_btn = 50;
    _H_btn = 20;

    initNaviBar();
    auto root = view();
    // The scroll view starts right under the title bar, so initNaviBar has to run first.
    sv = std::make_shared<ScrollView>(Rect{0, naviBar->frame().maxY(), 320, 568});
    sv->setBackgroundColor(Color::white());
    root->addSubview(sv);

    firstPart = std::make_shared<View>(Rect{0, 0, 320, 200});
    firstPart->setBackgroundColor(Color::gray());
    secondPart = std::make_shared<View>(Rect{0, 200, 320, 200});
    secondPart->setBackgroundColor(Color::lightGray());
    sv->addSubview(firstPart);
    sv->addSubview(secondPart);
    auto separator = std::make_shared<View>(Rect{10, 0, 300, 1});
    separator->setBackgroundColor(Color::rgb255(196, 0, 126));
    secondPart->addSubview(separator);
    sv->setContentSize(Size{320, 600});

    // Four picture entries and eight numbered entries; none of them is a web address, so every
    // picture button shows the placeholder.
    imagesArray = std::vector<std::string>(4, "btn_pink");
    btnsArray = std::vector<std::string>(8, "btn_pink");
    initViewWith(imagesArray);

    // On a layout that draws under the status bar, each direct subview of the root (the title bar
    // and the scroll view) moves down 20 points.
    if (drawsUnderStatusBar()) {
        for (const auto& subview : root->subviews()) {
            Rect frame = subview->frame();
            frame.origin.y += 20;
            subview->setFrame(frame);
        }
    }

    loadArrays();
    QLOG(" imagesArraycount = %zu  btnsArraycount = %zu ", imagesArray ? imagesArray->size() : 0,
         btnsArray ? btnsArray->size() : 0);
}

void HotBusinessViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    QLOG("first subview的数量 = %zu", firstPart ? firstPart->subviews().size() : 0);
    // The phone lays the page out right after this.
    viewWillLayoutSubviews();
}

void HotBusinessViewController::viewWillLayoutSubviews() {
    // Before viewDidLoad has built the parts there is nothing to fit.
    if (!firstPart || !secondPart) return;
    firstPart->setFrame(Rect{0, 0, 320, fittedHeight(*firstPart)});
    // The second part is placed after the first has been resized, so its y follows the first
    // part's new height.
    secondPart->setFrame(Rect{0, firstPart->frame().maxY(), 320, fittedHeight(*secondPart)});
}

void HotBusinessViewController::initNaviBar() {
    naviBar = std::make_shared<View>(Rect{0, 0, 320, 44});
    auto background = std::make_shared<ImageView>(Rect{0, 0, 320, 44});
    background->setImage(Image::named("navi_bar_bg.png"));
    auto title = makeTitleBarLabel(Rect{80, 7, 160, 30}, "热门商圈");
    auto back = makeTitleBarBackButton(Rect{4, 7, 50, 30});
    // The back button holds only a weak reference, so the title bar does not keep the controller
    // alive; a tap after the controller is gone does nothing.
    std::weak_ptr<HotBusinessViewController> weakSelf = sharedAs<HotBusinessViewController>();
    back->addTarget(
        weakSelf, [weakSelf](Control&) { if (auto self = weakSelf.lock()) self->backClick(); },
        ControlEvents::TouchUpInside);
    naviBar->addSubview(background);
    naviBar->addSubview(title);
    naviBar->addSubview(back);
    view()->addSubview(naviBar);
}

void HotBusinessViewController::initViewWith(const std::optional<std::vector<std::string>>& array) {
    if (!array || !firstPart || !secondPart) return;
    // Pictures are fetched from the web only when the shared context exists and allows pictures.
    const bool picturesAllowed = AppContext::sharedContext() && AppContext::sharedContext()->isDisplayImage();

    // Both grids come from the member lists, not from the argument, which only decides whether
    // anything is built; each call adds a further set of buttons to the parts.
    const auto& images = imagesArray.value_or(std::vector<std::string>{});
    for (size_t i = 0; i < images.size(); ++i) {
        auto button = addGridButton(*firstPart, i, _W, _H, &HotBusinessViewController::clickImage);
        button->setBackgroundColor(Color::green());
        // The entries name pictures of the application, not web addresses: those show the
        // placeholder alone.
        if (picturesAllowed && isWebAddress(images[i])) {
            WebImageLoader::shared().setImageWithURL(button, images[i], ControlState::Normal,
                                                     Image::named(kPlaceholder));
        } else {
            button->setImage(Image::named(kPlaceholder));
        }
    }
    const auto& numbered = btnsArray.value_or(std::vector<std::string>{});
    for (size_t j = 0; j < numbered.size(); ++j) {
        auto button = addGridButton(*secondPart, j, _W_btn, _H_btn, &HotBusinessViewController::clickBtn);
        button->setBackgroundColor(Color::blue());
        button->setTitle(std::to_string(j));
    }
}

std::shared_ptr<Button> HotBusinessViewController::addGridButton(View& part, size_t index, double width,
                                                                 double height,
                                                                 void (HotBusinessViewController::*action)(Button&)) {
    // Three columns across 280 points from x 20, rows 20 points apart.
    const double gap = (280 - kColumns * width) / 2;
    const double column = static_cast<double>(index % kColumns);
    // Integer division puts index 3 on row 1: a picture at y 20 + 90 = 110.
    const double row = static_cast<double>(index / kColumns);
    auto button = std::make_shared<Button>(Rect{20 + column * (width + gap), 20 + row * (height + 20), width, height});
    std::weak_ptr<HotBusinessViewController> weakSelf = sharedAs<HotBusinessViewController>();
    button->addTarget(
        weakSelf,
        [weakSelf, action](Control& sender) {
            // The member pointer is called on the locked controller, with the sender cast back to
            // the button it came from.
            if (auto self = weakSelf.lock()) ((*self).*action)(static_cast<Button&>(sender));
        },
        ControlEvents::TouchUpInside);
    part.addSubview(button);
    return button;
}

void HotBusinessViewController::loadArrays() {
    showLoadingViewWithMessage(std::string("加载中..."));
    // The handlers hold the controller strongly, so it lives until the request ends and the
    // loading overlay is hidden on either outcome.
    auto self = sharedAs<HotBusinessViewController>();
    APIClient::sharedClient().postAction(
        kAction, Json::object(),
        [self](const APIOperation&, const std::optional<Json>&) {
            self->hideLoadingView();
            // Both lists are emptied, so the two initViewWith calls return at once and the grids
            // built in viewDidLoad stay on screen.
            self->imagesArray.reset();
            self->btnsArray.reset();
            self->initViewWith(self->imagesArray);
            self->initViewWith(self->btnsArray);
        },
        [self](const APIOperation&, const APIError& error) {
            self->hideLoadingView();
            QLOG("HotBusinessViewController---Response error is %s", error.description.c_str());
            self->showToast("网络不给力");
        });
}

void HotBusinessViewController::clickImage(Button&) {
    QLOG("Click Click");
}

void HotBusinessViewController::clickBtn(Button&) {
    QLOG("Click Click");
}

void HotBusinessViewController::backClick() {
    // Does nothing when the page is not inside a navigation controller.
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

}  // namespace quorvi
