/*
 * Shows one stylist's page and its actions. fromViewController picks the record: kFromStylist
 * reads info, kFromFavourites reads infoLiked, and each fill method returns at once for the other,
 * so both must be set before the view loads. The record's works become a row of tappable photos
 * that open a full-screen viewer. Like, share and booking send a request, show a sheet or open the
 * booking screen; back and booking first close a presented container this page is root of. Each
 * layout pass of the view places the comment space and the buttons below it.
 */
#include "salon/HairManViewController.h"

#include <cmath>

#include "model/CityInfo.h"
#include "model/LikedHairManListInfo.h"
#include "model/LoginInfo.h"
#include "model/ReserveHairManListInfo.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Application.h"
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
#include "platform/ui/TextView.h"
#include "platform/ui/Window.h"
#include "salon/FairPhotoViewController.h"
#include "salon/ReserveChoseViewController.h"
#include "service/Area.h"
#include "service/LoginSession.h"
#include "shell/AWActionSheet.h"
#include "shell/AWActionSheetCell.h"
#include "shell/AppDelegate.h"
#include "shell/HairManLikeRequest.h"
#include "shell/LoginPrompt.h"
#include "shell/ScreenLayout.h"
#include "shell/ScreenRequest.h"
#include "shell/StatusBar.h"
#include "shell/routes/ShareRoute.h"

using namespace platform;

namespace quorvi {

namespace {

// The screen's view: every layout pass of it tells the screen first.
class HairManPageView : public View {
  public:
    using View::View;
    // Set in viewDidLoad; empty until then, so an earlier layout pass does nothing.
    std::function<void()> willLayout;
    void layoutSubviews() override {
        if (willLayout) willLayout();
    }
};

}  // namespace

void HairManViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    using S = HairManViewController;
    b.outlet("iconImageView", &S::iconImageView)
        .outlet("titleLabel", &S::titleLabel)
        .outlet("positionLabel", &S::positionLabel)
        .outlet("likedLabel", &S::likedLabel)
        .outlet("provinceLabel", &S::provinceLabel)
        .outlet("favourityBtn", &S::favourityBtn)
        .outlet("hairManDetail", &S::hairManDetail)
        .outlet("productionScrollView", &S::productionScrollView)
        .outlet("commentTableView", &S::commentTableView)
        .outlet("commentBtnView", &S::commentBtnView)
        .outlet("scrollView", &S::scrollView)
        .action("shareAction:", &S::shareAction)
        .action("favourityAction:", &S::favourityAction)
        .action("reserveAction:", &S::reserveAction)
        .action("moreProduction:", &S::moreProduction)
        .action("moreComment:", &S::moreComment)
        .action("photoTapAction:", &S::photoTapAction);
}

void HairManViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // These run in this order and each fills only for its own origin, so at most one writes the
    // labels and photosArray.
    config(info);
    configHairManDetail();
    auto delegate = AppDelegate::shared();
    auto area = delegate ? delegate->area() : nullptr;
    // The label shows the app's current city, not one from the stylist record, and keeps its
    // layout text when there is no area or city.
    if (area && area->city()) provinceLabel->setText(area->city()->cityName.value_or(""));
    // Runs after the fill so photosArray already holds this stylist's works.
    initPhotos();
    // Captured weakly, so the view's callback does not keep the controller alive.
    std::weak_ptr<HairManViewController> weak = sharedAs<HairManViewController>();
    // Only the view this class's layout builds is a HairManPageView; any other view gets no layout
    // callback.
    if (auto page = std::dynamic_pointer_cast<HairManPageView>(view()))
        page->willLayout = [weak] {
            if (auto self = weak.lock()) self->viewWillLayoutSubviews();
        };
}

void HairManViewController::config(const std::shared_ptr<ReserveHairManListInfo>& record) {
    // Only for the stylist route; a null record leaves the layout's values.
    if (fromViewController != kFromStylist || !record) return;
    titleLabel->setText(record->hairManName.value_or(""));
    positionLabel->setText(record->positionName.value_or(""));
    // Shown as given here, while the favourites route parses the count and adds a suffix.
    likedLabel->setText(record->likedNum.value_or(""));
    iconImageView->setImage(Image::named("list_default_pic"));
    if (record->iconURLstr) WebImageLoader::shared().setImageWithURL(iconImageView, *record->iconURLstr);
    // Only a flag of exactly 1 disables the button.
    if (record->isFavoured == 1) favourityBtn->setEnabled(false);
    hairManDetail->setText(record->detail.value_or(""));
    hairManDetail->setEditable(false);
    // Rebuilt from the record's product list through the model's converter.
    photosArray = ReserveHairManListInfo::hairStyleProductsWithArray(record->hairStyleroductArray);
}

