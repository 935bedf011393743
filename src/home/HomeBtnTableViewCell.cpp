/*
 * Drives Home's header row cell: a paged picture slider, eight shortcut buttons that open deal
 * lists or other screens, four tappable picture-ad slots and an address line. The layout block
 * builds the views and registers the outlet and action names that bindings maps onto members.
 * configPicAdScrollViewWithData and setAdsArray fill the slider and the slots. pageTurn and
 * autoScroll advance the slider through sliderIndex_, which the scroll callbacks reset whenever
 * the user swipes. A tapped slot's tag picks its ad from adsArray_ for AdLinkRouter.
 */
#include "home/HomeBtnTableViewCell.h"

#include <cmath>
#include <iterator>

#include "home/AdLinkRouter.h"
#include "home/CategoryViewController.h"
#include "home/HomeBtnTableViewCellDelegate.h"
#include "home/TagTapGestureRecognizer.h"
#include "model/ADInfo.h"
#include "model/CategoryInfo.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Timer.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "service/Deployment.h"
#include "shell/AppDelegate.h"
#include "shell/PartnerBaseTableViewController.h"
#include "shell/routes/NewSelfserviceRoute.h"
#include "shell/routes/ProductTableRoute.h"

using namespace platform;

namespace quorvi {

namespace {

constexpr double kSlotCornerRadius = 6;

// Builds a category holding only an id and a name, which is all that openDealList hands to the
// deal list.
std::shared_ptr<CategoryInfo> categoryNamed(const char* id, const char* name) {
    auto category = std::make_shared<CategoryInfo>();
    category->categoryId = id;
    category->name = name;
    return category;
}

// The deal list of one category, and of one of its sub-categories when one is given.
void openDealList(const char* categoryId, const char* categoryName, const char* subId = nullptr,
                  const char* subName = nullptr) {
    // The route's controller must be a PartnerBaseTableViewController; any other controller gives
    // no screen.
    auto list = std::dynamic_pointer_cast<PartnerBaseTableViewController>(Route<ProductTableRoute>::make({}));
    if (!list) return;
    list->setCategory(categoryNamed(categoryId, categoryName));
    list->setCategorySelectIndex(-1);
    if (subId) {
        list->setSubCategory(categoryNamed(subId, subName));
        list->setSubCategorySelectIndex(-1);
    }
    // Nothing is pushed when there is no app delegate.
    if (auto delegate = AppDelegate::shared()) delegate->pushController(list);
}

}  // namespace

// These names must match the ones the layout block registers; there, the adScrollView outlet is
// bound to a hidden, zero-sized view.
void HomeBtnTableViewCell::bindings(LayoutBindings& b) {
    b.outlet("picAdScrollView", &HomeBtnTableViewCell::picAdScrollView)
        .outlet("pageControl", &HomeBtnTableViewCell::pageControl)
        .outlet("adImage1", &HomeBtnTableViewCell::adImage1)
        .outlet("adImage2", &HomeBtnTableViewCell::adImage2)
        .outlet("adImage3", &HomeBtnTableViewCell::adImage3)
        .outlet("adImage4", &HomeBtnTableViewCell::adImage4)
        .outlet("addressIcon", &HomeBtnTableViewCell::addressIcon)
        .outlet("addressLabel", &HomeBtnTableViewCell::addressLabel)
        .outlet("adScrollView", &HomeBtnTableViewCell::adScrollView)
        .action("foodButtonAction:", &HomeBtnTableViewCell::foodButtonAction)
        .action("filmButtonAction:", &HomeBtnTableViewCell::filmButtonAction)
        .action("ktvButtonAction:", &HomeBtnTableViewCell::ktvButtonAction)
        .action("hotelButtonAction:", &HomeBtnTableViewCell::hotelButtonAction)
        .action("femaleAction:", &HomeBtnTableViewCell::femaleAction)
        .action("scenicSpotButtonAction:", &HomeBtnTableViewCell::scenicSpotButtonAction)
        .action("couponButtonAction:", &HomeBtnTableViewCell::couponButtonAction)
        .action("scoreButtonAction:", &HomeBtnTableViewCell::scoreButtonAction);
}

HomeBtnTableViewCell::HomeBtnTableViewCell(TableViewCellStyle style, std::string reuseIdentifier)
    : TableViewCell(style, std::move(reuseIdentifier)) {
    // The selection shading takes the cell's bounds at construction.
    auto selected = std::make_shared<View>(bounds());
    selected->setBackgroundColor(Color::rgb255(235, 226, 212));
    setSelectedBackgroundView(selected);
}

void HomeBtnTableViewCell::configPicAdScrollViewWithData(const std::vector<std::string>& addresses) {
    // The addresses are kept even when there is no scroll view, so pageTurn and autoScroll still
    // know the page count.
    imageAds_ = addresses;
    if (!picAdScrollView) return;
    // Loops over a copy of the subviews because removeFromSuperview changes the live list.
    const auto oldPages = picAdScrollView->subviews();
    for (const auto& page : oldPages) page->removeFromSuperview();

    const auto count = static_cast<double>(addresses.size());
    // A content height of 0 keeps scrolling horizontal; the width is one kPageWidth per address,
    // so no addresses give an empty slider that cannot scroll.
    picAdScrollView->setContentSize(Size{kPageWidth * count, 0});
    picAdScrollView->setPagingEnabled(true);
    picAdScrollView->setShowsHorizontalScrollIndicator(false);
    picAdScrollView->setShowsVerticalScrollIndicator(false);
    // The cell becomes the slider's delegate, so a swipe updates both the page dots and
    // sliderIndex_.
    picAdScrollView->setDelegate(std::dynamic_pointer_cast<ScrollViewDelegate>(shared_from_this()));
    if (pageControl) pageControl->setNumberOfPages(static_cast<int>(addresses.size()));

    const Rect bounds = picAdScrollView->bounds();
    std::weak_ptr<HomeBtnTableViewCell> weakSelf = std::static_pointer_cast<HomeBtnTableViewCell>(shared_from_this());
    for (size_t i = 0; i < addresses.size(); ++i) {
        // Pages sit kPageWidth apart but take the slider's own bounds width, so they tile evenly
        // only when the two are equal.
        auto page = std::make_shared<ImageView>(
            Rect{kPageWidth * static_cast<double>(i), 0, bounds.width(), bounds.height()});
        WebImageLoader::shared().setImageWithURL(page, addresses[i], Image::named(kPlaceholderPicture));
        page->setContentMode(ContentMode::ScaleAspectFill);
        page->setClipsToBounds(true);
        page->setAutoresizingMask(AutoresizingFlexibleHeight);
        page->setUserInteractionEnabled(true);
        // Every page's tap goes to openAd() with no page index attached.
        page->addGestureRecognizer(std::make_shared<TapGestureRecognizer>(weakSelf, [weakSelf](GestureRecognizer&) {
            if (auto self = weakSelf.lock()) self->openAd();
        }));
        picAdScrollView->addSubview(page);
    }
}

void HomeBtnTableViewCell::pageTurn() {
    // Wraps to the first page once the index passes the last. Example with 3 pictures: calls show
    // 0, 1, 2, then index 3 wraps to 0 and the index becomes 1.
    if (sliderIndex_ >= static_cast<int>(imageAds_.size())) sliderIndex_ = 0;
    if (picAdScrollView)
        picAdScrollView->setContentOffset(
            Point{static_cast<double>(sliderIndex_) * picAdScrollView->bounds().width(), 0}, false);
    if (pageControl) pageControl->setCurrentPage(sliderIndex_);
    ++sliderIndex_;
}

void HomeBtnTableViewCell::scrollViewDidScroll(ScrollView& scrollView) {
    // Takes the page under the left edge, truncated; an offset of 500 with kPageWidth 320 gives
    // page 1, and the next pageTurn or autoScroll continues from there.
    const int page = static_cast<int>(std::trunc(scrollView.contentOffset().x / kPageWidth));
    if (pageControl) pageControl->setCurrentPage(page);
    sliderIndex_ = page;
}

void HomeBtnTableViewCell::scrollViewDidEndDecelerating(ScrollView& scrollView) {
    // Reads the page again once scrolling settles, so the final offset decides the page.
    scrollViewDidScroll(scrollView);
}

void HomeBtnTableViewCell::setAdsArray(std::vector<std::shared_ptr<ADInfo>> ads) {
    // Kept so that a later tap can look up its ad by the slot's tag.
    adsArray_ = std::move(ads);
    configFourPicAd(adsArray_);
}

std::vector<std::shared_ptr<ImageView>> HomeBtnTableViewCell::adSlots() const {
    return {adImage1, adImage2, adImage3, adImage4};
}

void HomeBtnTableViewCell::configFourPicAd(const std::vector<std::shared_ptr<ADInfo>>& ads) {
    // An empty list leaves the slots as they were.
    if (ads.empty()) return;
    std::weak_ptr<HomeBtnTableViewCell> weakSelf = std::static_pointer_cast<HomeBtnTableViewCell>(shared_from_this());
    const auto slots = adSlots();
    for (size_t i = 0; i < slots.size(); ++i) {
        const auto& slot = slots[i];
        if (!slot) continue;
        // Slots beyond the end of the list get no ad and no recogniser, but still get the shape
        // settings below.
        const std::shared_ptr<ADInfo> ad = i < ads.size() ? ads[i] : nullptr;
        if (ad && ad->imageUrl) {
            WebImageLoader::shared().setImageWithURL(slot, *ad->imageUrl);
            // A slot laid out again keeps one recogniser, not one per layout.
            for (const auto& old : slot->gestureRecognizers()) slot->removeGestureRecognizer(old);
            auto tap = std::make_shared<TagTapGestureRecognizer>(weakSelf, [weakSelf](GestureRecognizer& recognizer) {
                if (auto self = weakSelf.lock()) self->adTapPressed(static_cast<TagTapGestureRecognizer&>(recognizer));
            });
            // The tag is the slot's position, which toViewControllerWith uses as the index into
            // adsArray_.
            tap->setTag(static_cast<int>(i));
            slot->addGestureRecognizer(tap);
        }
        slot->setUserInteractionEnabled(true);
        slot->setCornerRadius(kSlotCornerRadius);
        slot->setClipsToBounds(true);
    }
}

void HomeBtnTableViewCell::adTapPressed(TagTapGestureRecognizer& recognizer) {
    toViewControllerWith(recognizer);
}

void HomeBtnTableViewCell::toViewControllerWith(const TagTapGestureRecognizer& recognizer) {
    const int index = recognizer.tag();
    // A tag outside the current list, or a null entry, opens nothing.
    if (index < 0 || static_cast<size_t>(index) >= adsArray_.size()) return;
    const auto& ad = adsArray_[static_cast<size_t>(index)];
    if (!ad) return;
    // A web advertisement without an address opens the platform's site, and keeps that address.
    if (ad->linkType == 0 && (!ad->linkUrl || ad->linkUrl->empty()))
        ad->linkUrl = std::string(deployment::kMobileSiteUrl);
    AdLinkRouter::open(*ad);
}

void HomeBtnTableViewCell::openAd() {
    QLOG("打开广告~~~~");
}

void HomeBtnTableViewCell::openAd(Button&) {}

void HomeBtnTableViewCell::autoScroll() {
    // Example with 3 pictures: the first three calls show pages 0, 1 and 2 with animation; the
    // fourth jumps back to 0 without animation and leaves the index at 1.
    const bool wraps = sliderIndex_ >= static_cast<int>(imageAds_.size());
    // Taken before the move: the swipe reading works in 320-point pages and would pull a
    // 310-point page back.
    const int page = wraps ? 0 : sliderIndex_;
    if (picAdScrollView)
        picAdScrollView->setContentOffset(Point{kButtonPageWidth * static_cast<double>(page), 0}, !wraps);
    if (pageControl) pageControl->setCurrentPage(page);
    sliderIndex_ = page + 1;
}

void HomeBtnTableViewCell::buildAdSliderView() {
    if (!picAdScrollView) return;
    const auto oldPages = picAdScrollView->subviews();
    for (const auto& page : oldPages) page->removeFromSuperview();
    std::weak_ptr<HomeBtnTableViewCell> weakSelf = std::static_pointer_cast<HomeBtnTableViewCell>(shared_from_this());
    for (size_t i = 0; i < imageAds_.size(); ++i) {
        // Adds one button per stored address, each kButtonPageWidth wide and tagged with its
        // position.
        auto button = std::make_shared<Button>(
            Rect{kButtonPageWidth * static_cast<double>(i), 0, kButtonPageWidth, kButtonPageHeight});
        button->setTag(static_cast<int>(i));
        button->addTarget(
            weakSelf,
            [weakSelf](Control& sender) {
                if (auto self = weakSelf.lock()) self->openAd(static_cast<Button&>(sender));
            },
            ControlEvents::TouchUpInside);
        picAdScrollView->addSubview(button);
    }
    // The dots go back to the first page, but sliderIndex_ is left as it was.
    picAdScrollView->setContentSize(Size{kButtonPageWidth * static_cast<double>(imageAds_.size()), 0});
    if (pageControl) {
        pageControl->setNumberOfPages(static_cast<int>(imageAds_.size()));
        pageControl->setCurrentPage(0);
    }
}

void HomeBtnTableViewCell::configcellWithDefaultImage(const std::string& address) {
    // Sized from the cell's frame at the time of the call; each call adds another image view on
    // top of the cell.
    image = std::make_shared<ImageView>(Rect{0, 0, frame().width(), frame().height()});
    WebImageLoader::shared().setImageWithURL(image, address, Image::named(kPlaceholderPicture));
    addSubview(image);
}

// Each shortcut opens the deal list of a fixed category id, and some also fix a sub-category; the
// ids and names are passed as they stand.
void HomeBtnTableViewCell::foodButtonAction(Button&) {
    openDealList("1", "美食");
}

void HomeBtnTableViewCell::filmButtonAction(Button&) {
    openDealList("2", "休闲娱乐", "0", "休闲娱乐");
}

void HomeBtnTableViewCell::ktvButtonAction(Button&) {
    openDealList("6", "旅游", "0", "全部旅游");
}

void HomeBtnTableViewCell::hotelButtonAction(Button&) {
    openDealList("4", "酒店", "65", "住宿");
}

void HomeBtnTableViewCell::femaleAction(Button&) {
    openDealList("5", "购物");
}

void HomeBtnTableViewCell::scoreButtonAction(Button&) {
    openDealList("3", "全部美容美发");
}

void HomeBtnTableViewCell::scenicSpotButtonAction(Button&) {
    auto booking = Route<NewSelfserviceRoute>::make({});
    // Pushed only when both the route's controller and the app delegate exist.
    if (auto delegate = AppDelegate::shared(); delegate && booking) delegate->pushController(booking);
}

void HomeBtnTableViewCell::couponButtonAction(Button&) {
    if (auto delegate = AppDelegate::shared()) delegate->pushController(std::make_shared<CategoryViewController>());
}

// The slider on top, two rows of four shortcut buttons, the four picture advertisements, then
// the address line at the bottom.
PLATFORM_LAYOUT(void, "HomeBtnTableViewCell", b) {
    // A 320x435 cell: the slider spans 0 to 140, the shortcuts 146 to 280, the slots 290 to 402,
    // and the address line starts at 410.
    auto cell = b.top(std::make_shared<HomeBtnTableViewCell>());
    cell->setFrame(Rect{0, 0, 320, 435});
    cell->setReuseIdentifier(HomeBtnTableViewCell::kIdentifier);
    auto content = cell->contentView();

    auto slider = std::make_shared<ScrollView>(Rect{0, 0, 320, 140});
    // The dots are 100 wide starting at x 110, so they centre at x 160 near the slider's bottom
    // edge.
    auto dots = std::make_shared<PageControl>(Rect{110, 118, 100, 20});
    content->addSubview(slider);
    content->addSubview(dots);
    b.outlet(cell, "picAdScrollView", slider);
    b.outlet(cell, "pageControl", dots);

    struct Shortcut {
        const char* title;
        const char* icon;
        const char* action;
    };
    static const Shortcut kShortcuts[] = {
        {"美食", "home_btn_food.png", "foodButtonAction:"},
        {"休闲娱乐", "home_btn_film.png", "filmButtonAction:"},
        {"旅游", "home_btn_travel.png", "ktvButtonAction:"},
        {"酒店", "home_btn_hotel.png", "hotelButtonAction:"},
        {"购物", "home_btn_shopping.png", "femaleAction:"},
        {"美发预约", "home_btn_salon.png", "scenicSpotButtonAction:"},
        {"全部分类", "home_btn_category.png", "couponButtonAction:"},
        {"美容美发", "home_btn_beauty.png", "scoreButtonAction:"},
    };
    for (size_t i = 0; i < std::size(kShortcuts); ++i) {
        // Columns are 80 points wide, with a 60-point button inset by 10; for example, i 5 falls
        // in column 1 and row 1, so its button sits at x 90, y 216.
        const double x = 80.0 * static_cast<double>(i % 4);
        const double y = 146 + 70.0 * static_cast<double>(i / 4);
        auto button = std::make_shared<Button>(Rect{x + 10, y, 60, 64});
        button->setImage(Image::named(kShortcuts[i].icon));
        button->setTitle(kShortcuts[i].title);
        button->setTitleColor(Color::rgb255(80, 80, 80));
        button->titleLabel()->setFont(Font::systemFont(12));
        content->addSubview(button);
        // Each action name is one that bindings maps to a handler.
        b.action(cell, button, kShortcuts[i].action);
    }

    const char* slotNames[] = {"adImage1", "adImage2", "adImage3", "adImage4"};
    for (size_t i = 0; i < std::size(slotNames); ++i) {
        // Two 151-wide columns separated by a 6-point gap; for example, slot 3 (adImage4) lands at
        // x 163, y 348.
        const double x = i % 2 == 0 ? 6 : 163;
        const double y = 290 + 58.0 * static_cast<double>(i / 2);
        auto slot = std::make_shared<ImageView>(Rect{x, y, 151, 54});
        slot->setBackgroundColor(Color::rgb255(235, 235, 235));
        content->addSubview(slot);
        b.outlet(cell, slotNames[i], slot);
    }

    auto icon = std::make_shared<ImageView>(Rect{10, 412, 12, 14});
    icon->setImage(Image::named("icon_location.png"));
    auto address = std::make_shared<Label>(Rect{26, 410, 284, 18});
    address->setFont(Font::systemFont(12));
    address->setTextColor(Color::rgb255(128, 128, 128));
    content->addSubview(icon);
    content->addSubview(address);
    b.outlet(cell, "addressIcon", icon);
    b.outlet(cell, "addressLabel", address);

    // A hidden, zero-sized scroll view fills the adScrollView outlet.
    auto unused = std::make_shared<ScrollView>(Rect{0, 0, 0, 0});
    unused->setHidden(true);
    content->addSubview(unused);
    b.outlet(cell, "adScrollView", unused);
}

}  // namespace quorvi
