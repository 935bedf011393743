/*
 * Drives the Home tab: a paged deal list under a header row of advertisements, plus the city
 * button, search bar, points line, located-city offer and version offer. viewDidLoad registers
 * observers and a repeating slider timer, then starts the first page. It defers the rest of the
 * start-up by 0.1 s to delayLoad, which loads ads, the city list and points and may check the
 * version. Each loader records its own failure flag, and viewWillAppear retries whatever failed
 * once delayLoad has run. Most of the work is handed to Home* helper types, and both alerts come
 * back to one delegate method that tells them apart by tag.
 */
#include "home/HomeViewController.h"

#include "home/AdLinkRouter.h"
#include "home/CoverFlowView.h"
#include "home/HomeAdvertisements.h"
#include "home/HomeBtnTableViewCell.h"
#include "home/HomeCityList.h"
#include "home/HomeDealList.h"
#include "home/HomeHeaderButtons.h"
#include "home/HomeLayout.h"
#include "home/HomeLocatedCity.h"
#include "home/HomeOlderLayout.h"
#include "home/HomePointsLine.h"
#include "home/HomeSearchViewController.h"
#include "home/HomeVersionCheck.h"
#include "model/ADInfo.h"
#include "model/CityInfo.h"
#include "model/GroupPurchaseInfo.h"
#include "model/LoginInfo.h"
#include "model/RecordReader.h"
#include "model/SortInfo.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Timer.h"
#include "platform/kits/GeoCodeSearch.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "service/AppContext.h"
#include "service/Area.h"
#include "service/CacheUtil.h"
#include "service/DistrictManager.h"
#include "service/UpdateTime.h"
#include "shell/AppDelegate.h"
#include "shell/StatusBar.h"

using namespace platform;

