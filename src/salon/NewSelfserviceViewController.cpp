#include "salon/NewSelfserviceViewController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "checkout/PayMoney.h"
#include "checkout/ReserveChooseTypeViewController.h"
#include "deals/DealListRoutes.h"
#include "model/LoginInfo.h"
#include "model/PartnerInfo.h"
#include "model/ReserveHairManCommentInfo.h"
#include "model/ReserveHairManListInfo.h"
#include "model/ReserveHairManPostionInfo.h"
#include "model/ReserveHairManPriceInfo.h"
#include "model/ReserveHairManProductInfo.h"
#include "model/ReserveProductInfo.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/kits/RefreshHeaderView.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextMeasure.h"
#include "platform/ui/Font.h"
#include "platform/ui/LayoutResource.h"
#include "platform/foundation/Utf16.h"
#include "platform/ui/CollectionViewFlowLayout.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "account/AccountLayout.h"
#include "salon/HairManViewCommentCell.h"
#include "salon/ReserveBookingGrid.h"
#include "salon/ProductIndexQuery.h"
#include "salon/ReserveDateTab.h"
#include "salon/SelfservicePartnerMenus.h"
#include "salon/UIButtonNoHight.h"
#include "model/ProvinceInfo.h"
#include "service/APIClient.h"
#include "service/Area.h"
#include "service/DeviceParameters.h"
#include "service/LocalCalendar.h"
#include "service/LoginSession.h"
#include "shell/AppDelegate.h"
#include "shell/EmptyListCell.h"
#include "shell/LoginPrompt.h"
#include "shell/ScreenRequest.h"
#include "shell/StatusBar.h"

using namespace platform;

namespace quorvi {

namespace {

constexpr double kSelfserviceScreenWidth = 320;
constexpr double kCounterRight = 225;
constexpr double kHairManTileWidth = 85;
constexpr double kHairManTileHeight = 90;
constexpr const char* kSelfserviceNetworkToast = "网络请求失败";

std::string selfserviceIdText(int value) {
    return std::to_string(value);
}

Json selfserviceLoginKeys(Json parameters) {
    auto login = LoginSession::loginInfo();
    parameters["customerid"] = std::to_string(login ? login->customerId : 0);
    return parameters;
}

}  // namespace

NewSelfserviceViewController::NewSelfserviceViewController() = default;

NewSelfserviceViewController::~NewSelfserviceViewController() {
    NotificationCenter::defaultCenter().removeObserver(this);
}

void NewSelfserviceViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    using S = NewSelfserviceViewController;
    b.outlet("navBgView", &S::navBgView)
        .outlet("titleLabel", &S::titleLabel)
        .outlet("backButton", &S::backButton)
        .outlet("tabView", &S::tabView)
        .outlet("buttonOne", &S::buttonOne)
        .outlet("buttonTwo", &S::buttonTwo)
        .outlet("buttonThree", &S::buttonThree)
        .outlet("buttonFour", &S::buttonFour)
        .outlet("tabRedLine", &S::tabRedLine)
        .outlet("scrollView", &S::scrollView)
        .outlet("tableOne", &S::tableOne)
        .outlet("tableThree", &S::tableThree)
        .outlet("viewFour", &S::viewFour)
        .outlet("hairManView", &S::hairManView)
        .outlet("collectionView", &S::collectionView)
        .outlet("hairManNameLabel", &S::hairManNameLabel)
        .outlet("hairManNicknameLabel", &S::hairManNicknameLabel)
        .outlet("hairManDesLabel", &S::hairManDesLabel)
        .outlet("hairManNumBtnOne", &S::hairManNumBtnOne)
        .outlet("hairManNumBtnTwo", &S::hairManNumBtnTwo)
        .outlet("hairManNumBtnThree", &S::hairManNumBtnThree)
        .outlet("hairManNumLabelOne", &S::hairManNumLabelOne)
        .outlet("hairManNumLabelTwl", &S::hairManNumLabelTwl)
        .outlet("hairManNumLabelThree", &S::hairManNumLabelThree)
        .outlet("hairManSelectBtn", &S::hairManSelectBtn)
        .outlet("hairManProductBtn", &S::hairManProductBtn)
        .outlet("hairManCommentBtn", &S::hairManCommentBtn)
        .outlet("hairManProductLine", &S::hairManProductLine)
        .outlet("hairManCommentLine", &S::hairManCommentLine)
        .outlet("hairManPhotoCommentView", &S::hairManPhotoCommentView)
        .outlet("hairManPhotoScrollView", &S::hairManPhotoScrollView)
        .outlet("hairManCommentTableView", &S::hairManCommentTableView)
        .outlet("hairManLeftBtn", &S::hairManLeftBtn)
        .outlet("hairManRightBtn", &S::hairManRightBtn)
        .outlet("noHairManView", &S::noHairManView)
        .outlet("noHairMan_Label", &S::noHairMan_Label)
        .outlet("noHairMan_backBtn", &S::noHairMan_backBtn)
        .outlet("bottonBar", &S::bottonBar)
        .outlet("selectedPriceAndCount", &S::selectedPriceAndCount)
        .outlet("submitOrderBtn", &S::submitOrderBtn)
        .outlet("commentView", &S::commentView)
        .outlet("commentMaskView", &S::commentMaskView)
        .outlet("commentTextFile", &S::commentTextFile)
        .outlet("commentPublicBtn", &S::commentPublicBtn)
        .action("tabButtonAction:", &S::tabButtonAction)
        .action("submitOrderAction:", &S::submitOrderAction)
        .action("backClick:", &S::backClick)
        .action("hairManSelectBtnAction:", &S::hairManSelectBtnAction)
        .action("hairManLeftBtnAction:", &S::hairManLeftBtnAction)
        .action("hairManRightBtnAction:", &S::hairManRightBtnAction)
        .action("hairManProductBtnAction:", &S::hairManProductBtnAction)
        .action("hairManCommentBtnAction:", &S::hairManCommentBtnAction)
        .action("hairManNumBtnOneAction:", &S::hairManNumBtnOneAction)
        .action("noHairMan_backBtnAction:", &S::noHairMan_backBtnAction)
        .action("commentPublicBtnAction:", &S::commentPublicBtnAction)
        .action("commentMaskTapAction:", &S::commentMaskTapAction);
}

// ---- Set-up

void NewSelfserviceViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), nullptr, false);
    fitBelowStatusBar(nullptr, tabView.get(), false);
    fitBelowStatusBar(nullptr, scrollView.get(), true);
    auto self = sharedAs<NewSelfserviceViewController>();
    for (const auto& table : {tableOne, tableThree}) {
        auto header = std::make_shared<RefreshHeaderView>(
            Rect{0, -table->frame().height(), kSelfserviceScreenWidth, table->frame().height()});
        header->setDelegate(sharedAs<RefreshHeaderViewDelegate>());
        header->setTag(table->tag());
        table->addSubview(header);
        header->refreshLastUpdatedDate();
        (table == tableOne ? refreshHeaderOne : refreshHeaderThree) = header;
    }
    scrollView->setScrollEnabled(false);
    scrollView->setContentSize(Size{kSelfserviceScreenWidth * 4, 0});
    scrollView->setPagingEnabled(true);
    tabBtnArray = {buttonOne, buttonTwo, buttonThree, buttonFour};
    serverDate = LocalCalendar::now();
    grid = std::make_shared<ReserveBookingGrid>();
    hairManCommentTableView->setTableFooterView(std::make_shared<View>());
    for (const auto& table : {tableOne, tableThree, hairManCommentTableView}) {
        table->setDataSource(sharedAs<TableViewDataSource>());
        table->setDelegate(sharedAs<TableViewDelegate>());
    }
    collectionView->setDataSource(sharedAs<CollectionViewDataSource>());
    collectionView->setDelegate(sharedAs<CollectionViewDelegate>());
    hairManPhotoScrollView->setDelegate(sharedAs<ScrollViewDelegate>());

    BaseViewController::viewDidLoad();
    _isUsedWithSwipeGesture = false;
    std::weak_ptr<NewSelfserviceViewController> weakSelf = self;
    partnerMenus = SelfservicePartnerMenus::install(
        *tableThree->superview(), *view(), scrollView->frame().origin.y + SelfservicePartnerMenus::kBarHeight,
        [weakSelf] {
            if (auto strong = weakSelf.lock()) strong->refresh(kPartnerTable);
        });

    loadDataProducts(1);
    initSeverice();

    hairManView->setHidden(true);
    collectionView->registerCell(HairManCollectionViewCell::kIdentifier, [] {
        auto tile = LayoutResource::loadLast<HairManCollectionViewCell>(HairManCollectionViewCell::kIdentifier);
        return std::static_pointer_cast<CollectionViewCell>(tile ? tile : std::make_shared<HairManCollectionViewCell>());
    });
    hairManProductBtn->setSelected(true);
    noHairManView->setHidden(true);

    std::weak_ptr<NewSelfserviceViewController> weak = self;
    auto& center = NotificationCenter::defaultCenter();
    center.addObserver(self, Keyboard::WillShowNotification, [weak](const Notification& note) {
        if (auto strong = weak.lock()) strong->keyboardWillShow(Keyboard::frameEnd(note.userInfo).height());
    });
    center.addObserver(self, Keyboard::WillHideNotification, [weak](const Notification&) {
        if (auto strong = weak.lock()) strong->keyboardWillHide();
    });
    showAndHiddenViewWith(false);

    switchTab(*buttonOne);
    tabView->setUserInteractionEnabled(true);
}

void NewSelfserviceViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    showAndHiddenViewWith(showWhichPart == kHairManStep && hairManCommentBtn->isSelected());
}

// ---- The step machine and the tabs

bool NewSelfserviceViewController::hairManChosen() const {
    return hairManTileSelected && selectedReserverHairManListInfo && hairManSelectBtn->isSelected();
}

void NewSelfserviceViewController::advanceTo(int step) {
    auto self = sharedAs<NewSelfserviceViewController>();
    RunLoop::main().performAfterDelay(self, kStepDelay, [self, step] {
        if (step >= 0 && step < static_cast<int>(self->tabBtnArray.size())) self->switchTab(*self->tabBtnArray[step]);
    });
}

void NewSelfserviceViewController::growRedLine(int fromStep) {
    Rect line = tabRedLine->frame();
    line.size.width = kSelfserviceScreenWidth / 4 * (fromStep + 2);
    tabRedLine->setFrame(line);
}

void NewSelfserviceViewController::submitOrderAction(Button&) {
    if (!selectedProduct) {
        showToast("您还没有选择服务");
        return;
    }
    if (showWhichPart == kServiceStep) {
        loadDateHairMenWith(1);
        advanceTo(kHairManStep);
        grid->initTimeView(viewFour, serverDate);
        if (!grid->dateTabArray.empty()) grid->dateTabAction(*grid->dateTabArray.front());
        growRedLine(kServiceStep);
        return;
    }
    if (!hairManChosen()) {
        showToast("您还没有选择美发师");
        return;
    }
    if (!tableThreeArray || tableThreeArray->empty()) loadDataPartner(1);
    if (showWhichPart == kHairManStep) {
        advanceTo(kPartnerStep);
        growRedLine(kHairManStep);
        return;
    }
    if (!selectedPartner) {
        showToast("您还没有选择商户");
        return;
    }
    if (showWhichPart == kPartnerStep) {
        advanceTo(kTimeStep);
        scrollView->setScrollEnabled(false);
        submitOrderBtn->setTitle(std::string("下一步"), ControlState::Normal);
        growRedLine(kPartnerStep);
        return;
    }
    grid->selectedDate = grid->dateTabTemp ? grid->dateTabTemp->reserveDate : "";
    if (grid->selectedDate.empty()) {
        showToast("请选择预约日期!");
        return;
    }
    if (!grid->selectedTime) {
        showToast("请选择预约时间");
        return;
    }
    if (!LoginPrompt::loggedInOrPresent()) return;
    createOrder();
}

void NewSelfserviceViewController::tabButtonAction(Button& sender) {
    if (sender.tag() == showWhichPart) return;
    if (isCanToTabWith(sender.tag())) switchTab(sender);
}

bool NewSelfserviceViewController::isCanToTabWith(int step) {
    if (!selectedProduct) {
        showToast("您还未选择服务类型");
        return false;
    }
    if (!hairManChosen() && step > kHairManStep) {
        showToast("您还未选择发型师");
        return false;
    }
    if (!selectedPartner && step > kPartnerStep) {
        showToast("您还未选择商户");
        return false;
    }
    return true;
}

void NewSelfserviceViewController::hidePullDownMenu() {
    if (partnerMenus) partnerMenus->hidePullDownMenu();
}

void NewSelfserviceViewController::switchTab(Button& button) {
    hidePullDownMenu();
    if (nowTabButton) nowTabButton->setSelected(false);
    button.setSelected(true);
    for (const auto& tab : tabBtnArray)
        if (tab.get() == &button) nowTabButton = tab;
    switchTableView(button.tag());
    if (button.tag() == kHairManStep) {
        if (hairManCommentBtn->isSelected()) showAndHiddenViewWith(true);
    } else {
        showAndHiddenViewWith(false);
    }
}

void NewSelfserviceViewController::switchTableView(int step) {
    showWhichPart = step;
    setShowScrollView(step);
    if (step == kServiceStep || step == kPartnerStep) hairManPhotoCommentView->setHidden(true);
    if (step == kHairManStep) hairManPhotoCommentView->setHidden(false);
}

void NewSelfserviceViewController::setShowScrollView(int step) {
    auto pages = scrollView;
    View::animate(kStepDelay, [pages, step] { pages->setContentOffset(Point{kSelfserviceScreenWidth * step, 0}); });
}

