#include "shell/PartnerBaseTableViewController.h"

#include <cstdio>

#include "model/BizzoneInfo.h"
#include "model/CategoryInfo.h"
#include "model/CityInfo.h"
#include "model/DistrictInfo.h"
#include "model/LoginInfo.h"
#include "model/PartnerInfo.h"
#include "model/ProvinceInfo.h"
#include "model/RecordReader.h"
#include "model/SortInfo.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/View.h"
#include "service/Area.h"
#include "service/CategoryManager.h"
#include "service/DeviceParameters.h"
#include "service/DistrictManager.h"
#include "service/LoginSession.h"
#include "service/TTLocationService.h"
#include "shell/AppDelegate.h"
#include "shell/StatusBar.h"
#include "shell/TTPickerView.h"

using namespace platform;

namespace quorvi {

namespace {

// The chosen row of a list, or none when the index stands for all: row 0, and any index outside
// the list (a refreshed tree may have shrunk it).
template <class T>
std::shared_ptr<T> chosenRow(const std::vector<std::shared_ptr<T>>& list, int32_t index) {
    if (index <= 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<size_t>(index)];
}

bool isWholeNumber(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Codes of the services come as texts or numbers, sometimes zero-filled.
bool sameCode(const std::string& a, const std::string& b) {
    if (a == b) return true;
    if (!isWholeNumber(a) || !isWholeNumber(b)) return false;
    auto strip = [](const std::string& s) {
        size_t first = s.find_first_not_of('0');
        return first == std::string::npos ? std::string("0") : s.substr(first);
    };
    return strip(a) == strip(b);
}

// A second-level row counts only below its own top-level entry; one whose parent is another
// entry was left from an earlier choice.
bool belongsTo(const std::optional<std::string>& parentId, const std::string& code) {
    return !parentId || parentId->empty() || sameCode(*parentId, code);
}

std::string describeCodes(const std::vector<std::string>& codes) {
    std::string text = "(";
    for (size_t i = 0; i < codes.size(); ++i) {
        if (i) text += ", ";
        text += codes[i];
    }
    return text + ")";
}

template <class T>
std::string describe(const std::vector<std::shared_ptr<T>>& list) {
    std::vector<std::string> parts;
    for (const auto& item : list) {
        parts.push_back(item ? item->code.value_or("") + " " + item->name.value_or("") : "(none)");
    }
    return describeCodes(parts);
}

std::string formatCoordinate(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%lf", value);
    return text;
}

}  // namespace

PartnerBaseTableViewController::~PartnerBaseTableViewController() = default;

void PartnerBaseTableViewController::setDistrictSelectIndex(int32_t index) {
    if (index >= 0 && index != _districtSelectIndex) _bizzoneSelectIndex = 0;
    _districtSelectIndex = index;
}

void PartnerBaseTableViewController::setCategorySelectIndex(int32_t index) {
    if (index >= 0 && index != _categorySelectIndex) _subCategorySelectIndex = 0;
    _categorySelectIndex = index;
}

std::string PartnerBaseTableViewController::getSubCategory(const std::string& categoryCode) {
    if (_subCategorySelectIndex == -1) return _subCategory ? _subCategory->categoryId.value_or("0") : "0";
    if (categoryCode == "0") return "0";
    auto row = chosenRow(curCategoryArray, _subCategorySelectIndex);
    if (!row || !belongsTo(row->parentId, categoryCode)) return "0";
    return row->categoryId.value_or("0");
}

std::string PartnerBaseTableViewController::getCategory() {
    if (_categorySelectIndex == -1) return _category ? _category->categoryId.value_or("0") : "0";
    auto row = chosenRow(_categoryArray, _categorySelectIndex);
    return row ? row->categoryId.value_or("0") : "0";
}

std::string PartnerBaseTableViewController::getDistrictCode() {
    if (_districtSelectIndex == -1) return _district ? _district->code.value_or("") : "";
    auto row = chosenRow(_districtArray, _districtSelectIndex);
    if (!row) return "";
    QLOG("self.districtArray=%s", describe(_districtArray).c_str());
    return row->code.value_or("");
}

std::string PartnerBaseTableViewController::getBizzoneCode(const std::string& districtCode) {
    QLOG("curbizzoneArray==%s", describe(curbizzoneArray).c_str());
    if (_bizzoneSelectIndex == -1) return _bizzone ? _bizzone->code.value_or("") : "";
    if (districtCode.empty()) return "";
    auto row = chosenRow(curbizzoneArray, _bizzoneSelectIndex);
    if (!row || !belongsTo(row->parentId, districtCode)) return "";
    return row->code.value_or("");
}

std::shared_ptr<SortInfo> PartnerBaseTableViewController::chosenSort() const {
    if (sortArray.empty()) return nullptr;
    if (_sortSelectIndex < 0 || static_cast<size_t>(_sortSelectIndex) >= sortArray.size())
        return sortArray[0];
    return sortArray[static_cast<size_t>(_sortSelectIndex)];
}

Json PartnerBaseTableViewController::partnerListParameters(int32_t page, bool recommendedFirst) {
    auto login = LoginSession::loginInfo();
    Location position = TTLocationService::sharedService()->location();
    auto delegate = AppDelegate::shared();
    auto area = delegate ? delegate->area() : nullptr;

    std::string provinceCode;
    if (area && area->province()) provinceCode = area->province()->provinceCode();
    std::string cityCode = "0";
    if (area && area->city()) cityCode = area->city()->cityCode().value_or("0");

    std::string districtCode = getDistrictCode();
    std::string bizzoneCode = getBizzoneCode(districtCode);
    std::string category = getCategory();
    std::string subCategory = getSubCategory(category);
    auto sort = chosenSort();
    std::string sortId = sort ? sort->sortId.value_or("0") : "0";
    // Price and distance sort upwards.
    bool ascending = sortId == "7" || sortId == "5";

    Json device = DeviceParameters::parameters();
    Json parameters = Json::object();
    parameters["msisdn"] = login ? login->phonenum.value_or("") : "";
    parameters["longitude"] = formatCoordinate(position.longitude);
    parameters["latitude"] = formatCoordinate(position.latitude);
    parameters["keyword"] = "";
    parameters["provincecode"] = provinceCode;
    parameters["citycode"] = cityCode;
    parameters["bizzonecode"] = bizzoneCode;
    parameters["districtcode"] = districtCode;
    parameters["category"] = category;
    parameters["subcategory"] = subCategory;
    parameters["ordertype"] = recommendedFirst ? std::string("1") : sortId;
    parameters["isasc"] = ascending ? "true" : "false";
    parameters["minavgprice"] = "0";
    parameters["maxavgprice"] = "0";
    parameters["groupid"] = "0";
    parameters["pagesize"] = std::to_string(_pageSize);
    parameters["pageindex"] = std::to_string(page);
    parameters["minrecommendnum"] = "0";
    parameters["maxrecommendnum"] = "0";
    parameters["imei"] = device["imei"];
    parameters["ua"] = device["ua"];
    parameters["platform"] = device["platform"];
    parameters["source"] = device["source"];
    return parameters;
}

void PartnerBaseTableViewController::loadDataForPage(int32_t page) {
    requestPage(page, false);
}

void PartnerBaseTableViewController::loadFirstPageSortRecommend() {
    requestPage(1, true);
}

void PartnerBaseTableViewController::requestPage(int32_t page, bool recommendedFirst) {
    std::function<std::vector<std::shared_ptr<PartnerInfo>>(const Json&)> partners =
        [recommendedFirst](const Json& answer) {
            if (recommendedFirst) QLOG("json:%s", answer.dump().c_str());
            return PartnerInfo::partnerListWithDic(answer).value_or(std::vector<std::shared_ptr<PartnerInfo>>{});
        };
    loadPage(kAction, partnerListParameters(page, recommendedFirst), page, std::move(partners));
}

void PartnerBaseTableViewController::viewDidLoad() {
    TTRefreshTableViewController::viewDidLoad();
    _sortSelectIndex = 0;
    initPickerView();
    initSort();
    std::weak_ptr<ViewController> weakSelf = weak_from_this();
    auto& center = NotificationCenter::defaultCenter();
    center.addObserver(
        shared_from_this(), DistrictManager::kUpdateNotification, [weakSelf](const Notification&) {
            if (auto self = std::dynamic_pointer_cast<PartnerBaseTableViewController>(weakSelf.lock()))
                self->districtUpdate();
        });
    center.addObserver(
        shared_from_this(), CategoryManager::kUpdateNotification, [weakSelf](const Notification&) {
            if (auto self = std::dynamic_pointer_cast<PartnerBaseTableViewController>(weakSelf.lock()))
                self->categoryUpdate();
        });
}

void PartnerBaseTableViewController::districtUpdate() {
    initAddressList();
}

void PartnerBaseTableViewController::categoryUpdate() {
    initCategoryList();
}

void PartnerBaseTableViewController::initPickerView() {
    double top = drawsUnderStatusBar() ? 107 : 87;
    pickerView = std::make_shared<TTPickerView>(Rect{0, top, 320, 265});
    pickerView->setHidden(true);
    view()->addSubview(pickerView);
    pickerView->setMDelegate(sharedAs<TTPickerViewDelegate>());
}

void PartnerBaseTableViewController::initAddress() {
    initAddressList();
}

void PartnerBaseTableViewController::initCategory() {
    initCategoryList();
}

void PartnerBaseTableViewController::initAddressList() {
    auto delegate = AppDelegate::shared();
    auto manager = delegate ? delegate->districtManager() : nullptr;
    _districtArray = manager ? manager->getDistrictList() : std::vector<std::shared_ptr<DistrictInfo>>{};
    auto all = std::make_shared<DistrictInfo>();
    all->code = "0";
    all->name = kAllDistrictsName;
    _districtArray.insert(_districtArray.begin(), all);
    doAfterLoadDistrict();
}

void PartnerBaseTableViewController::initCategoryList() {
    auto delegate = AppDelegate::shared();
    auto manager = delegate ? delegate->categoryManager() : nullptr;
    _categoryArray = manager ? manager->getCategoryList() : std::vector<std::shared_ptr<CategoryInfo>>{};
    auto all = std::make_shared<CategoryInfo>();
    all->categoryId = "0";
    all->name = kAllCategoriesName;
    _categoryArray.insert(_categoryArray.begin(), all);
    doAfterLoadCategory();
}

void PartnerBaseTableViewController::initSort() {
    static const std::pair<const char*, const char*> kSorts[] = {
        {"默认排序", "0"}, {"按推荐", "1"}, {"按热门", "2"},   {"按最新", "3"},
        {"按喜欢", "4"},   {"按距离", "5"}, {"按好评度", "6"}, {"按人均价格", "7"},
    };
    sortArray.clear();
    for (const auto& [name, id] : kSorts) sortArray.push_back(std::make_shared<SortInfo>(name, id));
}

void PartnerBaseTableViewController::didReceiveMemoryWarning() {
    TTRefreshTableViewController::didReceiveMemoryWarning();
}

void PartnerBaseTableViewController::didSelectLevelsAtIndexPath(TTPickerView&, const TTIndexPath&) {}

void PartnerBaseTableViewController::didSelectTopLevel(TTPickerView&, int32_t) {}

int32_t PartnerBaseTableViewController::numberOfRowsInTopLevel(TTPickerView&) {
    return 0;
}

int32_t PartnerBaseTableViewController::numberOfRowsByTopLevel(TTPickerView&, int32_t) {
    return 0;
}

std::optional<std::string> PartnerBaseTableViewController::titleForTopLevel(TTPickerView&, int32_t) {
    return std::nullopt;
}

std::optional<std::string> PartnerBaseTableViewController::titleForIndexPath(TTPickerView&,
                                                                             const TTIndexPath&) {
    return std::nullopt;
}

}  // namespace quorvi