namespace quorvi {

// The default cities decide in reverseGeocoderDidFinish whether a located city may be offered as a
// switch.
HomeViewController::HomeViewController() : defaultCityArray(HomeLocatedCity::defaultCities()) {}

HomeViewController::~HomeViewController() {
    // The slider timer repeats, so it is invalidated here to stop it firing once the controller is
    // destroyed.
    if (sliderTimer_) sliderTimer_->invalidate();
}

// Base bindings come first, then the layout names are mapped to outlets and actions; these names
// must match the ones used when the layout is built.
void HomeViewController::bindings(LayoutBindings& b) {
    TTRefreshTableViewController::bindings(b);
    b.outlet("navBgView", &HomeViewController::navBgView)
        .outlet("searchBtnBar", &HomeViewController::searchBtnBar)
        .outlet("switchCityButton", &HomeViewController::switchCityButton)
        .outlet("cityImageView", &HomeViewController::cityImageView)
        .outlet("scoreLabel", &HomeViewController::scoreLabel)
        .outlet("dengluchakan", &HomeViewController::dengluchakan)
        .outlet("scoreBgView", &HomeViewController::scoreBgView)
        .outlet("flowBgImageView", &HomeViewController::flowBgImageView)
        .outlet("mScrollView", &HomeViewController::mScrollView)
        .outlet("jingdianView", &HomeViewController::jingdianView)
        .outlet("flowView", &HomeViewController::flowView)
        .outlet("menuButtonOne", &HomeViewController::menuButtonOne)
        .outlet("menuButtonTwo", &HomeViewController::menuButtonTwo)
        .outlet("menuButtonThree", &HomeViewController::menuButtonThree)
        .outlet("menuButtonFour", &HomeViewController::menuButtonFour)
        .outlet("menuButtonFive", &HomeViewController::menuButtonFive)
        .outlet("menuButtonSix", &HomeViewController::menuButtonSix)
        .outlet("menuButtonSeven", &HomeViewController::menuButtonSeven)
        .outlet("menuButtonEight", &HomeViewController::menuButtonEight)
        .outlet("menuLabelOne", &HomeViewController::menuLabelOne)
        .outlet("menuLabelTwo", &HomeViewController::menuLabelTwo)
        .outlet("menuLabelThree", &HomeViewController::menuLabelThree)
        .outlet("menuLabelFour", &HomeViewController::menuLabelFour)
        .outlet("menuLabelFive", &HomeViewController::menuLabelFive)
        .outlet("menuLabelSix", &HomeViewController::menuLabelSix)
        .outlet("menuLabelSeven", &HomeViewController::menuLabelSeven)
        .outlet("menuLabelEight", &HomeViewController::menuLabelEight)
        .action("switchCity:", &HomeViewController::switchCity)
        .action("qreadAction:", &HomeViewController::qreadAction)
        .action("mapAction:", &HomeViewController::mapAction)
        .action("travelButtonAction:", &HomeViewController::travelButtonAction)
        .action("groupPurchaseAction:", &HomeViewController::groupPurchaseAction)
        .action("RankingListButtonAction:", &HomeViewController::RankingListButtonAction)
        .action("tapPressed:", &HomeViewController::tapPressed)
        .action("vipAction:", &HomeViewController::vipAction);
}

void HomeViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), nullptr, false);
    if (searchBtnBar) {
        // The recognizer captures only a weak reference, so the bar does not keep the controller
        // alive, and a tap after it is gone does nothing.
        std::weak_ptr<HomeViewController> weakSelf = sharedAs<HomeViewController>();
        searchBtnBar->addGestureRecognizer(
            std::make_shared<TapGestureRecognizer>(weakSelf, [weakSelf](GestureRecognizer& recognizer) {
                if (auto self = weakSelf.lock()) self->searchAction(recognizer);
            }));
        searchBtnBar->setCornerRadius(4);
    }
    if (_tableView) _tableView->setSeparatorStyle(TableViewCellSeparatorStyle::None);

    HomeProudctBaseTableViewController::viewDidLoad();

    // The first geocode result after loading gets the one-time address display and city-switch
    // offer; reverseGeocoderDidFinish clears the flag.
    firstReverse = true;
    auto self = sharedAs<HomeViewController>();
    std::weak_ptr<HomeViewController> weakSelf = self;
    auto& center = NotificationCenter::defaultCenter();
    center.addObserver(self, "reverseGeocoderDidFinish", [weakSelf](const Notification& notification) {
        if (auto strong = weakSelf.lock()) strong->reverseGeocoderDidFinish(notification);
    });
    // Subviews, ads, city list, points and the version check wait 0.1 s for delayLoad; until then
    // startLoaded_ stays false and viewWillAppear retries nothing.
    RunLoop::main().performAfterDelay(self, 0.1, [weakSelf] {
        if (auto strong = weakSelf.lock()) strong->delayLoad();
    });
    // Every 5 s the header cell's slider turns a page; the timer keeps repeating until the
    // destructor invalidates it.
    sliderTimer_ = Timer::scheduledTimer(5.0, true, self, [weakSelf](Timer&) {
        if (auto strong = weakSelf.lock()) strong->pageTurn();
    });
    // A district update reloads the list from page 1 and then announces the switch to other
    // observers.
    center.addObserver(self, DistrictManager::kUpdateNotification, [weakSelf](const Notification&) {
        if (auto strong = weakSelf.lock()) strong->districtUpdateSuccess();
    });

    // The sort index and the address, category and sort filters are set before refresh, because
    // loadDataForPage reads them when it builds the first request.
    setSortSelectIndex(0);
    initAddress();
    initCategory();
    initSort();
    refresh();
}

void HomeViewController::viewWillAppear(bool animated) {
    HomeProudctBaseTableViewController::viewWillAppear(animated);
    // Before delayLoad has run, an appearance skips the retries below.
    if (!startLoaded_) return;
    // What failed at start is asked again, and the city button shows the chosen city.
    auto delegate = AppDelegate::shared();
    auto area = delegate ? delegate->area() : nullptr;
    // The title is filled in only when the button is empty, so a city already shown is not
    // overwritten.
    if (area && area->city() && switchCityButton && switchCityButton->currentTitle().empty())
        setCityName(area->city()->cityName.value_or(""));
    if (firstPageFailed_ && !isLoading()) {
        // loadDataForPage reads quietReload_ synchronously when it builds its style, so the retry
        // runs without overlay text and the flag can be cleared straight after.
        quietReload_ = true;
        refresh();
        quietReload_ = false;
    }
    // Each flag is set by its loader's failure callback and cleared by its success callback, so
    // only what failed is asked again.
    if (adFailed_) loadAd();
    if (rollAdFailed_) loadRollAd();
    if (cityListFailed_) loadCityList();
}

