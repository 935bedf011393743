#include "home/HomeViewController.h"

#include "service/AcceptedAnswer.h"
#include "service/CoordinateText.h"

#include <algorithm>
#include <iterator>
#include <cctype>
#include <cstdio>

#include "aroundme/ProductMapViewController.h"
#include "coupons/NewCouponDetailViewController.h"
#include "deals/GroupPurchaseTableViewController.h"
#include "deals/GroupPurchaseDetailViewController.h"
#include "deals/GroupPurchaseTableViewCell.h"
#include "home/AdLinkRouter.h"
#include "home/CitySwitchViewController.h"
#include "home/CoverFlowView.h"
#include "home/HomeBtnTableViewCell.h"
#include "home/HomeSearchViewController.h"
#include "home/RankingListViewController.h"
#include "merchants/TravelListViewController.h"
#include "model/ADInfo.h"
#include "model/CityInfo.h"
#include "model/DistrictInfo.h"
#include "model/GroupPurchaseInfo.h"
#include "model/LoginInfo.h"
#include "model/RecordReader.h"
#include "model/SortInfo.h"
#include "model/VersonInfo.h"
#include "more/QRCodeScannerViewController.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Timer.h"
#include "platform/foundation/Utf16.h"
#include "platform/kits/GeoCodeSearch.h"
#include "platform/kits/LocationManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Application.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextMeasure.h"
#include "platform/ui/Window.h"
#include "service/APIClient.h"
#include "service/AppContext.h"
#include "service/Area.h"
#include "service/CacheUtil.h"
#include "service/LoginSession.h"
#include "service/DataSource.h"
#include "service/DeviceParameters.h"
#include "service/DistrictManager.h"
#include "service/TTLocationService.h"
#include "service/UpdateTime.h"
#include "shell/AppDelegate.h"
#include "shell/PointsHeldLoad.h"
#include "shell/StatusBar.h"

using namespace platform;

namespace quorvi {

namespace {

constexpr int kHomeProvince = 122;
constexpr int kDefaultCities[] = {122001, 122004, 122002};
constexpr const char* kFallbackCityId = "122001";
constexpr int kHiddenCity = 122020;
constexpr const char* kFallbackCityName = "海口市";

// Codes are compared as integers: "00122001" and "122001" name the same city.
int codeNumber(const std::optional<std::string>& code) {
    return intValueOfText(code.value_or("0"));
}

int chosenCityCode() {
    auto delegate = AppDelegate::shared();
    auto area = delegate ? delegate->area() : nullptr;
    return area && area->city() ? codeNumber(area->city()->cityCode()) : 0;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

HomeViewController::HomeViewController() {
    auto database = DataSource::sharedInstance();
    if (!database) return;
    for (const auto& city : database->getCityArrayWithProvinceId(std::to_string(kHomeProvince))) {
        if (!city) continue;
        const int code = codeNumber(city->cityCode());
        if (std::find(std::begin(kDefaultCities), std::end(kDefaultCities), code) != std::end(kDefaultCities))
            defaultCityArray.push_back(city);
    }
}

HomeViewController::~HomeViewController() {
    if (sliderTimer_) sliderTimer_->invalidate();
}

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
        std::weak_ptr<HomeViewController> weakSelf = sharedAs<HomeViewController>();
        searchBtnBar->addGestureRecognizer(
            std::make_shared<TapGestureRecognizer>(weakSelf, [weakSelf](GestureRecognizer& recognizer) {
                if (auto self = weakSelf.lock()) self->searchAction(recognizer);
            }));
        searchBtnBar->setCornerRadius(4);
    }
    if (_tableView) _tableView->setSeparatorStyle(TableViewCellSeparatorStyle::None);

    HomeProudctBaseTableViewController::viewDidLoad();

    firstReverse = true;
    auto self = sharedAs<HomeViewController>();
    std::weak_ptr<HomeViewController> weakSelf = self;
    auto& center = NotificationCenter::defaultCenter();
    center.addObserver(self, "reverseGeocoderDidFinish", [weakSelf](const Notification& notification) {
        if (auto strong = weakSelf.lock()) strong->reverseGeocoderDidFinish(notification);
    });
    RunLoop::main().performAfterDelay(self, 0.1, [weakSelf] {
        if (auto strong = weakSelf.lock()) strong->delayLoad();
    });
    sliderTimer_ = Timer::scheduledTimer(5.0, true, self, [weakSelf](Timer&) {
        if (auto strong = weakSelf.lock()) strong->pageTurn();
    });
    center.addObserver(self, DistrictManager::kUpdateNotification, [weakSelf](const Notification&) {
        if (auto strong = weakSelf.lock()) strong->districtUpdateSuccess();
    });