void HairManViewController::configHairManDetail() {
    if (fromViewController != kFromFavourites || !infoLiked) return;
    titleLabel->setText(infoLiked->hairManName.value_or(""));
    positionLabel->setText(infoLiked->positionName.value_or(""));
    // atoi turns a missing or non-numeric count into 0: "12" shows as "12个人喜欢", "abc" as "0个人喜欢".
    likedLabel->setText(std::to_string(std::atoi(infoLiked->likedNum.value_or("0").c_str())) + "个人喜欢");
    iconImageView->setImage(Image::named("list_default_pic"));
    if (infoLiked->iconURLstr) WebImageLoader::shared().setImageWithURL(iconImageView, *infoLiked->iconURLstr);
    // Hidden on this route, so favourityAction is not reachable from it.
    favourityBtn->setHidden(true);
    hairManDetail->setText(infoLiked->detail.value_or(""));
    // The URLs are taken as the liked record holds them.
    photosArray = infoLiked->jobphotos;
}

double HairManViewController::getPhotoFrameXFrom(int count, double windowWidth) {
    // Centres up to four photos: three on a 320 window start at 160 - 40 × 3 = 40 and end at 280;
    // zero or more than four start at 0.
    if (count >= 1 && count <= 4) return windowWidth / 2 - kPhotoWidth / 2 * count;
    return 0;
}

void HairManViewController::initPhotos() {
    const auto shown = productionScrollView->subviews();
    // The list is copied before removing, so the loop does not walk a list it changes; a rerun
    // starts from an empty strip.
    for (const auto& view : shown) view->removeFromSuperview();
    const int count = static_cast<int>(photosArray.size());
    // Up to three photos use a fixed 300 width; from four on the strip is count × 80 wide, e.g.
    // five gives 400. The zero height leaves nothing to scroll vertically.
    productionScrollView->setContentSize(Size{count > 3 ? kPhotoWidth * count : 300, 0});
    productionScrollView->setPagingEnabled(false);
    auto window = Application::sharedApplication().keyWindow();
    // Without a key window the centring assumes a 320-wide screen.
    const double width = window ? window->frame().width() : 320;
    double x = getPhotoFrameXFrom(count, width);
    std::weak_ptr<HairManViewController> weak = sharedAs<HairManViewController>();
    for (int i = 0; i < count; ++i) {
        auto photo = std::make_shared<ImageView>(Rect{x, 0, kPhotoWidth, kPhotoHeight});
        // Each photo shows the local picture until its URL loads.
        photo->setImage(Image::named("flow_default_pic"));
        WebImageLoader::shared().setImageWithURL(photo, photosArray[i]);
        photo->setUserInteractionEnabled(true);
        // The tag carries the index, 300 + i, which photoTapAction reads back.
        photo->setTag(kPhotoTagBase + i);
        // The handler holds the controller weakly, so the photos do not keep it alive.
        photo->addGestureRecognizer(std::make_shared<TapGestureRecognizer>(weak, [weak](GestureRecognizer& tap) {
            if (auto self = weak.lock()) self->photoTapAction(tap);
        }));
        productionScrollView->addSubview(photo);
        x += kPhotoWidth;
    }
}

void HairManViewController::viewWillLayoutSubviews() {
    Rect comments = commentTableView->frame();
    // The comment space is set 5 high on every pass; with its layout top of 380 the buttons land
    // at 395, end at 425, and the page is 445 high.
    comments.size.height = 5;
    commentTableView->setFrame(comments);
    Rect buttons = commentBtnView->frame();
    buttons.origin.y = comments.maxY() + 10;
    commentBtnView->setFrame(buttons);
    // Width 0 keeps horizontal scrolling off; only the height follows the buttons.
    scrollView->setContentSize(Size{0, buttons.maxY() + 20});
}