void NewSelfserviceViewController::backClick(Button&) {
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

void NewSelfserviceViewController::noHairMan_backBtnAction(Button& sender) {
    backClick(sender);
}

void NewSelfserviceViewController::hairManSelectBtnAction(Button& sender) {
    sender.setSelected(!sender.isSelected());
}

// ---- Choices

std::string NewSelfserviceViewController::totalText(float price) {
    char text[48];
    if (std::floor(price) == price)
        std::snprintf(text, sizeof text, "共:%d元", static_cast<int>(price));
    else
        std::snprintf(text, sizeof text, "共:%.1f元", static_cast<double>(price));
    return text;
}

void NewSelfserviceViewController::showPriceOf(const std::shared_ptr<ReserveProductInfo>& product) {
    selectedPriceAndCount->setText(totalText(product ? product->priceNow : 0));
}

void NewSelfserviceViewController::clearProductChoice() {
    if (selectedProduct) selectedProduct->isSelected = 0;
    selectedProduct = nullptr;
    showPriceOf(nullptr);
}

void NewSelfserviceViewController::clearPartnerChoice() {
    if (selectedPartner) selectedPartner->isSelected = 0;
    selectedPartner = nullptr;
}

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
        selectedPositionid = selfserviceIdText(selectedProduct->positionid);
        selectedPriceid = selfserviceIdText(selectedProduct->priceid);
        // The salons asked for belong to another service: neither they nor the salon chosen
        // among them can be booked with this one.
        if (partnersProductId_ && *partnersProductId_ != selectedProduct->productId) {
            clearPartnerChoice();
            tableThreeArray.reset();
            hasMoreThree = false;
            tableThree->reloadData();
            loadDataPartner(1);
        }
    }
}

void NewSelfserviceViewController::selfserverPartnerCellCellSelectPartner(SelfservicePartnerTableViewCell& cell) {
    if (!selectedPartner) {
        selectedPartner = cell.info;
    } else if (selectedPartner == cell.info) {
        selectedPartner = nullptr;
    } else {
        selectedPartner->isSelected = 0;
        selectedPartner = cell.info;
        tableThree->reloadData();
    }
    if (selectedPartner && !selectedPartner->isSelected) selectedPartner = nullptr;
}

void NewSelfserviceViewController::moreButtonCellBtnAction(MoreButtonCell& cell) {
    moreRefresh(cell.whichTableView);
}

// ---- Paging

void NewSelfserviceViewController::moreRefresh(int list) {
    if (list == kServiceTable && productPages_.canLoadMore()) loadDataProducts(productPages_.nextPage());
    if (list == kPartnerTable && partnerPages_.canLoadMore()) loadDataPartner(partnerPages_.nextPage());
}

void NewSelfserviceViewController::refresh(int list) {
    if (list != kPartnerTable) return;
    clearPartnerChoice();
    loadDataPartner(1);
}

void NewSelfserviceViewController::reloadTableViewDataSource() {
    if (showWhichPart == kServiceStep) {
        clearProductChoice();
        loadDataProducts(1);
    } else if (showWhichPart == kPartnerStep) {
        clearPartnerChoice();
        loadDataPartner(1);
    }
}

void NewSelfserviceViewController::refreshHeaderDidTriggerRefresh(RefreshHeaderView&) {
    reloadTableViewDataSource();
}

std::optional<double> NewSelfserviceViewController::refreshHeaderDataSourceLastUpdated(RefreshHeaderView&) {
    return LocalCalendar::now();
}

void NewSelfserviceViewController::doneLoadingData(int list) {
    if (list == kServiceTable) {
        refreshHeaderOne->refreshScrollViewDataSourceDidFinishedLoading(*tableOne);
        tableOne->reloadData();
    } else if (list == kHairManStep) {
        collectionView->reloadData();
    } else if (list == kPartnerTable) {
        refreshHeaderThree->refreshScrollViewDataSourceDidFinishedLoading(*tableThree);
        tableThree->reloadData();
    }
}

void NewSelfserviceViewController::scrollViewDidScroll(ScrollView& scroll) {
    if (&scroll == tableOne.get()) refreshHeaderOne->refreshScrollViewDidScroll(scroll);
    if (&scroll == tableThree.get()) refreshHeaderThree->refreshScrollViewDidScroll(scroll);
}

void NewSelfserviceViewController::scrollViewDidEndDragging(ScrollView& scroll, bool) {
    const bool services = &scroll == tableOne.get();
    if (!services && &scroll != tableThree.get()) return;
    const Rect bounds = scroll.bounds();
    const double end = std::max(scroll.contentSize().height, scroll.frame().height()) - bounds.height() - bounds.origin.y;
    if (end <= -kLoadMoreDrag && (services ? hasMoreOne : hasMoreThree)) {
        moreRefresh(services ? kServiceTable : kPartnerTable);
        return;
    }
    (services ? refreshHeaderOne : refreshHeaderThree)->refreshScrollViewDidEndDragging(scroll);
}

void NewSelfserviceViewController::scrollViewDidEndDecelerating(ScrollView& scroll) {
    if (&scroll != hairManPhotoScrollView.get()) return;
    photoIndex = static_cast<int>(scroll.contentOffset().x / kPhotoWidth);
    updatePhotoArrows();
}

// ---- Loads of the service and salon lists

void NewSelfserviceViewController::loadDataProducts(int32_t page) {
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
                          .failureToast = kSelfserviceNetworkToast},
        [self](const Json& answer, int32_t taken) {
            auto records = ReserveProductInfo::productArray(answer).value_or(
                std::vector<std::shared_ptr<ReserveProductInfo>>{});
            if (taken == 1) self->tableOneArray.clear();
            self->tableOneArray.insert(self->tableOneArray.end(), records.begin(), records.end());
            const bool more = answer.contains("hasmore") && readInt(answer, "hasmore") == 1;
            if (self->tableOneArray.empty() && !more) self->showToast("暂无此服务");
        },
        [self] { self->doneLoadingData(kServiceTable); });
}

void NewSelfserviceViewController::loadDataPartner(int32_t page) {
    auto login = LoginSession::loginInfo();
    auto delegate = AppDelegate::shared();
    auto area = delegate ? delegate->area() : nullptr;
    const std::string districtCode = partnerMenus ? partnerMenus->getDistrictCode() : "";
    const std::string sortId = partnerMenus ? partnerMenus->sortId() : "1";
    Json device = DeviceParameters::parameters();
    Json parameters = Json::object();
    parameters["msisdn"] = login ? login->loginName.value_or("") : "";
    parameters["citycode"] = DealListRoutes::cityCode();
    parameters["bizzonecode"] = partnerMenus ? partnerMenus->getBizzoneCode(districtCode) : "";
    parameters["districtcode"] = districtCode;
    parameters["productid"] = std::to_string(selectedProduct ? selectedProduct->productId : 0);
    parameters["ordertype"] = sortId;
    parameters["isasc"] = sortId == "5" ? "true" : "false";
    parameters["groupid"] = "";
    parameters["pageSize"] = "10";
    parameters["pageIndex"] = std::to_string(page);
    parameters["provincecode"] = area && area->province() ? area->province()->provinceCode() : "";
    parameters["imei"] = device["imei"];
    parameters["ua"] = device["ua"];
    parameters["platform"] = device["platform"];
    parameters["source"] = device["source"];
    partnersProductId_ = selectedProduct ? selectedProduct->productId : 0;
    auto self = sharedAs<NewSelfserviceViewController>();
    // Whether this load was taken, refused or failed, for the message at its end.
    enum class Outcome { Refused, Taken, Failed };
    auto outcome = std::make_shared<Outcome>(Outcome::Refused);
    partnerPages_.load(
        self, kPartnersAction, parameters, page,
        PageLoader::Style{.overlayText = "加载中...",
                          .rule = AnswerRule::AcceptedAnswer,
                          .refusalToast = std::nullopt,
                          .failureToast = std::nullopt},
        [self, outcome](const Json& answer, int32_t taken) {
            *outcome = Outcome::Taken;
            auto records =
                PartnerInfo::partnerListWithDic(answer).value_or(std::vector<std::shared_ptr<PartnerInfo>>{});
            if (taken == 1 || !self->tableThreeArray) {
                // A first page is a new list: a choice from the old one no longer stands.
                self->clearPartnerChoice();
                self->tableThreeArray.emplace();
            }
            self->tableThreeArray->insert(self->tableThreeArray->end(), records.begin(), records.end());
        },
        [self, outcome] {
            self->doneLoadingData(kPartnerTable);
            if (*outcome == Outcome::Refused) self->failurePrompted("网络数据加载失败，请稍后重试！");
        },
        [self, outcome](int32_t) {
            *outcome = Outcome::Failed;
            self->showNetworkNotAvailable();
        });
}