    setSortSelectIndex(0);
    initAddress();
    initCategory();
    initSort();
    refresh();
}

void HomeViewController::viewWillAppear(bool animated) {
    HomeProudctBaseTableViewController::viewWillAppear(animated);
    if (!startLoaded_) return;
    // What failed at start is asked again, and the city button shows the chosen city.
    auto delegate = AppDelegate::shared();
    auto area = delegate ? delegate->area() : nullptr;
    if (area && area->city() && switchCityButton && switchCityButton->currentTitle().empty())
        setCityName(area->city()->cityName.value_or(""));
    if (firstPageFailed_ && !isLoading()) {
        quietReload_ = true;
        refresh();
        quietReload_ = false;
    }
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
    setCityName(area && area->city() ? area->city()->cityName.value_or("") : "");
    startLoaded_ = true;
    initSubviews();
    loadAd();
    loadRollAd();
    loadCityList();
    loadScore();
    if (auto context = AppContext::sharedContext()) {
        if (auto cached = context->getCacheDataByURLKey(kAlertCountKey)) alertCount = intValue(&*cached);
    }
    if (alertCount < kMaxVersionOffers) checkNewVerson();
}

void HomeViewController::refresh() {
    _pageIndex = 1;
    loadDataForPage(_pageIndex);
}

void HomeViewController::loadDataForPage(int32_t page) {
    auto delegate = AppDelegate::shared();
    auto login = delegate ? delegate->loginInfo() : nullptr;
    auto area = delegate ? delegate->area() : nullptr;
    const Location position = TTLocationService::sharedService()->location();
    std::string cityCode = "0";
    if (area && area->city()) cityCode = area->city()->cityCode().value_or("0");
    const std::string districtCode = getDistrictCode();
    const std::string category = getCategory();
    std::string sortId = "0";
    if (sortSelectIndex() >= 0 && static_cast<size_t>(sortSelectIndex()) < sortArray.size())
        sortId = sortArray[static_cast<size_t>(sortSelectIndex())]->sortId.value_or("0");

    Json parameters = Json::object();
    parameters["customerid"] = login ? std::to_string(login->customerId) : "0";
    parameters["customerlevel"] = login ? std::to_string(login->customerLevel) : "0";
    parameters["source"] = "0";
    parameters["longitude"] = formatCoordinate(position.longitude);
    parameters["latitude"] = formatCoordinate(position.latitude);
    parameters["producttype"] = "2";
    parameters["citycode"] = cityCode;
    parameters["bigzonecode"] = getBizzoneCode(districtCode);
    parameters["districtcode"] = districtCode;
    parameters["category"] = category;
    parameters["subcategory"] = getSubCategory(category);
    parameters["ordertype"] = "1";
    parameters["isasc"] = sortId == "5" || sortId == "6" ? "true" : "false";
    parameters["upleftlongitude"] = "0";
    parameters["upleftlatitude"] = "0";
    parameters["lowrightlongitude"] = "0";
    parameters["lowrightlatitude"] = "0";
    parameters["pagesize"] = "10";
    parameters["pageindex"] = std::to_string(page);
    parameters["isshowpoint"] = "false";
    params = parameters;
    // Until a first page is accepted, Home asks again when it shows again.
    if (page <= 1) firstPageFailed_ = true;
    auto self = sharedAs<HomeViewController>();
    PageLoader::Style style;
    if (quietReload_) style.overlayText = std::nullopt;
    loadPage(kListAction, parameters, page, style, [self](const Json& answer, int32_t taken) {
        auto rows = GroupPurchaseInfo::groupPurchaseListWithDic(answer).value_or(
            std::vector<std::shared_ptr<GroupPurchaseInfo>>{});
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
    return static_cast<int>(_dataArray.size()) + (_hasMore ? 2 : 1);
}

std::shared_ptr<TableViewCell> HomeViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                         const IndexPath& indexPath) {
    const int items = static_cast<int>(_dataArray.size());
    if (indexPath.row > items) return moreCell();
    if (indexPath.row == 0) {
        auto cell = std::dynamic_pointer_cast<HomeBtnTableViewCell>(
            tableView.dequeueReusableCellWithIdentifier(HomeBtnTableViewCell::kIdentifier));
        if (!cell) cell = LayoutResource::loadFirst<HomeBtnTableViewCell>(HomeBtnTableViewCell::kIdentifier);
        if (!cell) return nullptr;
        cell->setSelectionStyle(TableViewCellSelectionStyle::None);
        if (!LocationManager::locationServicesEnabled()) {
            if (cell->addressIcon) cell->addressIcon->setHidden(true);
            if (cell->addressLabel) cell->addressLabel->setHidden(true);
        }
        std::vector<std::string> pictures;
        for (const auto& ad : rollAdArray) {
            if (ad && ad->imageUrl) pictures.push_back(*ad->imageUrl);
        }
        cell->configPicAdScrollViewWithData(pictures);
        // Picture ads that came while the row was off screen are the screen's to hand on.
        cell->setAdsArray(adArray);
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<GroupPurchaseTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(GroupPurchaseTableViewCell::kIdentifier));
    if (!cell)
        cell = LayoutResource::loadFirst<GroupPurchaseTableViewCell>(GroupPurchaseTableViewCell::kIdentifier);
    if (!cell) return nullptr;
    cell->configCell(rowAtIndex<GroupPurchaseInfo>(indexPath.row - 1));
    return cell;
}

std::optional<double> HomeViewController::heightForRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    if (indexPath.row == 0) return kHeaderHeight;
    if (indexPath.row > static_cast<int>(_dataArray.size())) return kMoreRowHeight;
    return kDealRowHeight;
}

void HomeViewController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
    tableView.deselectRowAtIndexPath(indexPath, true);
    if (indexPath.row == 0) return;
    auto item = rowAtIndex<GroupPurchaseInfo>(indexPath.row - 1);
    if (!item) return;  // the load-more row
    auto delegate = AppDelegate::shared();
    auto navigation = delegate ? delegate->navigationController() : nullptr;
    if (!navigation) return;
    if (item->productType == 1) {
        auto detail = std::make_shared<NewCouponDetailViewController>();
        detail->setCouponId(item->productId);
        navigation->pushViewController(detail, true);
    } else if (item->productType == 2) {
        auto detail = std::make_shared<GroupPurchaseDetailViewController>();
        detail->setProductId(item->productId);
        detail->setIsScoreCanBuy(boolValue(&item->isScoreBuy));
        navigation->pushViewController(detail, true);
    }
}