std::shared_ptr<ViewController> HairManViewController::presenterOfOwnContainer() const {
    auto navigation = navigationController();
    // None when there is no navigation controller, it holds no screens, or this screen is not its
    // first.
    if (!navigation || navigation->viewControllers().empty() || navigation->viewControllers().front().get() != this)
        return nullptr;
    return navigation->presentingViewController();
}

void HairManViewController::backAction(View&) {
    // The sender is unused; both paths share the no-argument version.
    backAction();
}

void HairManViewController::backAction() {
    if (auto presenter = presenterOfOwnContainer()) {
        // Dismissing what the presenter shows closes this page with its container, as there is no
        // earlier screen to pop to.
        presenter->dismissViewControllerAnimated(true);
        return;
    }
    // Otherwise the base class's normal back.
    BaseViewController::backAction();
}

void HairManViewController::openPhotos(std::optional<int> index) {
    auto viewer = std::make_shared<FairPhotoViewController>();
    // The viewer gets its own copy of the URLs.
    viewer->photoArrays = photosArray;
    // No index leaves the viewer's own starting index.
    if (index) viewer->showindex = *index;
    // The stylist route presents the viewer modally and tells it so; the favourites route pushes
    // it instead, and without a navigation controller nothing opens.
    if (fromViewController == kFromStylist) {
        viewer->fromWhere = kFromStylist;
        presentViewController(viewer, true, [] {});
    } else if (auto navigation = navigationController()) {
        navigation->pushViewController(viewer, true);
    }
}

void HairManViewController::photoTapAction(GestureRecognizer& sender) {
    auto view = sender.view();
    // The tag minus 300 is the photo's index, e.g. tag 302 gives 2; a recognizer with no view
    // gives 0.
    openPhotos(view ? view->tag() - kPhotoTagBase : 0);
}

void HairManViewController::moreProduction(Button&) {
    openPhotos(std::nullopt);
}

void HairManViewController::shareAction(Button&) {
    // No sheet unless LoginPrompt::loggedInOrPresent passes.
    if (!LoginPrompt::loggedInOrPresent()) return;
    // The sheet reports taps back to this controller through DidTapOnItemAtIndex.
    auto sheet = std::make_shared<AWActionSheet>(sharedAs<AWActionSheetDelegate>(), 4);
    sheet->showInView(view());
}

void HairManViewController::DidTapOnItemAtIndex(int index) {
    // The tapped item's index goes to the share route with flag 1; a route that builds no screen
    // leaves nothing to show.
    auto screen = Route<ShareRoute>::make({.sheetItem = index, .flag = 1});
    if (!screen) return;
    if (auto navigation = navigationController()) navigation->pushViewController(screen, true);
}

void HairManViewController::favourityAction(Button&) {
    // A null info sends nothing.
    if (!info) return;
    loadDataLikeAction(info->productId, info->photoid);
}

void HairManViewController::loadDataLikeAction(int stylistId, const std::optional<std::string>& photoid) {
    // Like or unlike follows the current flag, taken as 0 when there is no record.
    const auto like = HairManLikeRequest::likeFor(info ? info->isFavoured : 0);
    auto self = sharedAs<HairManViewController>();
    // self is held strongly until the answer, so the flag is flipped even if the page was closed
    // meanwhile.
    HairManLikeRequest::sendLike(
        *this, HairManLikeRequest::likeParameters(std::to_string(stylistId), photoid.value_or(""), like), [self] {
            if (!self->info) return;
            // Flipped only on the answer, so the next tap sends the opposite request; the toast
            // reads the new flag. The record may be shared with the list that opened this page.
            self->info->isFavoured = HairManLikeRequest::flipped(self->info->isFavoured);
            self->showToast(HairManLikeRequest::isLiked(self->info->isFavoured) ? "我已喜欢该美发师"
                                                                                 : "取消喜欢该美发师");
        });
}

void HairManViewController::reserveAction(Button&) {
    auto booking = std::make_shared<ReserveChoseViewController>();
    // From the favourites the stylist record carries no salon: the liked record names it.
    if (fromViewController == kFromFavourites && infoLiked)
        booking->partnerId = infoLiked->contractPartnerId.value_or("");
    else
        booking->partnerId = info ? info->partnerId.value_or("") : "";
    // Pushes on the app's main navigation controller, not this screen's own, so it still works
    // after this screen's container is gone.
    auto push = [booking] {
        auto delegate = AppDelegate::shared();
        if (delegate && delegate->navigationController())
            delegate->navigationController()->pushViewController(booking, true);
    };
    // Presented over the booking, the page would hide the new screen: it goes first.
    if (auto presenter = presenterOfOwnContainer()) {
        // The push runs only once the dismissal completes.
        presenter->dismissViewControllerAnimated(true, push);
        return;
    }
    // Not the root of a presented container: pushes at once.
    push();
}