void NewSelfserviceViewController::failurePrompted(const std::string& text) {
    auto alert = std::make_shared<AlertView>(std::nullopt, text, std::weak_ptr<AlertViewDelegate>(), std::string("确定"));
    alert->show();
}

// ---- Tables

int NewSelfserviceViewController::numberOfRowsInSection(TableView& table, int) {
    if (&table == tableOne.get()) return static_cast<int>(tableOneArray.size()) + (hasMoreOne ? 1 : 0);
    if (&table == tableThree.get())
        return static_cast<int>(tableThreeArray ? tableThreeArray->size() : 0) + (hasMoreThree ? 1 : 0);
    if (&table == hairManCommentTableView.get() && selectedReserverHairManListInfo)
        return static_cast<int>(selectedReserverHairManListInfo->commentArray.size());
    return 0;
}

std::shared_ptr<TableViewCell> NewSelfserviceViewController::cellForRowAtIndexPath(TableView& table,
                                                                                  const IndexPath& indexPath) {
    const auto row = static_cast<size_t>(std::max(indexPath.row, 0));
    auto moreRow = [&](const char* identifier, int which) -> std::shared_ptr<TableViewCell> {
        auto cell = std::dynamic_pointer_cast<MoreButtonCell>(table.dequeueReusableCellWithIdentifier(identifier));
        if (!cell) cell = LayoutResource::loadFirst<MoreButtonCell>("MoreButtonCell");
        cell->setReuseIdentifier(identifier);
        cell->whichTableView = which;
        cell->delegate = sharedAs<MoreButtonCellDelegate>();
        return cell;
    };
    if (&table == tableOne.get()) {
        if (row >= tableOneArray.size()) return moreRow("MoreCell1", kServiceTable);
        auto cell = std::dynamic_pointer_cast<SelfserverProductCell>(
            table.dequeueReusableCellWithIdentifier(SelfserverProductCell::kIdentifier));
        if (!cell) cell = LayoutResource::loadFirst<SelfserverProductCell>(SelfserverProductCell::kIdentifier);
        cell->delegate = sharedAs<SelfserverProductCellCellDelegate>();
        cell->setInfo(tableOneArray[row]);
        return cell;
    }
    if (&table == tableThree.get()) {
        if (!tableThreeArray || row >= tableThreeArray->size()) return moreRow("MoreCell2", kPartnerTable);
        auto cell = std::dynamic_pointer_cast<SelfservicePartnerTableViewCell>(
            table.dequeueReusableCellWithIdentifier(SelfservicePartnerTableViewCell::kIdentifier));
        if (!cell)
            cell = LayoutResource::loadFirst<SelfservicePartnerTableViewCell>(
                SelfservicePartnerTableViewCell::kIdentifier);
        cell->delegate = sharedAs<SelfservicePartnerCellDelegate>();
        cell->configCell((*tableThreeArray)[row]);
        return cell;
    }
    return commentCell(table, row);
}

std::shared_ptr<HairManViewCommentCell> NewSelfserviceViewController::commentCell(TableView& table, size_t row) {
    auto cell = std::dynamic_pointer_cast<HairManViewCommentCell>(
        table.dequeueReusableCellWithIdentifier(HairManViewCommentCell::kIdentifier));
    if (!cell) cell = LayoutResource::loadFirst<HairManViewCommentCell>(HairManViewCommentCell::kIdentifier);
    if (selectedReserverHairManListInfo && row < selectedReserverHairManListInfo->commentArray.size()) {
        cell->info = selectedReserverHairManListInfo->commentArray[row];
        cell->config();
    }
    return cell;
}

std::optional<double> NewSelfserviceViewController::heightForRowAtIndexPath(TableView& table,
                                                                           const IndexPath& indexPath) {
    const auto row = static_cast<size_t>(std::max(indexPath.row, 0));
    if (&table == tableOne.get()) return row < tableOneArray.size() ? 100.0 : MoreButtonCell::kRowHeight;
    if (&table == tableThree.get())
        return tableThreeArray && row < tableThreeArray->size() ? 100.0 : MoreButtonCell::kRowHeight;
    const auto& stylist = selectedReserverHairManListInfo;
    return HairManViewCommentCell::heightFor(
        stylist && row < stylist->commentArray.size() ? stylist->commentArray[row].get() : nullptr, false);
}

void NewSelfserviceViewController::didSelectRowAtIndexPath(TableView& table, const IndexPath& indexPath) {
    table.deselectRowAtIndexPath(indexPath, true);
}

// ---- The stylists

void NewSelfserviceViewController::loadDateHairMenWith(int32_t page) {
    hairManTileSelected = false;
    hairManSelectBtn->setSelected(false);
    Json parameters = selfserviceLoginKeys(Json::object());
    parameters["customertype"] = "2";
    parameters["pagesize"] = "50";
    parameters["pageindex"] = std::to_string(page);
    parameters["positionid"] = selectedPositionid.value_or("0");
    parameters["priceid"] = selectedPriceid.value_or("0");
    auto self = sharedAs<NewSelfserviceViewController>();
    ScreenRequest::send(
        *this, kHairMenAction, parameters,
        ScreenRequest::Style{.overlayText = "加载中...",
                             .rule = AnswerRule::AcceptedAnswer,
                             .refusal = ScreenRequest::RefusalNotice::None,
                             .failure = ScreenRequest::FailureNotice::NetworkNotAvailable},
        [self, page](const Json& answer) {
            auto records = ReserveHairManListInfo::hairManArray(answer);
            auto list = records.value_or(std::vector<std::shared_ptr<ReserveHairManListInfo>>{});
            // The stylists' own page decides, not the service list's.
            if (page == 1) self->tableTwoArray.clear();
            self->tableTwoArray.insert(self->tableTwoArray.end(), list.begin(), list.end());
            if (self->tableTwoArray.empty())
                self->showNoHairManViewWithTitle("暂无美发师");
            else
                self->hideNoHairManView();
            self->doneLoadingData(kHairManStep);
            self->hairManView->setHidden(false);
            if (records && !self->tableTwoArray.empty()) {
                const int remembered =
                    self->selectedReserverHairManListInfo ? self->selectedReserverHairManListInfo->cell_row : 0;
                const int index =
                    remembered >= 0 && remembered < static_cast<int>(self->tableTwoArray.size()) ? remembered : 0;
                RunLoop::main().post([self, index] { self->selectHairManAt(index); });
            } else {
                self->showToast("暂无发型师,请重新选择服务类型");
            }
        },
        [self](const Json&) { self->showToast(kSelfserviceNetworkToast); },
        [self] { self->doneLoadingData(kHairManStep); });
}