// Located city and city switching.

bool HomeViewController::locatedCityIsLocal() {
    auto delegate = AppDelegate::shared();
    auto located = delegate ? delegate->locatedCity() : nullptr;
    return located && intValueOfText(located->provinceCode().value_or("0")) == kHomeProvince;
}

void HomeViewController::reverseGeocoderDidFinish(const Notification& notification) {
    if (notification.name != "reverseGeocoderDidFinish") return;
    auto address = std::static_pointer_cast<AddressComponent>(notification.object);
    const std::string locatedName = address && !address->city.empty() ? address->city : kFallbackCityName;

    if (firstReverse && address) {
        auto header = _tableView ? std::dynamic_pointer_cast<HomeBtnTableViewCell>(
                                       _tableView->cellForRowAtIndexPath(IndexPath{0, 0}))
                                 : nullptr;
        if (header && header->addressLabel)
            header->addressLabel->setText(address->city + " " + address->district + " " +
                                          address->streetName);
        if (auto context = AppContext::sharedContext())
            context->setAddressStr(address->city + address->district + address->streetName);
    }

    auto delegate = AppDelegate::shared();
    if (!delegate) return;
    auto database = DataSource::sharedInstance();
    delegate->setLocatedCity(database ? database->cityInfoWithCityName(locatedName) : nullptr);
    if (!delegate->locatedCity() && database)
        delegate->setLocatedCity(database->getCityWithCityId(kFallbackCityId));
    auto located = delegate->locatedCity();

    bool matched = false;
    for (const auto& city : defaultCityArray) {
        const std::string name = city ? city->cityName.value_or("") : "";
        if (name.empty()) continue;
        if (contains(name, locatedName) || contains(locatedName, name)) {
            matched = true;
            break;
        }
    }

    if (!firstReverse) return;
    firstReverse = false;
    if (matched && located && chosenCityCode() != codeNumber(located->cityCode())) {
        auto alert = std::make_shared<AlertView>(
            "提示", "检测到您所在的城市为“" + located->cityName.value_or("") + "”，是否切换？",
            sharedAs<AlertViewDelegate>(), "取消", std::vector<std::string>{"确定"});
        alert->show();
    } else {
        resetMenu(locatedCityIsLocal());
    }
    NotificationCenter::defaultCenter().postNotificationName("postToken", address);
}

void HomeViewController::clickedButtonAtIndex(AlertView& alertView, int buttonIndex) {
    if (alertView.tag() == kVersionAlertTag) {
        if (buttonIndex != alertView.cancelButtonIndex()) Application::sharedApplication().openURL(versonUrl);
        return;
    }
    if (alertView.tag() != kCitySwitchAlertTag) return;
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
    resetMenu(locatedCityIsLocal());
}

void HomeViewController::resetMenu(bool isLocal) {
    if (auto delegate = AppDelegate::shared()) delegate->setIsLocal(isLocal);
}

void HomeViewController::loadCityList() {
    auto delegate = AppDelegate::shared();
    auto login = delegate ? delegate->loginInfo() : nullptr;
    Json parameters = Json::object();
    parameters["imei"] = Device::current().identifier();
    parameters["msisdn"] = login ? login->phonenum.value_or("") : "";
    auto self = sharedAs<HomeViewController>();
    APIClient::sharedClient().postAction(
        kCityListAction, parameters,
        [self](const APIOperation&, const std::optional<Json>& answer) {
            auto cities = answer ? CityInfo::cityListWithDic(*answer) : std::nullopt;
            std::vector<std::shared_ptr<CityInfo>> offered;
            for (const auto& city : cities.value_or(std::vector<std::shared_ptr<CityInfo>>{})) {
                if (city && codeNumber(city->cityCode()) != kHiddenCity) offered.push_back(city);
            }
            self->cityArray = std::move(offered);
            self->cityListFailed_ = false;
        },
        [self](const APIOperation&, const APIError& error) {
            self->cityListFailed_ = true;
            QLOG("error:%s", error.description.c_str());
        });
}

