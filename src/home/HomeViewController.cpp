#include "home/HomeViewController.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "coupons/NewCouponDetailViewController.h"
#include "deals/GroupPurchaseDetailViewController.h"
#include "deals/GroupPurchaseTableViewCell.h"
#include "home/CitySwitchViewController.h"
#include "home/HomeBtnTableViewCell.h"
#include "model/ADInfo.h"
#include "model/CityInfo.h"
#include "model/GroupPurchaseInfo.h"
#include "model/LoginInfo.h"
#include "model/RecordReader.h"
#include "model/SortInfo.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Timer.h"
#include "platform/foundation/Utf16.h"
#include "platform/kits/GeoCodeSearch.h"
#include "platform/kits/LocationManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextMeasure.h"
#include "service/APIClient.h"
#include "service/AcceptedAnswer.h"
#include "service/AppContext.h"
#include "service/Area.h"
#include "service/DataSource.h"
#include "service/DistrictManager.h"
#include "service/TTLocationService.h"
#include "shell/AppDelegate.h"

using namespace platform;

namespace quorvi {

namespace {

constexpr int kHomeProvince = 122;
constexpr int kDefaultCities[] = {122001, 122004, 122002};
constexpr const char* kFallbackCityId = "122001";
constexpr int kHiddenCity = 122020;
constexpr const char* kFallbackCityName = "海口市";

std::string formatCoordinate(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%lf", value);
    return text;
}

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
        .action("switchCity:", &HomeViewController::switchCity);
}

void HomeViewController::viewDidLoad() {
    // System versions 7 and 8 draw the status bar over the screen; only the major number counts.
    const int version = std::atoi(Device::current().systemVersion().c_str());
    if (version > 6.1 && version < 8.5 && navBgView) {
        Rect frame = navBgView->frame();
        frame.size.height = 64;
        navBgView->setFrame(frame);
    }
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
    initSubviews();
    loadAd();
    loadRollAd();
    loadCityList();
    loadScore();
    if (auto context = AppContext::sharedContext()) {
        if (auto cached = context->getCacheDataByURLKey("alertCount")) alertCount = intValue(&*cached);
    }
    if (alertCount < 3) checkNewVerson();
}

void HomeViewController::refresh() {
    _pageIndex = 1;
    loadDataForPage(_pageIndex);
}

void HomeViewController::loadDataForPage(int32_t page) {
    showLoadingViewWithMessage(std::string("加载中..."));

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

    const uint64_t ticket = pageRequestTicket(page);
    auto self = sharedAs<HomeViewController>();
    APIClient::sharedClient().postAction(
        kListAction, parameters,
        [self, page, ticket](const APIOperation&, const std::optional<Json>& answer) {
            // A later page-1 request (a refresh, another city) owns the list now.
            if (!self->isCurrentPageRequest(ticket)) return;
            self->hideLoadingView();
            if (answer && AcceptedAnswer::isAccepted(*answer)) {
                self->_hasMore = readBool(*answer, "hasmore");
                auto items = GroupPurchaseInfo::groupPurchaseListWithDic(*answer).value_or(
                    std::vector<std::shared_ptr<GroupPurchaseInfo>>{});
                if (page == 1) {
                    self->setRows(items);
                } else {
                    self->appendRows(items);
                }
                self->_pageIndex = page;
            }
            self->doneLoadingData();
        },
        [self, ticket](const APIOperation&, const APIError& error) {
            if (!self->isCurrentPageRequest(ticket)) return;
            self->hideLoadingView();
            QLOG("Response error is %s", error.description.c_str());
            self->doneLoadingData();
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
    if (alertView.tag() != 0) return;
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
        },
        [](const APIOperation&, const APIError& error) { QLOG("error:%s", error.description.c_str()); });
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

void HomeViewController::homeSearchViewControllerDidSelectCity(const std::shared_ptr<CityInfo>& city) {
    if (!city) return;
    setCityName(city->cityName.value_or(""));
    if (auto delegate = AppDelegate::shared(); delegate && delegate->area()) delegate->area()->setCity(city);
    resetMenu(locatedCityIsLocal());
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

// The bar (city button, search bar), the points line below it, then the table.
PLATFORM_LAYOUT(HomeViewController, "HomeViewController", b) {
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::rgb255(245, 245, 245));

    auto navBg = std::make_shared<View>(Rect{0, 0, 320, 44});
    navBg->setBackgroundColor(Color::rgb255(253, 98, 42));
    auto cityButton = std::make_shared<Button>(Rect{1, 7, 60, 30});
    cityButton->setTitleColor(Color::rgba(1, 1, 1));
    cityButton->titleLabel()->setFont(Font::systemFont(15));
    auto arrow = std::make_shared<ImageView>(Rect{60, 17, 10, 10});
    arrow->setImage(Image::named("icon_city_arrow.png"));
    auto search = std::make_shared<View>(Rect{78, 7, 232, 30});
    search->setBackgroundColor(Color::rgba(1, 1, 1));
    auto hint = std::make_shared<Label>(Rect{10, 0, 212, 30});
    hint->setFont(Font::systemFont(13));
    hint->setTextColor(Color::rgb255(160, 160, 160));
    hint->setText("搜索商户、团购");
    search->addSubview(hint);
    navBg->addSubview(cityButton);
    navBg->addSubview(arrow);
    navBg->addSubview(search);

    auto score = std::make_shared<Label>(Rect{10, 46, 220, 20});
    score->setFont(Font::systemFont(12));
    auto loginLink = std::make_shared<Label>(Rect{240, 46, 70, 20});
    loginLink->setFont(Font::systemFont(12));

    auto table = std::make_shared<TableView>(Rect{0, 68, 320, 451});
    root->addSubview(table);
    root->addSubview(score);
    root->addSubview(loginLink);
    root->addSubview(navBg);

    b.outlet("navBgView", navBg);
    b.outlet("switchCityButton", cityButton);
    b.outlet("cityImageView", arrow);
    b.outlet("searchBtnBar", search);
    b.outlet("scoreLabel", score);
    b.outlet("dengluchakan", loginLink);
    b.outlet("tableView", table);
    b.action(cityButton, "switchCity:");
}

}  // namespace quorvi