int NewSelfserviceViewController::numberOfItemsInSection(CollectionView&, int) {
    return static_cast<int>(tableTwoArray.size());
}

std::shared_ptr<CollectionViewCell> NewSelfserviceViewController::cellForItemAtIndexPath(CollectionView& strip,
                                                                                        const IndexPath& indexPath) {
    auto tile = std::dynamic_pointer_cast<HairManCollectionViewCell>(
        strip.dequeueReusableCellWithReuseIdentifier(HairManCollectionViewCell::kIdentifier, indexPath));
    if (!tile) tile = LayoutResource::loadLast<HairManCollectionViewCell>(HairManCollectionViewCell::kIdentifier);
    tile->delegate = sharedAs<HairManCollectionViewCellDelegate>();
    const auto item = static_cast<size_t>(std::max(indexPath.item(), 0));
    tile->info = item < tableTwoArray.size() ? tableTwoArray[item] : nullptr;
    if (tile->info) tile->info->cell_row = indexPath.item();
    tile->configWithInfo();
    return tile;
}

std::optional<Size> NewSelfserviceViewController::sizeForItemAtIndexPath(CollectionView&, CollectionViewFlowLayout&,
                                                                        const IndexPath&) {
    return Size{kHairManTileWidth, kHairManTileHeight};
}

std::optional<EdgeInsets> NewSelfserviceViewController::insetForSectionAtIndex(CollectionView&,
                                                                              CollectionViewFlowLayout&, int) {
    return EdgeInsets{5, 0, 5, 0};
}

std::shared_ptr<HairManCollectionViewCell> NewSelfserviceViewController::tileOf(int index) {
    return std::dynamic_pointer_cast<HairManCollectionViewCell>(
        collectionView->cellForItemAtIndexPath(IndexPath::forItem(index, 0)));
}

void NewSelfserviceViewController::HairManCollectionCellImageBtnAction(HairManCollectionViewCell& cell) {
    if (!cell.info) return;
    selectHairManAt(cell.info->cell_row);
}

void NewSelfserviceViewController::selectHairManAt(int index) {
    if (index < 0 || index >= static_cast<int>(tableTwoArray.size())) return;
    const auto record = tableTwoArray[index];
    if (hairManTileSelected && selectedReserverHairManListInfo == record) return;
    if (selectedReserverHairManListInfo) selectedReserverHairManListInfo->isSelected = 0;
    selectedReserverHairManListInfo = record;
    hairManTileSelected = true;
    hairManSelectBtn->setSelected(false);
    record->isSelected = 1;
    record->cell_row = index;
    collectionView->reloadData();
    // The chosen tile is brought into view.
    const double widest = std::max(0.0, collectionView->contentSize().width - collectionView->frame().width());
    collectionView->setContentOffset(Point{std::min(widest, kHairManTileWidth * index), 0});
    configHairManViewWith(record);
}

void NewSelfserviceViewController::configHairManViewWith(const std::shared_ptr<ReserveHairManListInfo>& record) {
    hairManNameLabel->setText(record ? record->hairManName.value_or("") : "");
    hairManNicknameLabel->setText(record ? record->positionName.value_or("") : "");
    hairManDesLabel->setText(record ? record->detail.value_or("") : "");
    hairManCommentTableView->reloadData();
    hairManNumCountConfig(record);
    productScrollViewConfig(record);
}

void NewSelfserviceViewController::hairManNumCountConfig(const std::shared_ptr<ReserveHairManListInfo>& record) {
    const Font font = Font::systemFont(12);
    auto place = [&](const std::shared_ptr<Label>& label, const std::shared_ptr<Button>& icon, double right,
                     const std::string& text) {
        const double width = std::ceil(TextMeasure::lineWidth(text, font));
        label->setText(text);
        label->setFrame(Rect{right - width, 106, width, 21});
        icon->setFrame(Rect{right - width - 22, 107, 20, 20});
        return right - width - 22;
    };
    const std::string comments = record ? record->commentNum.value_or("0") : "0";
    const std::string bookings = record ? record->reserverdNum.value_or("0") : "0";
    const std::string likes = record ? record->likedNum.value_or("0") : "0";
    double x = place(hairManNumLabelThree, hairManNumBtnThree, kCounterRight, comments);
    x = place(hairManNumLabelTwl, hairManNumBtnTwo, x - 5, bookings);
    place(hairManNumLabelOne, hairManNumBtnOne, x - 5, likes);
    hairManNumBtnOne->setSelected(record && record->isFavoured != 0);
    hairManNumBtnOne->setUserInteractionEnabled(true);
    hairManNumBtnTwo->setUserInteractionEnabled(false);
    hairManNumBtnThree->setUserInteractionEnabled(false);
}

void NewSelfserviceViewController::productScrollViewConfig(const std::shared_ptr<ReserveHairManListInfo>& record) {
    photoIndex = 0;
    hairManLeftBtn->setHidden(true);
    const auto shown = hairManPhotoScrollView->subviews();
    for (const auto& view : shown) view->removeFromSuperview();
    const std::vector<std::string> photos =
        record ? ReserveHairManListInfo::hairStyleProductsWithArray(record->hairStyleroductArray)
               : std::vector<std::string>{};
    hairManPhotoScrollView->setContentSize(Size{static_cast<double>(photos.size()) * kPhotoWidth + 1, 146});
    hairManPhotoScrollView->setPagingEnabled(true);
    hairManPhotoScrollView->setContentOffset(Point{0, 0});
    totalPhoto = static_cast<int>(photos.size());
    hairManRightBtn->setHidden(totalPhoto < 2);
    for (size_t i = 0; i < photos.size(); ++i) {
        auto photo = std::make_shared<ImageView>(Rect{static_cast<double>(i) * kPhotoWidth, 0, kPhotoWidth, 146});
        photo->setImage(Image::named("partner_detail_pic"));
        WebImageLoader::shared().setImageWithURL(photo, photos[i]);
        hairManPhotoScrollView->addSubview(photo);
    }
}

void NewSelfserviceViewController::updatePhotoArrows() {
    hairManLeftBtn->setHidden(photoIndex == 0);
    hairManRightBtn->setHidden(photoIndex + 1 >= totalPhoto);
}

void NewSelfserviceViewController::hairManLeftBtnAction(Button&) {
    if (photoIndex <= 0) return;
    --photoIndex;
    hairManPhotoScrollView->setContentOffset(Point{photoIndex * kPhotoWidth, 0});
    updatePhotoArrows();
}

void NewSelfserviceViewController::hairManRightBtnAction(Button&) {
    if (photoIndex + 1 >= totalPhoto) return;
    ++photoIndex;
    hairManPhotoScrollView->setContentOffset(Point{photoIndex * kPhotoWidth, 0});
    updatePhotoArrows();
}