void HomeViewController::setCityName(const std::string& name) {
    if (!switchCityButton) return;
    switchCityButton->setTitle(name);
    const auto& title = switchCityButton->titleLabel();
    const double width = std::min(kCityButtonWidth, TextMeasure::lineWidth(name, title->font()));
    title->setAdjustsFontSizeToFitWidth(width == kCityButtonWidth);
    Rect frame = switchCityButton->frame();
    frame.origin.x = 1;
    frame.size.width = kCityButtonWidth;
    switchCityButton->setFrame(frame);
    if (cityImageView) {
        Rect arrow = cityImageView->frame();
        arrow.origin.x = kCityButtonWidth;
        cityImageView->setFrame(arrow);
    }
}

void HomeViewController::switchCity(Button&) {
    cityPYUp();
    auto sorted = cityArraySort();
    cityGroupAction(cityPY(sorted), sorted);

    auto picker = std::make_shared<CitySwitchViewController>();
    picker->currentCity = switchCityButton ? switchCityButton->currentTitle() : "";
    picker->mDelegate = sharedAs<CitySwitchViewControllerDelegate>();
    picker->cityPYArray = cityPYGroupArray.value_or(std::vector<std::vector<std::string>>{});
    picker->cityArray = cityGroupArray.value_or(std::vector<std::vector<std::shared_ptr<CityInfo>>>{});
    auto delegate = AppDelegate::shared();
    if (delegate && delegate->navigationController())
        delegate->navigationController()->pushViewController(picker, true);
}

void HomeViewController::cityPYUp() {
    for (const auto& city : cityArray) {
        if (!city || !city->cityPinyin) continue;
        for (char& c : *city->cityPinyin) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
}

std::vector<std::shared_ptr<CityInfo>> HomeViewController::cityArraySort() {
    std::vector<std::shared_ptr<CityInfo>> sorted;
    for (const auto& city : cityArray) {
        if (city) sorted.push_back(city);
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return a->cityPinyin.value_or("") < b->cityPinyin.value_or("");
    });
    return sorted;
}

std::optional<std::vector<std::string>> HomeViewController::cityPY(
    const std::vector<std::shared_ptr<CityInfo>>& cities) {
    if (cities.empty()) return std::nullopt;
    std::vector<std::string> letters;
    for (const auto& city : cities) {
        auto characters = Utf16::characters(city->cityPinyin.value_or(""));
        letters.push_back(characters.empty() ? "" : characters.front());
    }
    return letters;
}

void HomeViewController::cityGroupAction(const std::optional<std::vector<std::string>>& letters,
                                         const std::vector<std::shared_ptr<CityInfo>>& cities) {
    if (cityPYGroupArray || cityGroupArray) return;
    // Without cities there is nothing to group yet; a later opening groups what has arrived.
    if (!letters || letters->empty() || letters->size() != cities.size()) return;
    std::vector<std::vector<std::string>> letterGroups;
    std::vector<std::vector<std::shared_ptr<CityInfo>>> cityGroups;
    for (size_t i = 0; i < letters->size(); ++i) {
        const std::string& letter = (*letters)[i];
        auto group = std::find_if(letterGroups.begin(), letterGroups.end(),
                                  [&](const auto& existing) { return existing.front() == letter; });
        if (group == letterGroups.end()) {
            letterGroups.push_back({letter});
            cityGroups.push_back({cities[i]});
        } else {
            group->push_back(letter);
            cityGroups[static_cast<size_t>(group - letterGroups.begin())].push_back(cities[i]);
        }
    }
    cityPYGroupArray = std::move(letterGroups);
    cityGroupArray = std::move(cityGroups);
}

void HomeViewController::citySwitchViewControllerDidSelectCity(const std::shared_ptr<CityInfo>& city) {
    if (!city) return;
    const int previous = chosenCityCode();
    setCityName(city->cityName.value_or(""));
    auto delegate = AppDelegate::shared();
    if (!delegate || !delegate->area()) return;
    delegate->area()->setCity(city);
    auto code = city->cityCode();
    if (code && !code->empty() && codeNumber(code) != previous && delegate->districtManager())
        delegate->districtManager()->getDistrictListFromNetwork();
}

// The same switch as the city list's: the districts, and with them the list, follow the city.
void HomeViewController::homeSearchViewControllerDidSelectCity(const std::shared_ptr<CityInfo>& city) {
    if (!city) return;
    citySwitchViewControllerDidSelectCity(city);
    resetMenu(locatedCityIsLocal());
}

