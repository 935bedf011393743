/*
 * Drives the four-step booking page. viewDidLoad wires three tables, the stylist tiles and the
 * photo strip to this one controller, which tells its tables apart by pointer identity, and then
 * opens on the service tab. Every step change goes through switchTab, which records the step in
 * showWhichPart and slides the paging scroll view to that page. Both submitOrderAction and the
 * tabs reach it only after checking the choices made so far. The service and salon lists page
 * through PageLoader objects, driven by pull-down refresh headers, by drags past the end and by
 * the trailing "more" rows.
 */
#include "salon/NewSelfserviceViewController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/PartnerInfo.h"
#include "model/ReserveHairManListInfo.h"
#include "model/ReserveProductInfo.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/kits/RefreshHeaderView.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "salon/HairManViewCommentCell.h"
#include "salon/HairManViewController.h"
#include "salon/ReserveBookingGrid.h"
#include "salon/ReserveDateTab.h"
#include "salon/SelfservicePartnerMenus.h"
#include "salon/UIButtonNoHight.h"
#include "service/LocalCalendar.h"
#include "shell/LoginPrompt.h"
#include "shell/StatusBar.h"
#include "shell/TTRefreshTableViewController.h"

using namespace platform;

namespace quorvi {

namespace {

// Width of one page and of the screen; the paging scroll view holds four of them side by side.
constexpr double kSelfserviceScreenWidth = 320;

}  // namespace

NewSelfserviceViewController::NewSelfserviceViewController() = default;

NewSelfserviceViewController::~NewSelfserviceViewController() {
    // Drops the keyboard observers that observeKeyboard added.
    NotificationCenter::defaultCenter().removeObserver(this);
}

void NewSelfserviceViewController::bindings(LayoutBindings& b) {
    // Base outlets are bound first; every string below must match the name used in the layout.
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
    // The nav background, the tab bar and the pages are fitted below the status bar; of the three
    // calls, only the pages' call passes true.
    fitBelowStatusBar(navBgView.get(), nullptr, false);
    fitBelowStatusBar(nullptr, tabView.get(), false);
    fitBelowStatusBar(nullptr, scrollView.get(), true);
    // A strong handle, used below to make the weak reference that the salon menus' callback holds.
    auto self = sharedAs<NewSelfserviceViewController>();
    addRefreshHeaders();
    // Swiping is off, so pages change through setShowScrollView rather than by drags. The content
    // is four screen widths wide, 1280 points.
    scrollView->setScrollEnabled(false);
    scrollView->setContentSize(Size{kSelfserviceScreenWidth * 4, 0});
    scrollView->setPagingEnabled(true);
    // Kept in step order, so tabBtnArray[step] is the tab for that step; advanceTo indexes it this
    // way.
    tabBtnArray = {buttonOne, buttonTwo, buttonThree, buttonFour};
    // The booking grid's days are built from this time when the service step is submitted.
    serverDate = LocalCalendar::now();
    grid = std::make_shared<ReserveBookingGrid>();
    hairManCommentTableView->setTableFooterView(std::make_shared<View>());
    // All three tables share this controller as data source and delegate; each callback tells them
    // apart by pointer.
    for (const auto& table : {tableOne, tableThree, hairManCommentTableView}) {
        table->setDataSource(sharedAs<TableViewDataSource>());
        table->setDelegate(sharedAs<TableViewDelegate>());
    }
    collectionView->setDataSource(sharedAs<CollectionViewDataSource>());
    collectionView->setDelegate(sharedAs<CollectionViewDelegate>());
    hairManPhotoScrollView->setDelegate(sharedAs<ScrollViewDelegate>());

    // The base set-up runs after the outlets are wired. The flag below is set after it, so this
    // value holds over anything the base set.
    BaseViewController::viewDidLoad();
    _isUsedWithSwipeGesture = false;
    std::weak_ptr<NewSelfserviceViewController> weakSelf = self;
    // The menus sit over the salon list, a bar's height below the pages' top. Their callback holds
    // a weak reference, so it does nothing once the controller is gone; otherwise it reloads the
    // salon list from page 1.
    partnerMenus = SelfservicePartnerMenus::install(
        *tableThree->superview(), *view(), scrollView->frame().origin.y + SelfservicePartnerMenus::kBarHeight,
        [weakSelf] {
            if (auto strong = weakSelf.lock()) strong->refresh(kPartnerTable);
        });

    loadDataProducts(1);
    initSeverice();

    hairManView->setHidden(true);
    // Tiles come from the layout's last matching view, or are plain tiles when the layout yields
    // none.
    collectionView->registerCell(HairManCollectionViewCell::kIdentifier, [] {
        auto tile = LayoutResource::loadLast<HairManCollectionViewCell>(HairManCollectionViewCell::kIdentifier);
        return std::static_pointer_cast<CollectionViewCell>(tile ? tile : std::make_shared<HairManCollectionViewCell>());
    });
    hairManProductBtn->setSelected(true);
    noHairManView->setHidden(true);

    observeKeyboard();
    placeCommentBarOutOfSight();

    // Opening on the service tab sets showWhichPart to 0 and the page offset to 0.
    switchTab(*buttonOne);
    tabView->setUserInteractionEnabled(true);
}

void NewSelfserviceViewController::addRefreshHeaders() {
    // Only the two paged lists get pull-down headers; the comment table has none.
    for (const auto& table : {tableOne, tableThree}) {
        auto header = std::make_shared<RefreshHeaderView>(
            Rect{0, -table->frame().height(), kSelfserviceScreenWidth, table->frame().height()});
        header->setDelegate(sharedAs<RefreshHeaderViewDelegate>());
        // The header carries its table's tag.
        header->setTag(table->tag());
        table->addSubview(header);
        header->refreshLastUpdatedDate();
        (table == tableOne ? refreshHeaderOne : refreshHeaderThree) = header;
    }
}

void NewSelfserviceViewController::observeKeyboard() {
    auto self = sharedAs<NewSelfserviceViewController>();
    std::weak_ptr<NewSelfserviceViewController> weak = self;
    auto& center = NotificationCenter::defaultCenter();
    // Each observer captures a weak reference, and the destructor removes them.
    center.addObserver(self, Keyboard::WillShowNotification, [weak](const Notification& note) {
        if (auto strong = weak.lock()) strong->keyboardWillShow(note.userInfo);
    });
    center.addObserver(self, Keyboard::WillHideNotification, [weak](const Notification& note) {
        if (auto strong = weak.lock()) strong->keyboardWillHide(note.userInfo);
    });
}

void NewSelfserviceViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    // Re-applies the comment-bar state: true only on the stylist step with the comment tab picked.
    showAndHiddenViewWith(showWhichPart == kHairManStep && hairManCommentBtn->isSelected());
}