void NewSelfserviceViewController::hairManProductBtnAction(Button& sender) {
    if (sender.isSelected()) return;
    hairManProductBtn->setSelected(true);
    hairManCommentBtn->setSelected(false);
    hairManProductLine->setBackgroundColor(Color::rgba(196.0 / 255, 0, 125.0 / 255, 0.8));
    hairManCommentLine->setBackgroundColor(Color::gray());
    auto panel = hairManPhotoCommentView;
    View::animate(0.3, [panel] {
        Rect frame = panel->frame();
        frame.origin.x = 0;
        panel->setFrame(frame);
    });
    showAndHiddenViewWith(false);
}

void NewSelfserviceViewController::hairManCommentBtnAction(Button& sender) {
    if (sender.isSelected()) return;
    hairManCommentBtn->setSelected(true);
    hairManProductBtn->setSelected(false);
    hairManCommentLine->setBackgroundColor(Color::rgba(196.0 / 255, 0, 125.0 / 255, 0.8));
    hairManProductLine->setBackgroundColor(Color::gray());
    auto panel = hairManPhotoCommentView;
    View::animate(0.3, [panel] {
        Rect frame = panel->frame();
        frame.origin.x = -227;
        panel->setFrame(frame);
    });
    showAndHiddenViewWith(true);
}

void NewSelfserviceViewController::showNoHairManViewWithTitle(const std::string& title) {
    noHairMan_Label->setText(title);
    noHairManView->setHidden(false);
}

void NewSelfserviceViewController::hideNoHairManView() {
    noHairManView->setHidden(true);
}

// ---- Likes and comments

void NewSelfserviceViewController::hairManNumBtnOneAction(Button&) {
    if (!LoginPrompt::loggedInOrPresent()) return;
    addLikeHairManRequest();
}

void NewSelfserviceViewController::addLikeHairManRequest() {
    auto record = selectedReserverHairManListInfo;
    if (!record) return;
    auto self = sharedAs<NewSelfserviceViewController>();
    HairManLikeRequest::sendLike(*this,
                                 HairManLikeRequest::likeParameters(std::to_string(record->productId),
                                                                    record->photoid.value_or(""),
                                                                    HairManLikeRequest::likeFor(record->isFavoured)),
                                 [self, record] {
                                     record->isFavoured = HairManLikeRequest::flipped(record->isFavoured);
                                     const int count = std::atoi(record->likedNum.value_or("0").c_str());
                                     if (record->isFavoured == 1) {
                                         record->likedNum = std::to_string(count + 1);
                                         self->showToast("添加喜欢成功");
                                     } else {
                                         record->likedNum = std::to_string(count - 1);
                                         self->showToast("取消喜欢成功");
                                     }
                                     if (record == self->selectedReserverHairManListInfo)
                                         self->hairManNumCountConfig(record);
                                 });
}

void NewSelfserviceViewController::showAndHiddenViewWith(bool show) {
    const double height = view()->frame().height();
    Rect bar = commentView->frame();
    bar.origin.y = show ? height - bar.height() : height;
    commentView->setFrame(bar);
    commentView->setHidden(!show);
}

void NewSelfserviceViewController::keyboardWillShow(double keyboardHeight) {
    if (commentView->isHidden()) return;
    Rect bar = commentView->frame();
    bar.origin.y = view()->frame().height() - keyboardHeight - bar.height();
    commentView->setFrame(bar);
    commentMaskView->setHidden(false);
}

void NewSelfserviceViewController::keyboardWillHide() {
    if (!commentView->isHidden()) {
        Rect bar = commentView->frame();
        bar.origin.y = view()->frame().height() - bar.height();
        commentView->setFrame(bar);
    }
    commentMaskView->setHidden(true);
}

void NewSelfserviceViewController::commentMaskTapAction(GestureRecognizer&) {
    commentTextFile->resignFirstResponder();
    commentMaskView->setHidden(true);
}

void NewSelfserviceViewController::commentPublicBtnAction(Button&) {
    if (!LoginPrompt::loggedInOrPresent()) return;
    commentTextFile->resignFirstResponder();
    const size_t length = Utf16::length(commentTextFile->text());
    if (length < static_cast<size_t>(kMinComment)) {
        showToast("评论内容有点少,至少5个字哟");
        return;
    }
    if (length > static_cast<size_t>(kMaxComment)) {
        showToast("评论内容有点多啦,不能超过200字哟");
        return;
    }
    sendHairmanComment();
}

void NewSelfserviceViewController::sendHairmanComment() {
    auto record = selectedReserverHairManListInfo;
    if (!record) return;
    auto login = LoginSession::loginInfo();
    const Json parameters =
        HairManLikeRequest::commentParameters(std::to_string(record->productId), record->photoid.value_or(""),
                                              commentTextFile->text(), login ? login->nickName.value_or("") : "");
    auto self = sharedAs<NewSelfserviceViewController>();
    auto hideMask = [self] {
        self->commentTextFile->resignFirstResponder();
        self->commentMaskView->setHidden(true);
    };
    ScreenRequest::send(
        *this, kLikeAction, parameters,
        ScreenRequest::Style{.overlayText = "加载中...",
                             .rule = AnswerRule::AcceptedAnswer,
                             .refusal = ScreenRequest::RefusalNotice::Toast,
                             .failure = ScreenRequest::FailureNotice::ErrorAlert},
        [self, hideMask](const Json&) {
            self->commentTextFile->setText("");
            self->showToast("评论成功");
            self->loadDateHairMenWith(1);
            hideMask();
        },
        [hideMask](const Json&) { hideMask(); });
}

// ---- The order

void NewSelfserviceViewController::createOrder() {
    auto login = LoginSession::loginInfo();
    if (orderInFlight_ || !login || !selectedProduct || !selectedPartner) return;
    const std::optional<std::string> time = grid->contractTime();
    if (!time) return;
    const auto& stylist = selectedReserverHairManListInfo;
    selectedHairManID = stylist ? std::to_string(stylist->productId) : "0";
    selectedHairManName = stylist ? stylist->hairManName.value_or("") : "";
    if (selectedHairManID.empty()) selectedHairManID = "0";
    const std::string product = std::to_string(selectedProduct->productId);
    Json parameters = Json::object();
    parameters["partnercustomerid"] = selectedHairManID;
    parameters["partnercustomername"] = selectedHairManName;
    parameters["contracttime"] = *time;
    parameters["contractpartnerid"] = selectedPartner->partnerId.value_or("");
    parameters["contractpartnername"] = selectedPartner->partnerName.value_or("");
    parameters["hairid"] = product;
    parameters["hairname"] = selectedProduct->productName.value_or("");
    parameters["contractpartneraddress"] = selectedPartner->address.value_or("");
    parameters["contractpartnertel"] = selectedPartner->phoneNumber.value_or("");
    parameters["customerid"] = std::to_string(login->customerId);
    parameters["productid"] = product;
    parameters["count"] = "1";
    parameters["isonline"] = "true";
    parameters["msisdn"] = login->loginName.value_or("");
    auto self = sharedAs<NewSelfserviceViewController>();
    // Another request's answer may take the overlay away: a press while the order is out sends
    // nothing more.
    orderInFlight_ = true;
    ScreenRequest::send(
        *this, kOrderAction, parameters,
        ScreenRequest::Style{.overlayText = "正在提交...",
                             .rule = AnswerRule::ResultIsOne,
                             .refusal = ScreenRequest::RefusalNotice::None,
                             .failure = ScreenRequest::FailureNotice::None},
        [self](const Json& answer) {
            self->orderInFlight_ = false;
            self->orderId = readInt(answer, "orderid");
            self->compliteCreateOrderTo();
        },
        [self](const Json& answer) {
            self->orderInFlight_ = false;
            if (answer.is_object()) self->orderId = readInt(answer, "orderid");
            self->showToast("订单提交失败,请重试!");
        },
        [self] {
            self->orderInFlight_ = false;
            self->showToast("提交订单出错,请重新提交订单!");
        });
}