void HomeViewController::getDistrictListFromNetwork() {
    auto delegate = AppDelegate::shared();
    auto login = delegate ? delegate->loginInfo() : nullptr;
    auto place = delegate ? delegate->area() : nullptr;
    Json parameters = DeviceParameters::parameters();
    parameters["msisdn"] = login ? login->loginName.value_or("") : "";
    parameters["citycode"] = place && place->city() ? place->city()->cityCode().value_or("0") : "0";
    auto self = sharedAs<HomeViewController>();
    APIClient::sharedClient().postAction(
        "GetDistrictList", parameters,
        [self](const APIOperation&, const std::optional<Json>& answer) {
            if (!answer || !AcceptedAnswer::isAccepted(*answer)) return;
            auto districts = DistrictInfo::districtListWithDic(*answer);
            if (!districts) return;
            self->saveUpdateTime(DistrictManager::kTimeFile, DistrictManager::kTimeKey);
            // The cached tree is read back at start as the cached city's: another city's would
            // put its districts under that city.
            if (!districts->empty() &&
                intValueOfText(districts->front()->parentId.value_or("")) == DistrictManager::kCachedCityCode)
                CacheUtil::writeCache(*answer, DistrictManager::kAnswerFile);
        },
        [](const APIOperation&, const APIError& error) {
            QLOG("Response error is %s", error.description.c_str());
        });
}

void HomeViewController::saveUpdateTime(const std::string& cacheType, const std::string& key) {
    UpdateTime::save(cacheType, key);
}

void HomeViewController::loginCanceled() {
    auto& center = NotificationCenter::defaultCenter();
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

void HomeViewController::pushOnShell(const std::shared_ptr<ViewController>& screen) {
    if (auto delegate = AppDelegate::shared()) delegate->pushController(screen);
}

void HomeViewController::searchAction(GestureRecognizer&) {
    auto search = std::make_shared<HomeSearchViewController>();
    search->currentCity = switchCityButton ? switchCityButton->currentTitle() : "";
    search->cityArray = cityArray;
    search->mDelegate = sharedAs<HomeSearchViewControllerDelegate>();
    // The only screen the Home tab pushes on its own container.
    if (auto navigation = navigationController()) navigation->pushViewController(search, true);
}

void HomeViewController::qreadAction(Button&) {
    pushOnShell(std::make_shared<QRCodeScannerViewController>());
}

void HomeViewController::mapAction(Button&) {
    auto map = std::make_shared<ProductMapViewController>();
    map->productType = 0;
    map->params = params;
    pushOnShell(map);
}

void HomeViewController::travelButtonAction(Button&) {
    pushOnShell(std::make_shared<TravelListViewController>());
}

void HomeViewController::groupPurchaseAction(Button&) {
    auto list = std::make_shared<GroupPurchaseTableViewController>();
    list->fromType = 0;
    pushOnShell(list);
}

void HomeViewController::RankingListButtonAction(Button&) {
    pushOnShell(std::make_shared<RankingListViewController>());
}

void HomeViewController::tapPressed(Button& sender) {
    const int index = sender.tag();
    if (index < 0 || static_cast<size_t>(index) >= adArray.size() || !adArray[static_cast<size_t>(index)]) return;
    AdLinkRouter::open(*adArray[static_cast<size_t>(index)]);
}

void HomeViewController::vipAction() {
    auto& center = NotificationCenter::defaultCenter();
    auto delegate = AppDelegate::shared();
    if (!delegate) return;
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
        flowView->setDelegate(sharedAs<CoverFlowViewDelegate>());
        flowView->setDataSource(sharedAs<CoverFlowViewDataSource>());
    }
    auto delegate = AppDelegate::shared();
    auto window = delegate ? delegate->window() : nullptr;
    if (window && window->frame().size.height > 480) {
        if (flowBgImageView) flowBgImageView->setFrame(Rect{0, 44, 320, 250});
        if (flowView) flowView->setFrame(Rect{0, 44, 320, 250});
        if (mScrollView) {
            mScrollView->setFrame(Rect{0, 294, 320, view()->frame().size.height - 294});
            for (const auto& sub : mScrollView->subviews()) {
                Rect frame = sub->frame();
                if (sub->tag() == 2) {
                    frame.origin.y = 15;
                } else if (sub->tag() == 1) {
                    frame.origin.y = frame.size.height + 20;
                } else {
                    continue;
                }
                sub->setFrame(frame);
            }
        }
        if (flowView) flowView->setupInitialState();
    }
    resetMenu(locatedCityIsLocal());
    restScoreiPhone5();
}