// Every appearance asks for a fresh position; the base is not told.
void HomeViewController::viewDidAppear(bool) {
    if (auto delegate = AppDelegate::shared()) delegate->startLocationService();
}

void HomeViewController::didReceiveMemoryWarning() {
    HomeProudctBaseTableViewController::didReceiveMemoryWarning();
}

void HomeViewController::delayLoad() {
    auto delegate = AppDelegate::shared();
    auto area = delegate ? delegate->area() : nullptr;
    // With no area or no city, the button is given an empty name.
    setCityName(area && area->city() ? area->city()->cityName.value_or("") : "");
    startLoaded_ = true;
    initSubviews();
    loadAd();
    loadRollAd();
    loadCityList();
    loadScore();
    if (auto context = AppContext::sharedContext()) {
        // The number of offers shown is read from the cache, so the limit below counts across
        // launches.
        if (auto cached = context->getCacheDataByURLKey(kAlertCountKey)) alertCount = intValue(&*cached);
    }
    // versionUpdate raises and stores alertCount each time it shows an offer, so the check stops
    // once kMaxVersionOffers offers have been made.
    if (alertCount < kMaxVersionOffers) checkNewVerson();
}

void HomeViewController::refresh() {
    // A refresh always restarts paging at page 1.
    _pageIndex = 1;
    loadDataForPage(_pageIndex);
}

void HomeViewController::loadDataForPage(int32_t page) {
    std::string sortId = "0";
    // A negative or out-of-range sort index falls back to "0"; for example, index 3 with two sorts
    // loaded sends "0".
    if (sortSelectIndex() >= 0 && static_cast<size_t>(sortSelectIndex()) < sortArray.size())
        sortId = sortArray[static_cast<size_t>(sortSelectIndex())]->sortId.value_or("0");
    const std::string districtCode = getDistrictCode();
    const std::string category = getCategory();
    const Json parameters = HomeDealList::parameters(HomeDealList::Filter{.districtCode = districtCode,
                                                                          .bigZoneCode = getBizzoneCode(districtCode),
                                                                          .category = category,
                                                                          .subCategory = getSubCategory(category),
                                                                          .sortId = sortId},
                                                     page);
    // The latest request's parameters are kept for mapAction, which opens the map with the same
    // filter.
    params = parameters;
    // Until a first page is accepted, Home asks again when it shows again.
    if (page <= 1) firstPageFailed_ = true;
    auto self = sharedAs<HomeViewController>();
    PageLoader::Style style;
    // A quiet reload clears the overlay text of the loading style.
    if (quietReload_) style.overlayText = std::nullopt;
    loadPage(kListAction, parameters, page, style, [self](const Json& answer, int32_t taken) {
        auto rows = GroupPurchaseInfo::groupPurchaseListWithDic(answer).value_or(
            std::vector<std::shared_ptr<GroupPurchaseInfo>>{});
        // taken is the page the loader accepted: page 1 replaces the rows and clears
        // firstPageFailed_, while later pages are appended. An unparseable answer counts as an
        // empty list.
        if (taken <= 1) {
            self->setRows(rows);
            self->firstPageFailed_ = false;
        } else {
            self->appendRows(rows);
        }
    });
}

void HomeViewController::districtUpdateSuccess() {
    refresh();
    NotificationCenter::defaultCenter().postNotificationName("switchcity_success");
}

int HomeViewController::numberOfRowsInSection(TableView&, int) {
    // Row 0 is the header, then one row per deal, then one load-more row when more pages exist;
    // for example, 10 deals with more gives 12 rows, with row 11 the load-more row.
    return static_cast<int>(_dataArray.size()) + (_hasMore ? 2 : 1);
}

std::shared_ptr<TableViewCell> HomeViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                         const IndexPath& indexPath) {
    // The load-more check comes first, so a row past the deal count never reaches the deal index
    // row - 1.
    if (indexPath.row > static_cast<int>(_dataArray.size())) return moreCell();
    if (indexPath.row == 0) return HomeAdvertisements::headerRow(tableView, rollAdArray, adArray);
    return HomeDealList::dealRow(tableView, rowAtIndex<GroupPurchaseInfo>(indexPath.row - 1));
}