void NewSelfserviceViewController::compliteCreateOrderTo() {
    auto payment = ReserveChooseTypeViewController::create();
    payment->nameLabel->setText(selectedPartner ? selectedPartner->partnerName.value_or("") : "");
    payment->timeLabel->setText(grid->contractTime().value_or(""));
    payment->hairdresserLabel->setText(selectedHairManName);
    payment->orderId = orderId;
    payment->setProductsArray({ReserveChooseTypeViewController::Item(selectedProduct)});
    // The booking is paid whole: the service's price, in fen.
    payment->setTotalFen(PayMoney::fenOf(selectedProduct->priceNow));
    auto delegate = AppDelegate::shared();
    if (delegate && delegate->navigationController()) delegate->navigationController()->pushViewController(payment, true);
}

// ---- The filter bar

void NewSelfserviceViewController::initSeverice() {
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
    filterView->delegate = sharedAs<FiltersViewDelegate>();
    std::weak_ptr<NewSelfserviceViewController> weak = sharedAs<NewSelfserviceViewController>();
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

std::string NewSelfserviceViewController::priceBandTitle(const ReserveHairManPriceInfo& band) {
    const std::string start = band.startPrice.value_or("");
    const std::string end = band.endPrice.value_or("");
    if (band.priceid.value_or("") == "0" && start == "0" && end == "0") return "不限价格";
    return start + " - " + end + "元";
}

void NewSelfserviceViewController::sendFilterList(const char* action, const Json& parameters,
                                                  std::function<void(const Json&)> refill) {
    auto self = sharedAs<NewSelfserviceViewController>();
    ScreenRequest::send(*this, action, parameters,
                        ScreenRequest::Style{.overlayText = "加载中...",
                                             .rule = AnswerRule::AcceptedAnswer,
                                             .refusal = ScreenRequest::RefusalNotice::None,
                                             .failure = ScreenRequest::FailureNotice::Toast,
                                             .failureText = kSelfserviceNetworkToast},
                        [self, refill](const Json& answer) {
                            refill(answer);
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
        self->severiceCategories = {all};
        for (auto& item : ReserveHairManProductInfo::reserveHairManProductInfoWith(answer))
            self->severiceCategories.push_back(item);
    });
}

void NewSelfserviceViewController::loadDataProductPostionCategoryList() {
    auto self = sharedAs<NewSelfserviceViewController>();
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
    const auto row = static_cast<size_t>(std::max(bar.selectedInfo.selectedRows, 0));
    if (column == 0 && row < severiceCategories.size()) {
        selectedCategoryName = row == 0 ? "" : severiceCategories[row]->productName.value_or("");
        selectedCategoryid = row == 0 ? "0" : severiceCategories[row]->productid.value_or("0");
        loadDataProductPostionCategoryList();
    } else if (column == 1 && row < positionCategories.size()) {
        selectedPositionid = row == 0 ? "0" : positionCategories[row]->postionid.value_or("0");
        bar.setMenuText();
        selectedPriceid = "0";
        loadDataProductPriceCategoryList();
    } else if (column == 2 && row < priceCategories.size()) {
        selectedPriceid = priceCategories[row]->priceid.value_or("0");
    }
    clearProductChoice();
    loadDataProducts(1);
}

// The bar with its title, the four step tabs over the red line, the four pages side by side, the
// bottom bar with the total and the submit button, and the comment bar below the screen.
PLATFORM_LAYOUT(NewSelfserviceViewController, "NewSelfserviceViewController", b) {
    auto root = b.top(AccountLayout::screenView());
    std::shared_ptr<Button> back;
    auto bar = AccountLayout::navigationBar("自助预约", &back);
    b.outlet("navBgView", bar);
    b.outlet("backButton", back);
    b.action(back, "backClick:");
    auto label = [](Rect frame, double size, Color color) {
        auto made = std::make_shared<Label>(frame);
        made->setFont(Font::systemFont(size));
        made->setTextColor(color);
        return made;
    };
    auto button = [&](Rect frame, const std::string& title, const char* outlet, const char* action) {
        auto made = std::make_shared<Button>(frame);
        made->setTitle(title);
        made->setTitleColor(Color::rgb255(102, 102, 102));
        made->setTitleColor(Color::rgb255(196, 0, 125), ControlState::Selected);
        made->titleLabel()->setFont(Font::systemFont(13));
        b.outlet(outlet, made);
        if (action) b.action(made, action);
        return made;
    };
    const Color grey = Color::rgb255(128, 128, 128);

    auto tabs = std::make_shared<View>(Rect{0, 44, 320, 40});
    tabs->setBackgroundColor(Color::white());
    root->addSubview(tabs);
    b.outlet("tabView", tabs);
    const char* const tabTitles[] = {"选服务", "选发型师", "选商户", "选时间"};
    const char* const tabOutlets[] = {"buttonOne", "buttonTwo", "buttonThree", "buttonFour"};
    for (int step = 0; step < 4; ++step) {
        auto tab = std::make_shared<UIButtonNoHight>(Rect{80.0 * step, 0, 80, 38});
        tab->setTitle(std::string(tabTitles[step]));
        tab->setTitleColor(Color::rgb255(102, 102, 102));
        tab->setTitleColor(Color::rgb255(196, 0, 125), ControlState::Selected);
        tab->setTag(step);
        tabs->addSubview(tab);
        b.outlet(tabOutlets[step], tab);
        b.action(tab, "tabButtonAction:");
    }
    auto red = std::make_shared<View>(Rect{0, 38, 80, 2});
    red->setBackgroundColor(Color::rgb255(196, 0, 125));
    tabs->addSubview(red);
    b.outlet("tabRedLine", red);

    auto pages = std::make_shared<ScrollView>(Rect{0, 84, 320, 434});
    root->addSubview(pages);
    b.outlet("scrollView", pages);
    auto services = std::make_shared<TableView>(Rect{0, 40, 320, 394});
    services->setTag(NewSelfserviceViewController::kServiceTable);
    pages->addSubview(services);
    b.outlet("tableOne", services);

    // The stylist page: the strip, the panel, works and comments side by side.
    auto stylists = std::make_shared<View>(Rect{320, 0, 320, 434});
    pages->addSubview(stylists);
    b.outlet("hairManView", stylists);
    auto flow = std::make_shared<CollectionViewFlowLayout>();
    flow->setScrollDirection(CollectionViewScrollDirection::Horizontal);
    flow->setItemSize(Size{kHairManTileWidth, kHairManTileHeight});
    auto strip = std::make_shared<CollectionView>(Rect{0, 0, 320, 100}, flow);
    stylists->addSubview(strip);
    b.outlet("collectionView", strip);
    auto panel = std::make_shared<View>(Rect{0, 100, 320, 334});
    panel->setBackgroundColor(Color::white());
    stylists->addSubview(panel);
    auto addTo = [&](const std::shared_ptr<View>& into, const std::shared_ptr<View>& view, const char* outlet) {
        into->addSubview(view);
        b.outlet(outlet, view);
    };
    addTo(panel, label(Rect{10, 8, 150, 22}, 16, Color::black()), "hairManNameLabel");
    addTo(panel, label(Rect{160, 8, 150, 22}, 13, grey), "hairManNicknameLabel");
    auto description = label(Rect{10, 34, 300, 36}, 12, grey);
    description->setNumberOfLines(2);
    addTo(panel, description, "hairManDesLabel");
    auto like = button(Rect{0, 107, 20, 20}, "", "hairManNumBtnOne", "hairManNumBtnOneAction:");
    like->setImage(Image::named("hairman_like"), ControlState::Normal);
    like->setImage(Image::named("hairman_like_h"), ControlState::Selected);
    panel->addSubview(like);
    auto booked = button(Rect{0, 107, 20, 20}, "", "hairManNumBtnTwo", nullptr);
    booked->setImage(Image::named("hairman_reserve"), ControlState::Normal);
    panel->addSubview(booked);
    auto commented = button(Rect{0, 107, 20, 20}, "", "hairManNumBtnThree", nullptr);
    commented->setImage(Image::named("hairman_comment"), ControlState::Normal);
    panel->addSubview(commented);
    addTo(panel, label(Rect{0, 106, 0, 21}, 12, grey), "hairManNumLabelOne");
    addTo(panel, label(Rect{0, 106, 0, 21}, 12, grey), "hairManNumLabelTwl");
    addTo(panel, label(Rect{0, 106, 0, 21}, 12, grey), "hairManNumLabelThree");
    auto choose = button(Rect{235, 100, 75, 30}, "选TA", "hairManSelectBtn", "hairManSelectBtnAction:");
    choose->setTitle(std::string("已选TA"), ControlState::Selected);
    choose->setBackgroundImage(Image::named("selfsever_unselected"), ControlState::Normal);
    choose->setBackgroundImage(Image::named("selfsever_selected"), ControlState::Selected);
    panel->addSubview(choose);
    panel->addSubview(button(Rect{10, 136, 60, 26}, "作品", "hairManProductBtn", "hairManProductBtnAction:"));
    panel->addSubview(button(Rect{80, 136, 60, 26}, "评论", "hairManCommentBtn", "hairManCommentBtnAction:"));
    auto productLine = std::make_shared<View>(Rect{10, 162, 60, 2});
    productLine->setBackgroundColor(Color::rgba(196.0 / 255, 0, 125.0 / 255, 0.8));
    addTo(panel, productLine, "hairManProductLine");
    auto commentLine = std::make_shared<View>(Rect{80, 162, 60, 2});
    commentLine->setBackgroundColor(Color::gray());
    addTo(panel, commentLine, "hairManCommentLine");
    auto sideBySide = std::make_shared<View>(Rect{0, 168, 547, 160});
    addTo(panel, sideBySide, "hairManPhotoCommentView");
    auto photos = std::make_shared<ScrollView>(Rect{40, 0, 140, 146});
    photos->setTag(NewSelfserviceViewController::kPhotoStrip);
    addTo(sideBySide, photos, "hairManPhotoScrollView");
    auto left = button(Rect{10, 58, 24, 30}, "", "hairManLeftBtn", "hairManLeftBtnAction:");
    left->setImage(Image::named("hairman_arrow_left"));
    sideBySide->addSubview(left);
    auto right = button(Rect{186, 58, 24, 30}, "", "hairManRightBtn", "hairManRightBtnAction:");
    right->setImage(Image::named("hairman_arrow_right"));
    sideBySide->addSubview(right);
    auto comments = std::make_shared<TableView>(Rect{227, 0, 320, 160});
    comments->setTag(NewSelfserviceViewController::kCommentTable);
    addTo(sideBySide, comments, "hairManCommentTableView");
    auto nobody = std::make_shared<View>(Rect{0, 0, 320, 434});
    nobody->setBackgroundColor(Color::white());
    addTo(stylists, nobody, "noHairManView");
    auto nobodyText = label(Rect{0, 150, 320, 30}, 15, grey);
    nobodyText->setTextAlignment(TextAlignment::Center);
    addTo(nobody, nobodyText, "noHairMan_Label");
    nobody->addSubview(button(Rect{110, 200, 100, 34}, "返回", "noHairMan_backBtn", "noHairMan_backBtnAction:"));

    // The salon page: the list under the area and sort menus, which the screen adds on top.
    auto salonPage = std::make_shared<View>(Rect{640, 0, 320, 434});
    pages->addSubview(salonPage);
    auto salons = std::make_shared<TableView>(Rect{0, 43, 320, 391});
    salons->setTag(NewSelfserviceViewController::kPartnerTable);
    salonPage->addSubview(salons);
    b.outlet("tableThree", salons);
    auto days = std::make_shared<View>(Rect{960, 0, 320, 434});
    pages->addSubview(days);
    b.outlet("viewFour", days);

    auto bottom = std::make_shared<View>(Rect{0, 518, 320, 50});
    bottom->setBackgroundColor(Color::rgb255(51, 51, 51));
    root->addSubview(bottom);
    b.outlet("bottonBar", bottom);
    auto total = label(Rect{15, 10, 150, 30}, 16, Color::white());
    total->setText("共:0元");
    addTo(bottom, total, "selectedPriceAndCount");
    auto submit = button(Rect{200, 7, 110, 36}, "下一步", "submitOrderBtn", "submitOrderAction:");
    submit->setBackgroundColor(Color::rgb255(196, 0, 125));
    submit->setTitleColor(Color::white());
    bottom->addSubview(submit);

    auto mask = std::make_shared<View>(Rect{0, 0, 320, 568});
    mask->setBackgroundColor(Color::white(0, 0.3));
    mask->setHidden(true);
    auto maskTap = std::make_shared<TapGestureRecognizer>();
    mask->addGestureRecognizer(maskTap);
    b.action(maskTap, "commentMaskTapAction:");
    addTo(root, mask, "commentMaskView");
    auto commentBar = std::make_shared<View>(Rect{0, 568, 320, 50});
    commentBar->setBackgroundColor(Color::rgb255(240, 240, 240));
    addTo(root, commentBar, "commentView");
    auto field = std::make_shared<TextField>(Rect{10, 8, 230, 34});
    field->setPlaceholder(std::string("说点什么吧"));
    addTo(commentBar, field, "commentTextFile");
    auto publish = button(Rect{250, 8, 60, 34}, "发表", "commentPublicBtn", "commentPublicBtnAction:");
    commentBar->addSubview(publish);
    root->addSubview(bar);
    b.outlet("titleLabel", label(Rect{0, 0, 0, 0}, 1, grey));
}

}  // namespace quorvi