void HomeViewController::resetMainBtn() {
    // Each button stands in its own column of the menu; the columns drift 4 points left.
    const std::shared_ptr<Button> rowOne[] = {menuButtonOne, menuButtonTwo, menuButtonThree, menuButtonFour};
    const std::shared_ptr<Button> rowTwo[] = {menuButtonFive, menuButtonSix, menuButtonSeven, menuButtonEight};
    for (size_t column = 0; column < std::size(rowOne); ++column) {
        const double x = 10 - 4.0 * static_cast<double>(column);
        if (rowOne[column]) rowOne[column]->setFrame(Rect{x, 25, 52, 52});
        if (rowTwo[column]) rowTwo[column]->setFrame(Rect{x, 15, 52, 52});
    }
    for (const auto& label : {menuLabelOne, menuLabelTwo, menuLabelThree, menuLabelFour})
        if (label) setLabelFrame(*label);
    for (const auto& label : {menuLabelFive, menuLabelSix, menuLabelSeven, menuLabelEight})
        if (label) setLabelFrame2(*label);
}

namespace {

// The captions follow their buttons' drift: the first 4 points right, the third 2 and the
// fourth 6 points left.
void placeMenuLabel(Label& label, double down, const std::shared_ptr<Label> (&row)[4]) {
    Rect frame = label.frame();
    frame.origin.y += down;
    if (&label == row[0].get()) frame.origin.x += 4;
    if (&label == row[2].get()) frame.origin.x -= 2;
    if (&label == row[3].get()) frame.origin.x -= 6;
    label.setFrame(frame);
    label.setFont(Font::systemFont(10));
}

}  // namespace

void HomeViewController::setLabelFrame(Label& label) {
    const std::shared_ptr<Label> row[] = {menuLabelOne, menuLabelTwo, menuLabelThree, menuLabelFour};
    placeMenuLabel(label, 15, row);
}

void HomeViewController::setLabelFrame2(Label& label) {
    const std::shared_ptr<Label> row[] = {menuLabelFive, menuLabelSix, menuLabelSeven, menuLabelEight};
    placeMenuLabel(label, 2, row);
}

// Advertisements and the picture slider.

std::shared_ptr<HomeBtnTableViewCell> HomeViewController::headerCell() const {
    if (!_tableView) return nullptr;
    return std::dynamic_pointer_cast<HomeBtnTableViewCell>(_tableView->cellForRowAtIndexPath(IndexPath{0, 0}));
}

void HomeViewController::loadAd() {
    loadAdvertisements("102", kAdCacheFile, true);
}

void HomeViewController::loadRollAd() {
    loadAdvertisements("104", kRollAdCacheFile, false);
}

void HomeViewController::loadAdvertisements(const std::string& area, const std::string& cacheFile,
                                            bool pictureAds) {
    auto delegate = AppDelegate::shared();
    auto login = delegate ? delegate->loginInfo() : nullptr;
    auto place = delegate ? delegate->area() : nullptr;
    Json parameters = Json::object();
    parameters["imei"] = Device::current().identifier();
    parameters["msisdn"] = login ? login->phonenum.value_or("") : "";
    parameters["citycode"] = place && place->city() ? place->city()->cityCode().value_or("0") : "0";
    parameters["adarea"] = area;
    auto self = sharedAs<HomeViewController>();
    APIClient::sharedClient().postAction(
        kAdAction, parameters,
        [self, cacheFile, pictureAds](const APIOperation&, const std::optional<Json>& answer) {
            const Json body = answer.value_or(Json());
            auto ads = ADInfo::adListWithDic(body).value_or(std::vector<std::shared_ptr<ADInfo>>{});
            if (!ads.empty()) {
                CacheUtil::writeCache(body, cacheFile);
            } else if (auto cached = CacheUtil::readCacheOfType(cacheFile)) {
                // The platform has none today: the last ones it had stay.
                ads = ADInfo::adListWithDic(*cached).value_or(std::vector<std::shared_ptr<ADInfo>>{});
            }
            (pictureAds ? self->adFailed_ : self->rollAdFailed_) = false;
            if (pictureAds) {
                self->adArray = std::move(ads);
                self->initFourAd(self->adArray);
            } else {
                self->rollAdArray = std::move(ads);
                self->initRollAd(self->rollAdArray);
            }
        },
        [self, pictureAds](const APIOperation& operation, const APIError& error) {
            (pictureAds ? self->adFailed_ : self->rollAdFailed_) = true;
            QLOG("error:%s, %s", error.description.c_str(), operation.responseString().c_str());
        });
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
    if (adArray.empty()) return;
    const auto& ad = adArray[index % adArray.size()];
    coverFlow.loadImageForItemAtIndex(index, ad ? ad->imageUrl.value_or("") : "");
}

std::shared_ptr<Image> HomeViewController::defaultImage(CoverFlowView&) {
    return Image::named(kFlowPlaceholder);
}

void HomeViewController::didSelectItemAtIndex(CoverFlowView&, size_t index) {
    if (adArray.empty()) return;
    if (const auto& ad = adArray[index % adArray.size()]) AdLinkRouter::open(*ad);
}

void HomeViewController::autoScrollView() {
    auto header = headerCell();
    auto strip = header ? header->adScrollView : nullptr;
    if (!strip) return;
    const double x = strip->contentOffset().x;
    const Point next = x > strip->contentSize().width - 320 ? Point{0, 0} : Point{x + 160, 0};
    View::animate(kAutoScrollDuration, [strip, next] { strip->setContentOffset(next); });
}