std::optional<double> HomeViewController::heightForRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    // Heights follow the same mapping as the cells: the header, then the load-more row, then
    // deals.
    if (indexPath.row == 0) return kHeaderHeight;
    if (indexPath.row > static_cast<int>(_dataArray.size())) return kMoreRowHeight;
    return kDealRowHeight;
}

void HomeViewController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
    tableView.deselectRowAtIndexPath(indexPath, true);
    // The header row does nothing on selection.
    if (indexPath.row == 0) return;
    auto item = rowAtIndex<GroupPurchaseInfo>(indexPath.row - 1);
    if (!item) return;  // the load-more row
    HomeDealList::open(*item);
}

// Located city and city switching.

void HomeViewController::reverseGeocoderDidFinish(const Notification& notification) {
    // Other notifications sent to this handler are ignored.
    if (notification.name != "reverseGeocoderDidFinish") return;
    auto address = std::static_pointer_cast<AddressComponent>(notification.object);
    // Only the first result after loading shows the address in the header cell, and only when the
    // header cell is available.
    if (firstReverse && address) HomeLocatedCity::showAddress(headerCell().get(), *address);
    if (!AppDelegate::shared()) return;
    const std::string locatedName = HomeLocatedCity::locatedName(address.get());
    auto located = HomeLocatedCity::locate(locatedName);
    const bool matched = HomeLocatedCity::isAmong(defaultCityArray, locatedName);

    // Everything below runs once per load, because firstReverse is cleared here.
    if (!firstReverse) return;
    firstReverse = false;
    // A switch is offered only when the located city is among the default cities and its code
    // differs from the chosen city's; otherwise only the local flag is updated.
    if (matched && located &&
        HomeLocatedCity::chosenCityCode() != HomeLocatedCity::codeNumber(located->cityCode())) {
        HomeLocatedCity::offerSwitch(*located, sharedAs<AlertViewDelegate>(), kCitySwitchAlertTag);
    } else {
        resetMenu(HomeLocatedCity::isLocal());
    }
    // The address goes out under "postToken" only for this first result.
    NotificationCenter::defaultCenter().postNotificationName("postToken", address);
}

void HomeViewController::clickedButtonAtIndex(AlertView& alertView, int buttonIndex) {
    // On the version offer, any button other than cancel opens the stored update address.
    if (alertView.tag() == kVersionAlertTag) {
        if (buttonIndex != alertView.cancelButtonIndex()) Application::sharedApplication().openURL(versonUrl);
        return;
    }
    if (alertView.tag() != kCitySwitchAlertTag) return;
    // Accepting sets the area to the located city, shows its name and fetches its districts. The
    // list is refreshed even without a located city, and the local flag is reset after either
    // answer.
    if (buttonIndex != alertView.cancelButtonIndex()) {
        auto delegate = AppDelegate::shared();
        auto located = delegate ? delegate->locatedCity() : nullptr;
        if (located && delegate->area()) {
            delegate->area()->setCity(located);
            auto city = delegate->area()->city();
            setCityName(city ? city->cityName.value_or("") : "");
            if (delegate->districtManager()) delegate->districtManager()->getDistrictListFromNetwork();
        }
        refresh();
    }
    resetMenu(HomeLocatedCity::isLocal());
}

void HomeViewController::resetMenu(bool isLocal) {
    if (auto delegate = AppDelegate::shared()) delegate->setIsLocal(isLocal);
}

void HomeViewController::loadCityList() {
    auto self = sharedAs<HomeViewController>();
    // Success replaces cityArray and clears the failure flag, while failure sets it for
    // viewWillAppear to retry.
    HomeCityList::load(
        [self](HomeCityList::Cities offered) {
            self->cityArray = std::move(offered);
            self->cityListFailed_ = false;
        },
        [self] { self->cityListFailed_ = true; });
}

void HomeViewController::setCityName(const std::string& name) {
    if (switchCityButton) HomeLayout::showCityName(*switchCityButton, cityImageView.get(), name);
}

