/*
 * Runs the service step: a three-column filter bar (category, position, price band), a product
 * list loaded by page into tableOneArray, and the chosen product. Each filter list is refilled
 * from the server and keeps an "all" entry at row 0. Picking a filter row updates the selected ids
 * and reloads the list that depends on it (category to positions, position to price bands). It
 * then clears the chosen product and reloads products from page 1. Picking a product shows its
 * total and takes its position and price ids. The two counters filterListsRefilled_ and
 * filterListsShown_ tell whether the drop-down rows are current.
 */
#include "salon/NewSelfserviceViewController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/ReserveHairManPostionInfo.h"
#include "model/ReserveHairManPriceInfo.h"
#include "model/ReserveHairManProductInfo.h"
#include "model/ReserveProductInfo.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "salon/ProductIndexQuery.h"
#include "shell/ScreenRequest.h"

using namespace platform;

namespace quorvi {

namespace {

std::string selfserviceIdText(int value) {
    return std::to_string(value);
}

}  // namespace

// ---- The service step: its choice, its list and its filter bar

std::string NewSelfserviceViewController::totalText(float price) {
    // Whole prices drop the decimals and others keep one. For example, 120 gives "共:120元" and 99.5
    // gives "共:99.5元".
    char text[48];
    if (std::floor(price) == price)
        std::snprintf(text, sizeof text, "共:%d元", static_cast<int>(price));
    else
        std::snprintf(text, sizeof text, "共:%.1f元", static_cast<double>(price));
    return text;
}

void NewSelfserviceViewController::showPriceOf(const std::shared_ptr<ReserveProductInfo>& product) {
    // With no product, the label reads "共:0元".
    selectedPriceAndCount->setText(totalText(product ? product->priceNow : 0));
}

void NewSelfserviceViewController::clearProductChoice() {
    // The record's flag is cleared too, so the product cell's tick goes with the choice.
    if (selectedProduct) selectedProduct->isSelected = 0;
    selectedProduct = nullptr;
    showPriceOf(nullptr);
}

// Follows the salon step's pattern. The cell has already flipped the record's flag. A second
// choice clears the first record's flag and reloads tableOne.
void NewSelfserviceViewController::selfserverProductCellCellSelectProduct(SelfserverProductCell& cell) {
    if (!selectedProduct) {
        selectedProduct = cell.info;
    } else if (selectedProduct == cell.info) {
        selectedProduct = nullptr;
    } else {
        selectedProduct->isSelected = 0;
        selectedProduct = cell.info;
        tableOne->reloadData();
    }
    if (selectedProduct && !selectedProduct->isSelected) selectedProduct = nullptr;
    showPriceOf(selectedProduct);
    if (selectedProduct) {
        // From here on, the chosen product's position and price ids are what loadDataProducts and
        // the price-band request send.
        selectedPositionid = selfserviceIdText(selectedProduct->positionid);
        selectedPriceid = selfserviceIdText(selectedProduct->priceid);
        // The salons asked for belong to another service: neither they nor the salon chosen
        // among them can be booked with this one.
        if (partnersProductId_ && *partnersProductId_ != selectedProduct->productId) {
            clearPartnerChoice();
            // The list is dropped, so the next answer's first page starts a new one. The table is
            // reloaded empty before page 1 of salons for the new service arrives.
            tableThreeArray.reset();
            hasMoreThree = false;
            tableThree->reloadData();
            loadDataPartner(1);
        }
    }
}

void NewSelfserviceViewController::loadDataProducts(int32_t page) {
    // An empty category name and "0" ids ask for every product in that filter.
    Json parameters = ProductIndexQuery::parameters(std::nullopt, "3", page);
    parameters["zzmfcategoryname"] = selectedCategoryName.value_or("");
    parameters["positionid"] = selectedPositionid.value_or("0");
    parameters["priceid"] = selectedPriceid.value_or("0");
    auto self = sharedAs<NewSelfserviceViewController>();
    productPages_.load(
        self, kProductsAction, parameters, page,
        PageLoader::Style{.overlayText = "加载中...",
                          .rule = AnswerRule::AcceptedAnswer,
                          .refusalToast = std::nullopt,
                          .failureToast = kNetworkToast},
        [self](const Json& answer, int32_t taken) {
            auto records = ReserveProductInfo::productArray(answer).value_or(
                std::vector<std::shared_ptr<ReserveProductInfo>>{});
            // A first page replaces the list; later pages append.
            if (taken == 1) self->tableOneArray.clear();
            self->tableOneArray.insert(self->tableOneArray.end(), records.begin(), records.end());
            // The toast shows only when the list is empty and the answer says no more pages
            // follow. A missing "hasmore" counts as none.
            const bool more = answer.contains("hasmore") && readInt(answer, "hasmore") == 1;
            if (self->tableOneArray.empty() && !more) self->showToast("暂无此服务");
        },
        [self] { self->doneLoadingData(kServiceTable); });
}

void NewSelfserviceViewController::initSeverice() {
    // The three lists are emptied and the category list is seeded with its "all" row, so column 0
    // has a row before any answer arrives. Its id "0" differs from the "" the answer's rebuild
    // uses. That difference is harmless because row 0's id is never read.
    severiceCategories.clear();
    positionCategories.clear();
    priceCategories.clear();
    auto all = std::make_shared<ReserveHairManProductInfo>();
    all->productid = "0";
    all->productName = "全部项目";
    severiceCategories.push_back(all);
    loadDataProductCategoryList();
    loadDataProductPostionCategoryList();
    loadDataProductPriceCategoryList();
    filterView = FiltersView::initWithOrigin(Point{0, 0}, FiltersView::kBarHeight);
    // The filter view is placed at the top of scrollView and asks this screen for its rows.
    filterView->delegate = sharedAs<FiltersViewDelegate>();
    std::weak_ptr<NewSelfserviceViewController> weak = sharedAs<NewSelfserviceViewController>();
    // The closure holds the screen weakly, so the filter view's closure never keeps it alive. Once
    // the screen is gone, or for a column other than 0 to 2, it returns no rows.
    filterView->contentArray = [weak](int column) {
        std::vector<std::string> rows;
        auto self = weak.lock();
        if (!self) return rows;
        if (column == 0)
            for (const auto& item : self->severiceCategories) rows.push_back(item->productName.value_or(""));
        if (column == 1)
            for (const auto& item : self->positionCategories) rows.push_back(item->postionName.value_or(""));
        if (column == 2)
            for (const auto& item : self->priceCategories) rows.push_back(priceBandTitle(*item));
        return rows;
    };
    scrollView->addSubview(filterView);
}

// The entry with id "0" and both ends "0" is the "no limit" row. Any other band reads like "50 -
// 100元" for 50 and 100.
std::string NewSelfserviceViewController::priceBandTitle(const ReserveHairManPriceInfo& band) {
    const std::string start = band.startPrice.value_or("");
    const std::string end = band.endPrice.value_or("");
    if (band.priceid.value_or("") == "0" && start == "0" && end == "0") return "不限价格";
    return start + " - " + end + "元";
}

// Each filter list comes from one request, and refill replaces that list wholesale.
void NewSelfserviceViewController::sendFilterList(const char* action, const Json& parameters,
                                                  std::function<void(const Json&)> refill) {
    auto self = sharedAs<NewSelfserviceViewController>();
    ScreenRequest::send(*this, action, parameters,
                        ScreenRequest::Style{.overlayText = "加载中...",
                                             .rule = AnswerRule::AcceptedAnswer,
                                             .refusal = ScreenRequest::RefusalNotice::None,
                                             .failure = ScreenRequest::FailureNotice::Toast,
                                             .failureText = kNetworkToast},
                        [self, refill](const Json& answer) {
                            refill(answer);
                            // Every refill is counted, so filtersViewDidMenuAction can tell
                            // whether an open menu shows stale rows.
                            ++self->filterListsRefilled_;
                            // The rows shown and the list a choice is read from stay one list.
                            if (self->filterView && self->filterView->selectIndex() >= 0) {
                                self->filterListsShown_ = self->filterListsRefilled_;
                                self->filterView->reloadRows();
                            }
                        });
}

void NewSelfserviceViewController::loadDataProductCategoryList() {
    auto self = sharedAs<NewSelfserviceViewController>();
    sendFilterList("cogetcustomerzzmfcategory", Json::object(), [self](const Json& answer) {
        auto all = std::make_shared<ReserveHairManProductInfo>();
        all->productid = "";
        all->productName = "全部项目";
        // Row 0 is rebuilt on every refill, so index 0 always means "all" and server rows start at
        // 1.
        self->severiceCategories = {all};
        for (auto& item : ReserveHairManProductInfo::reserveHairManProductInfoWith(answer))
            self->severiceCategories.push_back(item);
    });
}

void NewSelfserviceViewController::loadDataProductPostionCategoryList() {
    auto self = sharedAs<NewSelfserviceViewController>();
    // Positions are asked for within the chosen category, or "0" when none is chosen.
    sendFilterList("cogetcustomerposition", Json{{"zzmfcategoryid", selectedCategoryid.value_or("0")}},
                   [self](const Json& answer) {
                       auto all = std::make_shared<ReserveHairManPostionInfo>();
                       all->postionid = "";
                       all->postionName = "全部职位";
                       self->positionCategories = {all};
                       for (auto& item : ReserveHairManPostionInfo::reserveHairManPostionInfoWith(answer))
                           self->positionCategories.push_back(item);
                   });
}

void NewSelfserviceViewController::loadDataProductPriceCategoryList() {
    auto self = sharedAs<NewSelfserviceViewController>();
    // Price bands are asked for within the chosen position, or "0" when none is chosen.
    sendFilterList("cogetcustomerprice", Json{{"positionid", selectedPositionid.value_or("0")}},
                   [self](const Json& answer) {
                       auto all = std::make_shared<ReserveHairManPriceInfo>();
                       all->priceid = "0";
                       all->positionid = "";
                       all->startPrice = "0";
                       all->endPrice = "0";
                       self->priceCategories = {all};
                       for (auto& item : ReserveHairManPriceInfo::reserveHairManPriceInfoWith(answer))
                           self->priceCategories.push_back(item);
                   });
}

void NewSelfserviceViewController::filtersViewDidMenuAction(FiltersView& bar) {
    // A list refilled since the drop-down last read it is read again.
    if (selectedFilterViewMenuTag != -1 && selectedFilterViewMenuTag == bar.menuTag &&
        filterListsShown_ == filterListsRefilled_)
        return;
    selectedFilterViewMenuTag = bar.menuTag;
    filterListsShown_ = filterListsRefilled_;
    bar.reloadRows();
}

void NewSelfserviceViewController::filtersViewDidSelectCell(FiltersView& bar) {
    const int column = bar.selectedInfo.selectedCatory;
    // A negative row is clamped to 0 and so reads as the "all" row.
    const auto row = static_cast<size_t>(std::max(bar.selectedInfo.selectedRows, 0));
    if (column == 0 && row < severiceCategories.size()) {
        // Row 0 means all: an empty name and id "0". Any other row takes that item's name and id.
        selectedCategoryName = row == 0 ? "" : severiceCategories[row]->productName.value_or("");
        selectedCategoryid = row == 0 ? "0" : severiceCategories[row]->productid.value_or("0");
        // Positions depend on the category, so that list is asked for again.
        loadDataProductPostionCategoryList();
    } else if (column == 1 && row < positionCategories.size()) {
        selectedPositionid = row == 0 ? "0" : positionCategories[row]->postionid.value_or("0");
        bar.setMenuText();
        // The price bands belong to the old position, so the price filter goes back to "0" before
        // the new bands load.
        selectedPriceid = "0";
        loadDataProductPriceCategoryList();
    } else if (column == 2 && row < priceCategories.size()) {
        // Row 0 here carries priceid "0" itself, so it needs no special case.
        selectedPriceid = priceCategories[row]->priceid.value_or("0");
    }
    // Every pick, even one whose row is out of range, clears the product choice and starts the
    // product list over from page 1.
    clearProductChoice();
    loadDataProducts(1);
}

}  // namespace quorvi