// The bar with back and share; picture, name, position, likes and city; the description, the works
// strip with its "more" button, the comment space and the like and booking buttons.
PLATFORM_LAYOUT(HairManViewController, "HairManViewController", b) {
    const auto plain = ScreenLayout::screenView();
    // The root is a HairManPageView so layout passes reach viewWillLayoutSubviews; it copies the
    // plain screen view's frame and colour.
    auto root = b.top(std::make_shared<HairManPageView>(plain->frame()));
    root->setBackgroundColor(plain->backgroundColor());
    std::shared_ptr<Button> back;
    auto bar = ScreenLayout::navigationBar("发型师详情", &back);
    b.action(back, "backAction:");
    auto share = std::make_shared<Button>(Rect{270, 7, 44, 30});
    share->setTitle(std::string("分享"));
    share->setTitleColor(Color::white());
    bar->addSubview(share);
    b.action(share, "shareAction:");
    // The page scrolls below the bar's 44 points, 568 in all with its 524 height.
    auto page = std::make_shared<ScrollView>(Rect{0, 44, 320, 524});
    root->addSubview(page);
    b.outlet("scrollView", page);
    // Adds to the page and binds by outlet name; the booking and "more" buttons are added
    // directly, with actions but no outlet.
    auto add = [&](const std::shared_ptr<View>& view, const char* outlet) {
        page->addSubview(view);
        b.outlet(outlet, view);
    };
    auto label = [](Rect frame, double size, Color color) {
        auto made = std::make_shared<Label>(frame);
        made->setFont(Font::systemFont(size));
        made->setTextColor(color);
        return made;
    };
    const Color grey = Color::rgb255(128, 128, 128);
    add(std::make_shared<ImageView>(Rect{10, 10, 80, 80}), "iconImageView");
    add(label(Rect{100, 10, 200, 22}, 16, Color::black()), "titleLabel");
    add(label(Rect{100, 36, 200, 18}, 13, grey), "positionLabel");
    add(label(Rect{100, 58, 100, 18}, 12, grey), "likedLabel");
    add(label(Rect{200, 58, 100, 18}, 12, grey), "provinceLabel");
    auto like = std::make_shared<Button>(Rect{10, 100, 145, 34});
    like->setTitle(std::string("喜欢TA"));
    like->setTitleColor(Color::rgb255(196, 0, 125));
    add(like, "favourityBtn");
    b.action(like, "favourityAction:");
    auto book = std::make_shared<Button>(Rect{165, 100, 145, 34});
    book->setTitle(std::string("预约TA"));
    book->setTitleColor(Color::white());
    book->setBackgroundColor(Color::rgb255(196, 0, 125));
    page->addSubview(book);
    b.action(book, "reserveAction:");
    auto detail = std::make_shared<TextView>(Rect{10, 144, 300, 80});
    add(detail, "hairManDetail");
    auto works = std::make_shared<ScrollView>(Rect{0, 234, 320, 99});
    add(works, "productionScrollView");
    auto more = std::make_shared<Button>(Rect{10, 340, 300, 30});
    more->setTitle(std::string("查看全部作品"));
    more->setTitleColor(grey);
    page->addSubview(more);
    b.action(more, "moreProduction:");
    // A plain 5-high view bound as commentTableView; viewWillLayoutSubviews keeps it that tall and
    // moves the buttons below it.
    add(std::make_shared<View>(Rect{0, 380, 320, 5}), "commentTableView");
    auto commentButtons = std::make_shared<View>(Rect{0, 395, 320, 30});
    // Its y is recomputed on each layout pass; the 395 here matches that result.
    add(commentButtons, "commentBtnView");
    auto moreComments = std::make_shared<Button>(Rect{10, 0, 300, 30});
    moreComments->setTitle(std::string("查看更多评论"));
    moreComments->setTitleColor(grey);
    commentButtons->addSubview(moreComments);
    b.action(moreComments, "moreComment:");
    // Added last so the bar draws over the scrolling page.
    root->addSubview(bar);
}

}  // namespace quorvi