void HomeViewController::switchCity(Button&) {
    // Pinyin is upper-cased in place, then sorted and grouped; the picker gets the groups only
    // when both letters and cities exist.
    cityPYUp();
    auto sorted = cityArraySort();
    cityGroupAction(cityPY(sorted), sorted);
    std::optional<HomeCityList::Groups> groups;
    if (cityPYGroupArray && cityGroupArray) groups = HomeCityList::Groups{*cityPYGroupArray, *cityGroupArray};
    HomeCityList::openPicker(switchCityButton ? switchCityButton->currentTitle() : "",
                             sharedAs<CitySwitchViewControllerDelegate>(), groups);
}

void HomeViewController::cityPYUp() {
    HomeCityList::upperCasePinyin(cityArray);
}

std::vector<std::shared_ptr<CityInfo>> HomeViewController::cityArraySort() {
    return HomeCityList::sortedByPinyin(cityArray);
}

std::optional<std::vector<std::string>> HomeViewController::cityPY(
    const std::vector<std::shared_ptr<CityInfo>>& cities) {
    return HomeCityList::initials(cities);
}

void HomeViewController::cityGroupAction(const std::optional<std::vector<std::string>>& letters,
                                         const std::vector<std::shared_ptr<CityInfo>>& cities) {
    // Groups are built once; after that, later openings reuse them even if cityArray has changed.
    if (cityPYGroupArray || cityGroupArray) return;
    // Without cities there is nothing to group yet; a later opening groups what has arrived.
    auto groups = HomeCityList::group(letters, cities);
    if (!groups) return;
    cityPYGroupArray = std::move(groups->letters);
    cityGroupArray = std::move(groups->cities);
}

void HomeViewController::citySwitchViewControllerDidSelectCity(const std::shared_ptr<CityInfo>& city) {
    // A null city is ignored.
    if (!city) return;
    setCityName(city->cityName.value_or(""));
    HomeLocatedCity::choose(city);
}

// The same switch as the city list's: the districts, and with them the list, follow the city.
void HomeViewController::homeSearchViewControllerDidSelectCity(const std::shared_ptr<CityInfo>& city) {
    if (!city) return;
    citySwitchViewControllerDidSelectCity(city);
    resetMenu(HomeLocatedCity::isLocal());
}

void HomeViewController::getDistrictListFromNetwork() {
    HomeCityList::loadDistricts();
}

void HomeViewController::saveUpdateTime(const std::string& cacheType, const std::string& key) {
    UpdateTime::save(cacheType, key);
}

void HomeViewController::loginCanceled() {
    auto& center = NotificationCenter::defaultCenter();
    // Both login observers are dropped, so neither fires on a later login.
    center.removeObserver(this, "login_success");
    center.removeObserver(this, "login_canceled");
}

void HomeViewController::setScoreLabelText(const std::string& text) {
    if (scoreLabel) scoreLabel->setText(text);
}

void HomeViewController::setLoginLinkHidden(bool hidden) {
    if (dengluchakan) dengluchakan->setHidden(hidden);
}

// Header buttons and navigation.

void HomeViewController::searchAction(GestureRecognizer&) {
    // The search screen gets the city title, the city list and this controller as its delegate;
    // mDelegate is a weak_ptr, so the search screen does not keep Home alive.
    auto search = std::make_shared<HomeSearchViewController>();
    search->currentCity = switchCityButton ? switchCityButton->currentTitle() : "";
    search->cityArray = cityArray;
    search->mDelegate = sharedAs<HomeSearchViewControllerDelegate>();
    // The only screen the Home tab pushes on its own container.
    if (auto navigation = navigationController()) navigation->pushViewController(search, true);
}

void HomeViewController::qreadAction(Button&) {
    HomeHeaderButtons::openScanner();
}

void HomeViewController::mapAction(Button&) {
    // The map receives the parameters of the latest deal request.
    HomeHeaderButtons::openMap(params);
}

void HomeViewController::travelButtonAction(Button&) {
    HomeHeaderButtons::openTravel();
}

void HomeViewController::groupPurchaseAction(Button&) {
    HomeHeaderButtons::openGroupPurchases();
}

void HomeViewController::RankingListButtonAction(Button&) {
    HomeHeaderButtons::openRankingList();
}