// ---- The step machine and the tabs

bool NewSelfserviceViewController::hairManChosen() const {
    // All three must hold: a tile picked, its record kept, and the select button toggled on.
    // hairManSelectBtnAction toggles the last one.
    return hairManTileSelected && selectedReserverHairManListInfo && hairManSelectBtn->isSelected();
}

void NewSelfserviceViewController::advanceTo(int step) {
    auto self = sharedAs<NewSelfserviceViewController>();
    // The switch runs after kStepDelay. The lambda holds a strong reference, so the controller
    // outlives the wait. An out-of-range step is dropped.
    RunLoop::main().performAfterDelay(self, kStepDelay, [self, step] {
        if (step >= 0 && step < static_cast<int>(self->tabBtnArray.size())) self->switchTab(*self->tabBtnArray[step]);
    });
}

void NewSelfserviceViewController::growRedLine(int fromStep) {
    Rect line = tabRedLine->frame();
    // The line covers fromStep + 2 quarters of 320 points. From the service step that is 80 × 2 =
    // 160; from the salon step it is 80 × 4 = 320.
    line.size.width = kSelfserviceScreenWidth / 4 * (fromStep + 2);
    tabRedLine->setFrame(line);
}

// Each press checks the choices up to the current step, in order, and stops with a toast at the
// first one missing. A step that passes advances one tab and returns, so only a press on the time
// step goes on to the order.
void NewSelfserviceViewController::submitOrderAction(Button&) {
    if (!selectedProduct) {
        showToast("您还没有选择服务");
        return;
    }
    if (showWhichPart == kServiceStep) {
        // Leaving the service step loads stylist page 1, builds the date grid into the fourth page
        // from serverDate, and picks its first day.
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
    // The salon list is fetched from page 1 when it was never loaded or came back empty; this runs
    // on any press from the stylist step on.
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
    // The day comes from the last tapped date tab. With no tab tapped the date is empty, which
    // triggers the toast below.
    grid->selectedDate = grid->dateTabTemp ? grid->dateTabTemp->reserveDate : "";
    if (grid->selectedDate.empty()) {
        showToast("请选择预约日期!");
        return;
    }
    if (!grid->selectedTime) {
        showToast("请选择预约时间");
        return;
    }
    // When this yields false the press ends here and no order is created.
    if (!LoginPrompt::loggedInOrPresent()) return;
    createOrder();
}

void NewSelfserviceViewController::tabButtonAction(Button& sender) {
    // A tab's tag is its step, so tapping the current tab does nothing.
    if (sender.tag() == showWhichPart) return;
    if (isCanToTabWith(sender.tag())) switchTab(sender);
}

// Checks run in step order: a service is needed for any tab, a stylist for tabs past the stylist
// step, and a salon for the time tab. The first failure shows its toast.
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
    // The old tab is deselected first. nowTabButton is then found by identity in tabBtnArray and
    // stays as it was if the button is not there.
    if (nowTabButton) nowTabButton->setSelected(false);
    button.setSelected(true);
    for (const auto& tab : tabBtnArray)
        if (tab.get() == &button) nowTabButton = tab;
    switchTableView(button.tag());
    // On the stylist step the comment bar is shown only when the comment tab is picked, and
    // otherwise left as it was; every other step hides it.
    if (button.tag() == kHairManStep) {
        if (hairManCommentBtn->isSelected()) showAndHiddenViewWith(true);
    } else {
        showAndHiddenViewWith(false);
    }
}

