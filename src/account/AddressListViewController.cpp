/*
 * Shows the signed-in customer's addresses page by page and sends the requests that make one the
 * default or delete one. Page loads go through addressPages_, which updates listPage, hasMoreFlag
 * and pageLoading_ and hands each answer to listArray, while _loading and doneLoadingData drive
 * the base's refresh header. The table reads listArray: an empty list shows one placeholder row,
 * and a full list may add a trailing more row whose button calls loadMore. Cell buttons call back
 * here through the cell delegate, the add and edit buttons push the address form, and in chooser
 * mode a tap hands the address to an AddressChoosingForm on the navigation stack.
 */
#include "account/AddressListViewController.h"

#include "account/AddAddressViewController.h"
#include "account/AddressRequests.h"
#include "account/AddressTableViewCell.h"
#include "account/SystemVersion.h"
#include "model/AddressInfo.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/View.h"
#include "service/LoginSession.h"
#include "shell/AddressChoosingForm.h"
#include "shell/MoreButton.h"
#include "shell/ScreenLayout.h"
#include "shell/ScreenRequest.h"

using namespace platform;

namespace quorvi {

namespace {

constexpr const char* kEmptyCellIdentifier = "IntroduceCell";

}  // namespace

void AddressListViewController::bindings(LayoutBindings& b) {
    TTRefreshTableViewController::bindings(b);
    b.outlet("navBgView", &AddressListViewController::navBgView)
        .outlet("addAddressBtn", &AddressListViewController::addAddressBtn)
        .action("addAddressBtnAction:", &AddressListViewController::addAddressBtnAction)
        .action("backButton:", &AddressListViewController::backButton);
}

void AddressListViewController::viewDidLoad() {
    addAddressBtn->setCornerRadius(2.0);
    addAddressBtn->setClipsToBounds(true);
    fitBelowStatusBar(navBgView.get(), _tableView.get(), true);
    TTRefreshTableViewController::viewDidLoad();
    // Rows are cleared after the base has loaded, so the placeholder row shows until the first
    // page answers.
    listArray.clear();
    _tableView->setSeparatorStyle(TableViewCellSeparatorStyle::None);
}

// Every appearance shows page 1 afresh, so what the address form changed shows on return.
void AddressListViewController::viewWillAppear(bool animated) {
    TTRefreshTableViewController::viewWillAppear(animated);
    _loading = true;
    loadAddressWithPage(1);
}

void AddressListViewController::loadAddressWithPage(int page) {
    Json parameters = Json::object();
    parameters["customerid"] = LoginSession::customerIdText();
    // The list asks with status "-2", unlike the save action, which gets "2" to make an address
    // the default and "-1" to delete it.
    parameters["status"] = "-2";
    parameters["pagesize"] = std::to_string(kPageSize);
    parameters["pageindex"] = std::to_string(page);

    // The strong self in the callbacks keeps the screen alive until the page answers, even if it
    // has been popped meanwhile.
    auto self = sharedAs<AddressListViewController>();
    addressPages_.load(
        self, AddressRequests::kListAction, parameters, page,
        {.overlayText = "正在提交", .rule = AnswerRule::ResponseState},
        // Each page replaces the rows shown, later pages as well as the first.
        [self](const Json& answer, int32_t) { self->listArray = AddressInfo::addressInfoArray(answer); },
        [self] { self->endPageLoad(); });
}

void AddressListViewController::endPageLoad() {
    // moreButton exists only once the more row has been built, so a load that never showed that
    // row has no indicator to hide.
    if (moreButton) moreButton->hideIndicator();
    doneLoadingData();
}

void AddressListViewController::setAddressToDefaultWithAddressid(const std::string& addressid) {
    Json parameters = Json::object();
    parameters["addressid"] = addressid;
    parameters["customerid"] = LoginSession::customerIdText();
    // Status "2" is the value the cell reads to show its default marker, so the reloaded page
    // moves the marker to this address.
    parameters["status"] = "2";

    auto self = sharedAs<AddressListViewController>();
    ScreenRequest::send(
        *this, AddressRequests::kSaveAction, parameters,
        {.overlayText = "正在提交",
         .rule = AnswerRule::ResponseState,
         .refusal = ScreenRequest::RefusalNotice::None,
         .failure = ScreenRequest::FailureNotice::None},
        [self](const Json&) {
            self->showToast("设置成功", 1.0f);
            // The reload leaves _loading as it is, unlike reloadTableViewDataSource.
            self->loadAddressWithPage(1);
        },
        {}, [self] { self->doneLoadingData(); });
}

void AddressListViewController::delAddressRequestWith(const std::shared_ptr<AddressInfo>& info) {
    // A delete confirmed before any cell's delete button was tapped has no address and sends
    // nothing.
    if (!info) return;
    _loading = true;
    auto self = sharedAs<AddressListViewController>();
    ScreenRequest::send(
        *this, AddressRequests::kSaveAction, AddressRequests::deleteParameters(*info),
        {.overlayText = "加载中..",
         .rule = AnswerRule::AcceptedAnswer,
         .refusal = ScreenRequest::RefusalNotice::Toast,
         .failure = ScreenRequest::FailureNotice::Toast,
         .failureText = "网络加载失败"},
        [self](const Json&) {
            self->_loading = false;
            self->showToast("地址删除成功", 1.0f);
            // The reload holds the screen: it is sent even when the user has left meanwhile.
            RunLoop::main().performAfterDelay(self, 1.0, [self] { self->reloadTableViewDataSource(); });
        },
        [self](const Json&) { self->_loading = false; }, [self] { self->_loading = false; });
}

void AddressListViewController::reloadTableViewDataSource() {
    _loading = true;
    loadAddressWithPage(1);
}

// A pulled list reloads page 1 without taking the loading flag.
void AddressListViewController::refreshHeaderDidTriggerRefresh(RefreshHeaderView&) {
    loadAddressWithPage(1);
}

void AddressListViewController::scrollViewDidEndDragging(ScrollView& scrollView, bool willDecelerate) {
    // A drag that asks for more skips the base's handling, so that drag cannot also trigger the
    // pull-to-refresh header.
    if (dragAsksForMore(scrollView)) {
        // Before the more row has been shown there is no moreButton, and the drag does nothing.
        if (moreButton) loadMore(*moreButton);
        return;
    }
    TTRefreshTableViewController::scrollViewDidEndDragging(scrollView, willDecelerate);
}

// A refused or failed page leaves listPage where it was, so the next "more" asks that page again.
void AddressListViewController::loadMore(View& sender) {
    // The identity check turns away any other view that reaches this action.
    if (&sender != moreButton.get() || !addressPages_.canLoadMore()) return;
    loadAddressWithPage(addressPages_.nextPage());
    _loading = true;
    moreButton->displayIndicator();
}

void AddressListViewController::addAddressBtnAction(Button&) {
    auto form = std::make_shared<AddAddressViewController>();
    form->fromWhich = AddAddressViewController::kAdd;
    if (auto navigation = navigationController()) navigation->pushViewController(form, true);
}

void AddressListViewController::backButton(Button&) {
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

int AddressListViewController::numberOfRowsInSection(TableView&, int) {
    if (listArray.empty()) return 1;
    // The more row is counted only while hasMoreFlag is set: ten addresses with more pages give 11
    // rows, and row 10 is the more cell.
    return static_cast<int>(listArray.size()) + (hasMoreFlag ? 1 : 0);
}

std::shared_ptr<TableViewCell> AddressListViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                                const IndexPath& indexPath) {
    // The placeholder cell has its own identifier, so it is never dequeued as an
    // AddressTableViewCell.
    if (listArray.empty()) {
        auto cell = tableView.dequeueReusableCellWithIdentifier(kEmptyCellIdentifier);
        if (!cell) cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, kEmptyCellIdentifier);
        cell->textLabel()->setText(kEmptyText);
        cell->textLabel()->setTextAlignment(TextAlignment::Center);
        cell->textLabel()->setFont(Font::systemFont(14));
        cell->textLabel()->setTextColor(Color::rgba(111.0 / 255, 111.0 / 255, 111.0 / 255, 1));
        cell->setSelectionStyle(TableViewCellSelectionStyle::None);
        return cell;
    }
    const auto row = static_cast<size_t>(indexPath.row);
    // Any row past the addresses is the more row.
    if (row >= listArray.size()) return addressMoreCell();