// Points line and version check.

void HomeViewController::loadScore() {
    auto delegate = AppDelegate::shared();
    if (!delegate) return;
    auto login = delegate->loginInfo();
    const bool forCustomer = login && login->customerId != 0;
    auto self = sharedAs<HomeViewController>();
    PointsHeldLoad::load(login, [self, forCustomer](const Json& body) {
        self->scoreValue = readText(body, "integralvalue");
        self->isMobile = readBool(body, "iscorviayidongmobile");
        self->resetScoreView(self->locatedCityIsLocal(), self->isMobile);
        // Nobody's points are no customer's: shared, they would keep a later login from
        // loading its own.
        if (!forCustomer) return;
        if (auto context = AppContext::sharedContext()) {
            context->setIsMobile(self->isMobile);
            context->setScoreValue(self->scoreValue);
        }
    });
}

void HomeViewController::resetScoreView(bool, bool carrierSubscriber) {
    auto cached = CacheUtil::readCacheOfType("cache_login_info.plist");
    const bool loggedIn = cached && LoginInfo::loginInfoWithdic(*cached);
    if (!loggedIn) {
        setLoginLinkHidden(false);
        return;
    }
    setLoginLinkHidden(true);
    if (carrierSubscriber) setScoreLabelText("我的积分值/M值：" + scoreValue.value_or(""));
}

void HomeViewController::restScoreiPhone5() {
    const ScreenSize screen = Device::current().screenSize();
    const double scale = Device::current().scale();
    if (screen.width * scale != 640 || screen.height * scale != 1136) return;
    if (scoreBgView && flowBgImageView) {
        Rect frame = scoreBgView->frame();
        const Rect flow = flowBgImageView->frame();
        frame.origin.y = flow.origin.y + flow.size.height - 5;
        scoreBgView->setFrame(frame);
    }
    if (jingdianView) jingdianView->setFrame(Rect{246, 15, 52, 90});
}

void HomeViewController::checkNewVerson() {
    auto delegate = AppDelegate::shared();
    auto login = delegate ? delegate->loginInfo() : nullptr;
    Json parameters = Json::object();
    parameters["customerid"] = std::to_string(login ? login->customerId : 0);
    auto context = AppContext::sharedContext();
    parameters["version"] = context ? context->appVersion() : std::string("1.0");
    parameters["devicetype"] = "ios";
    auto self = sharedAs<HomeViewController>();
    APIClient::sharedClient().postAction(
        kVersionAction, parameters,
        [self](const APIOperation&, const std::optional<Json>& answer) {
            auto info = VersonInfo::versonInfoWithdic(answer.value_or(Json()));
            if (!info) return;
            if (info->result == 0) {
                QLOG("检测失败=result %d notice %s", info->result, info->notice.value_or("").c_str());
                return;
            }
            if (!info->enable) return;
            self->versonUrl = info->updateurl.value_or("");
            self->updateNote = info->updatenote.value_or("");
            self->versionUpdate(self->updateNote);
        },
        [](const APIOperation&, const APIError&) {});
}

void HomeViewController::versionUpdate(const std::string& note) {
    ++alertCount;
    if (auto context = AppContext::sharedContext()) context->setCacheData(Json(alertCount), kAlertCountKey);
    auto alert = std::make_shared<AlertView>("升级提示", note, sharedAs<AlertViewDelegate>(), "取消",
                                             std::vector<std::string>{"更新"});
    alert->setTag(kVersionAlertTag);
    alert->show();
}

void HomeViewController::failurePrompted(const std::string& message) {
    auto alert = std::make_shared<AlertView>(std::nullopt, message, std::weak_ptr<AlertViewDelegate>(), "确定",
                                             std::vector<std::string>{});
    alert->show();
}