void HomeViewController::tapPressed(Button& sender) {
    // The button's tag picks which advertisement to open.
    HomeHeaderButtons::openAd(adArray, sender.tag());
}

void HomeViewController::vipAction() {
    auto& center = NotificationCenter::defaultCenter();
    auto delegate = AppDelegate::shared();
    if (!delegate) return;
    // Once logged in, this is also the path taken when login_success calls back: the observers are
    // removed and nothing else happens.
    if (delegate->loginInfo()) {
        center.removeObserver(this, "login_success");
        center.removeObserver(this, "login_canceled");
        return;
    }
    delegate->showLogin();
    auto self = sharedAs<HomeViewController>();
    std::weak_ptr<HomeViewController> weakSelf = self;
    // One pair of observers however often the action runs before the login ends.
    center.removeObserver(this, "login_success");
    center.removeObserver(this, "login_canceled");
    center.addObserver(self, "login_success", [weakSelf](const Notification&) {
        if (auto strong = weakSelf.lock()) strong->vipAction();
    });
    center.addObserver(self, "login_canceled", [weakSelf](const Notification&) {
        if (auto strong = weakSelf.lock()) strong->loginCanceled();
    });
}

void HomeViewController::initSubviews() {
    if (flowView) {
        // The controller serves as both delegate and data source of the cover flow.
        flowView->setDelegate(sharedAs<CoverFlowViewDelegate>());
        flowView->setDataSource(sharedAs<CoverFlowViewDataSource>());
    }
    HomeOlderLayout::fitTallWindow(*this);
    resetMenu(HomeLocatedCity::isLocal());
    restScoreiPhone5();
}

void HomeViewController::resetMainBtn() {
    HomeOlderLayout::placeMenuButtons(*this);
    // The first four labels are placed with false and the last four with true.
    for (const auto& label : {menuLabelOne, menuLabelTwo, menuLabelThree, menuLabelFour})
        if (label) setLabelFrame(*label);
    for (const auto& label : {menuLabelFive, menuLabelSix, menuLabelSeven, menuLabelEight})
        if (label) setLabelFrame2(*label);
}

void HomeViewController::setLabelFrame(Label& label) {
    HomeOlderLayout::placeMenuLabel(*this, label, false);
}

void HomeViewController::setLabelFrame2(Label& label) {
    HomeOlderLayout::placeMenuLabel(*this, label, true);
}

// Advertisements and the picture slider.

std::shared_ptr<HomeBtnTableViewCell> HomeViewController::headerCell() const {
    // The header cell may be null, so every caller checks it before use.
    if (!_tableView) return nullptr;
    return std::dynamic_pointer_cast<HomeBtnTableViewCell>(_tableView->cellForRowAtIndexPath(IndexPath{0, 0}));
}

void HomeViewController::loadAd() {
    // The two loads differ only in area code, cache file and whether the result feeds the picture
    // ads or the rolling ads.
    loadAdvertisements("102", kAdCacheFile, true);
}

void HomeViewController::loadRollAd() {
    loadAdvertisements("104", kRollAdCacheFile, false);
}

void HomeViewController::loadAdvertisements(const std::string& area, const std::string& cacheFile,
                                            bool pictureAds) {
    auto self = sharedAs<HomeViewController>();
    HomeAdvertisements::load(
        area, cacheFile,
        [self, pictureAds](HomeAdvertisements::Ads ads) {
            (pictureAds ? self->adFailed_ : self->rollAdFailed_) = false;
            if (pictureAds) {
                self->adArray = std::move(ads);
                // Picture ads go straight to the header cell if it exists.
                self->initFourAd(self->adArray);
            } else {
                self->rollAdArray = std::move(ads);
                // Rolling ads reload the whole table, because the header row reads rollAdArray
                // when its cell is built.
                self->initRollAd(self->rollAdArray);
            }
        },
        [self, pictureAds] { (pictureAds ? self->adFailed_ : self->rollAdFailed_) = true; });
}

void HomeViewController::initFourAd(const std::vector<std::shared_ptr<ADInfo>>& ads) {
    if (auto header = headerCell()) header->setAdsArray(ads);
}

void HomeViewController::initRollAd(const std::vector<std::shared_ptr<ADInfo>>&) {
    if (_tableView) _tableView->reloadData();
}