void NewSelfserviceViewController::switchTableView(int step) {
    showWhichPart = step;
    setShowScrollView(step);
    // The photo and comment panel shows on the stylist step and hides on the service and salon
    // steps. On the time step it is left as it is.
    if (step == kServiceStep || step == kPartnerStep) hairManPhotoCommentView->setHidden(true);
    if (step == kHairManStep) hairManPhotoCommentView->setHidden(false);
}

void NewSelfserviceViewController::setShowScrollView(int step) {
    auto pages = scrollView;
    // Slides to page step over kStepDelay; for example, step 2 gives an offset of 2 × 320 = 640.
    View::animate(kStepDelay, [pages, step] { pages->setContentOffset(Point{kSelfserviceScreenWidth * step, 0}); });
}

void NewSelfserviceViewController::backClick(Button&) {
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

void NewSelfserviceViewController::noHairMan_backBtnAction(Button& sender) {
    backClick(sender);
}

void NewSelfserviceViewController::hairManSelectBtnAction(Button& sender) {
    // Toggles the third condition of hairManChosen.
    sender.setSelected(!sender.isSelected());
}

void NewSelfserviceViewController::moreButtonCellBtnAction(MoreButtonCell& cell) {
    // The cell's whichTableView names the list: kServiceTable or kPartnerTable.
    moreRefresh(cell.whichTableView);
}

// ---- Paging

void NewSelfserviceViewController::moreRefresh(int list) {
    // Each list pages through its own PageLoader. A call for another list, or one made while the
    // loader refuses, does nothing.
    if (list == kServiceTable && productPages_.canLoadMore()) loadDataProducts(productPages_.nextPage());
    if (list == kPartnerTable && partnerPages_.canLoadMore()) loadDataPartner(partnerPages_.nextPage());
}

void NewSelfserviceViewController::refresh(int list) {
    // Only the salon list refreshes this way; its choice is cleared before page 1 is requested.
    if (list != kPartnerTable) return;
    clearPartnerChoice();
    loadDataPartner(1);
}

void NewSelfserviceViewController::reloadTableViewDataSource() {
    // A pull-down on the service or salon page clears that page's choice and reloads page 1; other
    // steps ignore it.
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
    // Always reports the present moment as the last update.
    return LocalCalendar::now();
}

// Called when a load ends. For the paged lists it ends the header's loading state and reloads the
// table; 1 (kHairManStep) reloads the stylist tiles instead.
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
    // Only the two paged lists feed their headers; the photo strip and the comment table pass
    // through untouched.
    if (&scroll == tableOne.get()) refreshHeaderOne->refreshScrollViewDidScroll(scroll);
    if (&scroll == tableThree.get()) refreshHeaderThree->refreshScrollViewDidScroll(scroll);
}

void NewSelfserviceViewController::scrollViewDidEndDragging(ScrollView& scroll, bool) {
    const bool services = &scroll == tableOne.get();
    if (!services && &scroll != tableThree.get()) return;
    // A drag that ends past the more row while a next page exists loads that page and skips the
    // header. Otherwise the header decides whether to refresh.
    if (TTRefreshTableViewController::dragEndsPastMore(scroll) && (services ? hasMoreOne : hasMoreThree)) {
        moreRefresh(services ? kServiceTable : kPartnerTable);
        return;
    }
    (services ? refreshHeaderOne : refreshHeaderThree)->refreshScrollViewDidEndDragging(scroll);
}

// ---- Loads of the service and salon lists

// ---- Tables