// The bar (city button, search bar, scanner), the points line below it (clear of the taller bar
// of systems 7 and 8), then the table. The older
// cover-flow and menu area stays in the layout, hidden behind the table.
PLATFORM_LAYOUT(HomeViewController, "HomeViewController", b) {
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::rgb255(245, 245, 245));

    auto older = std::make_shared<View>(Rect{0, 0, 320, 568});
    older->setHidden(true);
    auto flowBg = std::make_shared<ImageView>(Rect{0, 44, 320, 220});
    flowBg->setImage(Image::named("flow_bg.png"));
    auto oldScoreBg = std::make_shared<View>(Rect{0, 200, 320, 24});
    auto area = std::make_shared<ScrollView>(Rect{0, 264, 320, 304});
    auto menu = std::make_shared<View>(Rect{0, 0, 320, 180});
    menu->setTag(2);
    // Two rows of four columns, each a button over its caption; three of them open lists.
    struct OldButton {
        const char* title;
        const char* action;
    };
    static const OldButton kOldMenu[] = {{"团购", "groupPurchaseAction:"},
                                         {"周边游", "travelButtonAction:"},
                                         {"排行榜", "RankingListButtonAction:"}};
    static const char* const kNumbers[] = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight"};
    for (size_t i = 0; i < std::size(kNumbers); ++i) {
        auto column = std::make_shared<View>(Rect{80.0 * static_cast<double>(i % 4), 90.0 * static_cast<double>(i / 4), 80, 90});
        auto button = std::make_shared<Button>(Rect{10, 5, 52, 52});
        auto caption = std::make_shared<Label>(Rect{0, 60, 72, 16});
        caption->setTextAlignment(TextAlignment::Center);
        if (i < std::size(kOldMenu)) {
            caption->setText(kOldMenu[i].title);
            b.action(button, kOldMenu[i].action);
        }
        column->addSubview(button);
        column->addSubview(caption);
        menu->addSubview(column);
        b.outlet(std::string("menuButton") + kNumbers[i], button);
        b.outlet(std::string("menuLabel") + kNumbers[i], caption);
    }
    auto jingdian = std::make_shared<View>(Rect{246, 0, 52, 90});
    menu->addSubview(jingdian);
    auto oldAd = std::make_shared<View>(Rect{0, 120, 320, 80});
    oldAd->setTag(1);
    auto oldAdButton = std::make_shared<Button>(Rect{0, 0, 320, 80});
    oldAdButton->setTag(0);
    oldAd->addSubview(oldAdButton);
    b.action(oldAdButton, "tapPressed:");
    area->addSubview(menu);
    area->addSubview(oldAd);
    auto flow = std::make_shared<CoverFlowView>(Rect{0, 44, 320, 220});
    older->addSubview(flowBg);
    older->addSubview(flow);
    older->addSubview(oldScoreBg);
    older->addSubview(area);

    auto navBg = std::make_shared<View>(Rect{0, 0, 320, 44});
    navBg->setBackgroundColor(Color::rgb255(253, 98, 42));
    auto cityButton = std::make_shared<Button>(Rect{1, 7, 60, 30});
    cityButton->setTitleColor(Color::rgba(1, 1, 1));
    cityButton->titleLabel()->setFont(Font::systemFont(15));
    auto arrow = std::make_shared<ImageView>(Rect{60, 17, 10, 10});
    arrow->setImage(Image::named("icon_city_arrow.png"));
    auto search = std::make_shared<View>(Rect{78, 7, 186, 30});
    search->setBackgroundColor(Color::rgba(1, 1, 1));
    auto hint = std::make_shared<Label>(Rect{10, 0, 166, 30});
    hint->setFont(Font::systemFont(13));
    hint->setTextColor(Color::rgb255(160, 160, 160));
    hint->setText("搜索商户、团购");
    search->addSubview(hint);
    auto scan = std::make_shared<Button>(Rect{268, 7, 48, 30});
    scan->setTitle("扫一扫");
    scan->setTitleColor(Color::rgba(1, 1, 1));
    scan->titleLabel()->setFont(Font::systemFont(13));
    navBg->addSubview(cityButton);
    navBg->addSubview(arrow);
    navBg->addSubview(search);
    navBg->addSubview(scan);

    auto score = std::make_shared<Label>(Rect{10, 66, 180, 20});
    score->setFont(Font::systemFont(12));
    auto loginLink = std::make_shared<Label>(Rect{190, 66, 60, 20});
    loginLink->setFont(Font::systemFont(12));
    loginLink->setTextColor(Color::rgb255(253, 98, 42));
    loginLink->setText("登录查看");
    loginLink->setUserInteractionEnabled(true);
    auto loginTap = std::make_shared<TapGestureRecognizer>();
    loginLink->addGestureRecognizer(loginTap);
    auto map = std::make_shared<Button>(Rect{262, 66, 48, 20});
    map->setTitle("地图");
    map->setTitleColor(Color::rgb255(80, 80, 80));
    map->titleLabel()->setFont(Font::systemFont(12));

    auto table = std::make_shared<TableView>(Rect{0, 88, 320, 431});
    root->addSubview(older);
    root->addSubview(table);
    root->addSubview(score);
    root->addSubview(loginLink);
    root->addSubview(map);
    root->addSubview(navBg);

    b.outlet("navBgView", navBg);
    b.outlet("switchCityButton", cityButton);
    b.outlet("cityImageView", arrow);
    b.outlet("searchBtnBar", search);
    b.outlet("scoreLabel", score);
    b.outlet("dengluchakan", loginLink);
    b.outlet("scoreBgView", oldScoreBg);
    b.outlet("flowBgImageView", flowBg);
    b.outlet("flowView", flow);
    b.outlet("mScrollView", area);
    b.outlet("jingdianView", jingdian);
    b.outlet("tableView", table);
    b.action(cityButton, "switchCity:");
    b.action(scan, "qreadAction:");
    b.action(map, "mapAction:");
    b.action(loginTap, "vipAction:");
}

}  // namespace quorvi