    auto cell = std::dynamic_pointer_cast<AddressTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(AddressTableViewCell::kIdentifier));
    // When nothing can be reused, a fresh cell is built from the AddressTableViewCell layout
    // below.
    if (!cell) cell = LayoutResource::loadFirst<AddressTableViewCell>(AddressTableViewCell::kIdentifier);
    if (!cell) return nullptr;
    // The delegate and info are set on every call because a reused cell may still carry another
    // row's address.
    cell->delegate = sharedAs<AddressTableViewCellDelegate>();
    cell->info = listArray[row];
    cell->configCellWith(cell->info);
    // A chooser keeps the cell's own selection look.
    if (!isChooser()) cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    return cell;
}

std::shared_ptr<TableViewCell> AddressListViewController::addressMoreCell() {
    // The more cell and its button are built once and shared by every later more row.
    if (!addressMoreCell_) {
        addressMoreCell_ = std::make_shared<TableViewCell>(TableViewCellStyle::Default, kMoreCellIdentifier);
        moreButton = MoreButton::button();
        // Held weakly so the button, which the list owns through this cell, does not hold the list
        // in turn.
        std::weak_ptr<AddressListViewController> weakSelf = sharedAs<AddressListViewController>();
        moreButton->addTarget(
            weakSelf,
            [weakSelf](Control& sender) {
                if (auto self = weakSelf.lock()) self->loadMore(sender);
            },
            ControlEvents::TouchUpInside);
        addressMoreCell_->contentView()->addSubview(moreButton);
    }
    return addressMoreCell_;
}