int NewSelfserviceViewController::numberOfRowsInSection(TableView& table, int) {
    // One extra row for the more cell while pages remain. For example, 10 services with more to
    // come give 11 rows, with row 10 as the more cell.
    if (&table == tableOne.get()) return static_cast<int>(tableOneArray.size()) + (hasMoreOne ? 1 : 0);
    // A salon list that was never loaded counts as empty.
    if (&table == tableThree.get())
        return static_cast<int>(tableThreeArray ? tableThreeArray->size() : 0) + (hasMoreThree ? 1 : 0);
    // Comments are counted only while a stylist record is kept.
    if (&table == hairManCommentTableView.get() && selectedReserverHairManListInfo)
        return static_cast<int>(selectedReserverHairManListInfo->commentArray.size());
    return 0;
}

std::shared_ptr<TableViewCell> NewSelfserviceViewController::cellForRowAtIndexPath(TableView& table,
                                                                                  const IndexPath& indexPath) {
    // A negative row is clamped to 0 before the size_t cast.
    const auto row = static_cast<size_t>(std::max(indexPath.row, 0));
    // Builds a more row: reused or loaded from the layout, then tagged with its list so its tap
    // pages the right one, and given this controller as its weak delegate.
    auto moreRow = [&](const char* identifier, int which) -> std::shared_ptr<TableViewCell> {
        auto cell = std::dynamic_pointer_cast<MoreButtonCell>(table.dequeueReusableCellWithIdentifier(identifier));
        if (!cell) cell = LayoutResource::loadFirst<MoreButtonCell>("MoreButtonCell");
        cell->setReuseIdentifier(identifier);
        cell->whichTableView = which;
        cell->delegate = sharedAs<MoreButtonCellDelegate>();
        return cell;
    };
    if (&table == tableOne.get()) {
        // Rows past the services are the more row, which uses its own reuse identifier for each
        // list.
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
    // Any other table is the comment table.
    return commentCell(table, row);
}

std::shared_ptr<HairManViewCommentCell> NewSelfserviceViewController::commentCell(TableView& table, size_t row) {
    auto cell = std::dynamic_pointer_cast<HairManViewCommentCell>(
        table.dequeueReusableCellWithIdentifier(HairManViewCommentCell::kIdentifier));
    if (!cell) cell = LayoutResource::loadFirst<HairManViewCommentCell>(HairManViewCommentCell::kIdentifier);
    // With an out-of-range row or no stylist, the cell comes back unconfigured.
    if (selectedReserverHairManListInfo && row < selectedReserverHairManListInfo->commentArray.size()) {
        cell->info = selectedReserverHairManListInfo->commentArray[row];
        cell->config();
    }
    return cell;
}

std::optional<double> NewSelfserviceViewController::heightForRowAtIndexPath(TableView& table,
                                                                           const IndexPath& indexPath) {
    const auto row = static_cast<size_t>(std::max(indexPath.row, 0));
    // List rows are 100 points tall; the more row takes MoreButtonCell::kRowHeight, which is 30.
    if (&table == tableOne.get()) return row < tableOneArray.size() ? 100.0 : MoreButtonCell::kRowHeight;
    if (&table == tableThree.get())
        return tableThreeArray && row < tableThreeArray->size() ? 100.0 : MoreButtonCell::kRowHeight;
    const auto& stylist = selectedReserverHairManListInfo;
    // Comment heights come from the cell's own measure, which is given null when the row has no
    // comment.
    return HairManViewCommentCell::heightFor(
        stylist && row < stylist->commentArray.size() ? stylist->commentArray[row].get() : nullptr, false);
}

void NewSelfserviceViewController::didSelectRowAtIndexPath(TableView& table, const IndexPath& indexPath) {
    table.deselectRowAtIndexPath(indexPath, true);
    // Only row kStylistCommentRow of the comment table opens the stylist page; other taps just
    // deselect.
    if (&table == hairManCommentTableView.get() && indexPath.row == kStylistCommentRow) presentCommentedStylist();
}

void NewSelfserviceViewController::presentCommentedStylist() {
    auto navigation = navigationController();
    // The page shows what it is handed: the stylist whose comments these are.
    if (!navigation || !selectedReserverHairManListInfo) return;
    // The page gets the kept stylist record and the kFromStylist origin. It is presented in its
    // own navigation container with the bar hidden.
    auto stylist = std::make_shared<HairManViewController>("HairManViewController");
    stylist->info = selectedReserverHairManListInfo;
    stylist->fromViewController = HairManViewController::kFromStylist;
    auto container = std::make_shared<NavigationController>(stylist);
    container->setNavigationBarHidden(true);
    navigation->presentViewController(container, true, [] {});
}

}  // namespace quorvi