void HomeViewController::pageTurn() {
    if (auto header = headerCell()) header->pageTurn();
}

void HomeViewController::requestImageForItemAtIndex(CoverFlowView& coverFlow, size_t index) {
    // With no ads loaded, no image is requested.
    if (adArray.empty()) return;
    auto ad = HomeAdvertisements::coverAd(adArray, index);
    // A missing ad is loaded with an empty image address.
    coverFlow.loadImageForItemAtIndex(index, ad ? ad->imageUrl.value_or("") : "");
}

std::shared_ptr<Image> HomeViewController::defaultImage(CoverFlowView&) {
    return Image::named(kFlowPlaceholder);
}

void HomeViewController::didSelectItemAtIndex(CoverFlowView&, size_t index) {
    if (auto ad = HomeAdvertisements::coverAd(adArray, index)) AdLinkRouter::open(*ad);
}

void HomeViewController::autoScrollView() {
    auto header = headerCell();
    auto strip = header ? header->adScrollView : nullptr;
    if (!strip) return;
    const double x = strip->contentOffset().x;
    // The strip moves 160 points each step and returns to 0 once the offset passes
    // contentSize.width - 320; for example, with width 800 it goes 0, 160, 320, 480, 640, 0.
    const Point next = x > strip->contentSize().width - 320 ? Point{0, 0} : Point{x + 160, 0};
    View::animate(kAutoScrollDuration, [strip, next] { strip->setContentOffset(next); });
}

// Points line and version check.

void HomeViewController::loadScore() {
    auto self = sharedAs<HomeViewController>();
    // The points and carrier status are stored before the score view is redrawn from them.
    HomePointsLine::load([self](std::optional<std::string> points, bool carrierSubscriber) {
        self->scoreValue = std::move(points);
        self->isMobile = carrierSubscriber;
        self->resetScoreView(HomeLocatedCity::isLocal(), self->isMobile);
    });
}

void HomeViewController::resetScoreView(bool, bool carrierSubscriber) {
    // The login link is hidden when a login is kept; points text is set only for a logged-in
    // carrier subscriber, and otherwise the label keeps its previous text.
    const bool loggedIn = HomePointsLine::loginKept();
    setLoginLinkHidden(loggedIn);
    if (loggedIn && carrierSubscriber) setScoreLabelText(HomePointsLine::text(scoreValue));
}

void HomeViewController::restScoreiPhone5() {
    HomeOlderLayout::fitFourInchScreen(*this);
}

void HomeViewController::checkNewVerson() {
    auto self = sharedAs<HomeViewController>();
    HomeVersionCheck::check([self](const std::string& url, const std::string& note) {
        self->versonUrl = url;
        self->updateNote = note;
        self->versionUpdate(self->updateNote);
    });
}

void HomeViewController::versionUpdate(const std::string& note) {
    // The count is raised and cached before the alert shows, so an offer counts even if it is
    // dismissed.
    ++alertCount;
    if (auto context = AppContext::sharedContext()) context->setCacheData(Json(alertCount), kAlertCountKey);
    HomeVersionCheck::showOffer(note, sharedAs<AlertViewDelegate>(), kVersionAlertTag);
}

void HomeViewController::failurePrompted(const std::string& message) {
    // A plain message with no delegate and a single button.
    auto alert = std::make_shared<AlertView>(std::nullopt, message, std::weak_ptr<AlertViewDelegate>(), "确定",
                                             std::vector<std::string>{});
    alert->show();
}

// The bar (city button, search bar, scanner), the points line below it, then the table. The
// older cover-flow and menu area stays in the layout, hidden behind the table.
PLATFORM_LAYOUT(HomeViewController, "HomeViewController", b) {
    // The root is 320 by 568 points. Later subviews draw above earlier ones: the older layout
    // first, then the table from y 88 to 519, then the points line, and the bar last on top.
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::rgb255(245, 245, 245));
    root->addSubview(HomeOlderLayout::build(b));
    auto table = std::make_shared<TableView>(Rect{0, 88, 320, 431});
    root->addSubview(table);
    b.outlet("tableView", table);
    HomeLayout::pointsLine(b, *root);
    root->addSubview(HomeLayout::bar(b));
}

}  // namespace quorvi