std::optional<double> AddressListViewController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    // Every row is 100 high, the placeholder and the more row included, which matches the cell
    // layout's frame.
    return kRowHeight;
}

void AddressListViewController::didSelectRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    if (!isChooser()) return;
    const auto row = static_cast<size_t>(indexPath.row);
    // Taps on the more row or the placeholder fall outside listArray and are ignored.
    if (indexPath.row < 0 || row >= listArray.size()) return;
    auto navigation = navigationController();
    if (!navigation) return;
    // Only the first AddressChoosingForm on the stack gets the address; with none on the stack the
    // tap neither notifies nor pops.
    for (const auto& screen : navigation->viewControllers()) {
        auto form = std::dynamic_pointer_cast<AddressChoosingForm>(screen);
        if (!form) continue;
        // The form gets the shared record itself, so it reads the same object the list holds.
        form->setAddressInfo(listArray[row]);
        if (delegate) delegate->addressListViewDidSelectRowAtIndexPath();
        navigation->popViewControllerAnimated(true);
        return;
    }
}

void AddressListViewController::addressTableViewEditBtnAction(AddressTableViewCell& cell) {
    auto form = std::make_shared<AddAddressViewController>();
    form->infos = cell.info;
    form->fromWhich = AddAddressViewController::kEdit;
    if (auto navigation = navigationController()) navigation->pushViewController(form, true);
}

void AddressListViewController::addressTableViewSetAddressBtnAction(AddressTableViewCell& cell) {
    // A cell without an address sends an empty addressid.
    setAddressToDefaultWithAddressid(cell.info ? cell.info->addressid.value_or("") : "");
}

void AddressListViewController::addressTableViewSetdelBtnAction(AddressTableViewCell& cell) {
    auto alert = std::make_shared<AlertView>("提醒", "您确定要删除该地址?", sharedAs<AlertViewDelegate>(), "取消",
                                             std::vector<std::string>{"删除"});
    alert->show();
    // The address is kept for the alert's answer, so a later delete tap replaces it before the
    // user confirms.
    delUseInfo = cell.info;
}

void AddressListViewController::clickedButtonAtIndex(AlertView&, int buttonIndex) {
    // Index 0 is the cancel button; any other button deletes the kept address.
    if (buttonIndex == 0) return;
    delAddressRequestWith(delUseInfo);
}

// The bar with its back button, the table, and the add button below it.
PLATFORM_LAYOUT(AddressListViewController, "AddressListViewController", b) {
    auto root = b.top(ScreenLayout::screenView());
    std::shared_ptr<Button> back;
    auto navBg = ScreenLayout::navigationBar("收货地址", &back);

    // The table starts below the 44-high bar and ends at 508, leaving room for the 40-high add
    // button at 518.
    auto table = std::make_shared<TableView>(Rect{0, 44, 320, 464});
    auto add = std::make_shared<Button>(Rect{20, 518, 280, 40});
    add->setTitle(std::string("新增收货地址"));
    add->setTitleColor(Color::white());
    add->setBackgroundColor(Color::rgb255(253, 98, 42));

    root->addSubview(table);
    root->addSubview(add);
    // The bar is added last so it lies above the table; viewDidLoad then shifts both below the
    // status bar.
    root->addSubview(navBg);

    b.outlet("navBgView", navBg);
    b.outlet("tableView", table);
    b.outlet("addAddressBtn", add);
    b.action(back, "backButton:");
    b.action(add, "addAddressBtnAction:");
}

}  // namespace quorvi
