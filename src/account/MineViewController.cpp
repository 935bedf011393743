/*
 * Drives the older account table. `viewDidLoad` wires the table and a "login_success" observer.
 * `viewWillAppear`, or that notification, starts two requests whose replies store `consumerInfo`
 * and `wealthInfo` and reload the table. The data source builds four sections from those records
 * and from the fixed title and icon lists set in `initDefault`. The pocket group's coupon and
 * voucher rows have zero height until a tap on the pocket row flips `detailShowing`. Every
 * navigation goes through `push`, which sets `isBack` so the next `viewWillAppear` skips
 * reloading; `profileEdited` clears it again.
 */
#include "account/MineViewController.h"

#include <cmath>

#include "account/CustomerRecord.h"
#include "account/EditProfileViewController.h"
#include "account/MenuCell.h"
#include "account/NewProfileCell.h"
#include "account/ProfileCell.h"
#include "account/SystemVersion.h"
#include "account/VipCell.h"
#include "model/ConsumerInfo.h"
#include "model/ResponseState.h"
#include "model/WealthInfo.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/kits/WebImageCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/View.h"
#include "service/APIClient.h"
#include "service/CacheUtil.h"
#include "service/LoginSession.h"
#include "shell/AppDelegate.h"
#include "shell/ScreenLayout.h"
#include "shell/routes/FavouriteRoute.h"
#include "shell/routes/MyCommentRoute.h"
#include "shell/routes/MyCouponRoute.h"
#include "shell/routes/MyShopingVoucherRoute.h"
#include "shell/routes/MyWealthRoute.h"

using namespace platform;

namespace quorvi {

namespace {

// Reuse identifier and layout name shared by the coupon and voucher rows.
constexpr const char* kVoucherCellIdentifier = "NewProfileCell";

// A cell of the table's reuse queue, else the first object of its layout.
template <class Cell>
std::shared_ptr<Cell> reusedCell(TableView& tableView, const char* identifier, bool& made) {
    // A queued cell of some other class casts to null and is treated like an empty queue. `made`
    // tells the caller to do its one-time setup.
    auto cell = std::dynamic_pointer_cast<Cell>(tableView.dequeueReusableCellWithIdentifier(identifier));
    made = !cell;
    // This can still be null if the layout yields nothing, so every caller checks.
    if (!cell) cell = LayoutResource::loadFirst<Cell>(identifier);
    return cell;
}

}  // namespace

void MineViewController::bindings(LayoutBindings& b) {
    // Binds the base controller's outlets before this screen's own.
    BaseViewController::bindings(b);
    b.outlet("navBgView", &MineViewController::navBgView)
        .outlet("titleLabel", &MineViewController::titleLabel)
        .outlet("mTableView", &MineViewController::mTableView);
}

void MineViewController::viewDidLoad() {
    // When drawn under the 20-point status bar, the bar grows from 44 to 64 and its contents move
    // down 20. The table moves down 20 and shrinks by 20, so its bottom stays put: a frame at y
    // 44, height 475 becomes y 64, height 455.
    if (drawsUnderStatusBar()) {
        Rect bar = navBgView->frame();
        bar.size.height = 64;
        navBgView->setFrame(bar);
        for (const auto& subview : navBgView->subviews()) {
            Rect frame = subview->frame();
            frame.origin.y += 20;
            subview->setFrame(frame);
        }
        Rect table = mTableView->frame();
        table.origin.y += 20;
        table.size.height -= 20;
        mTableView->setFrame(table);
    }
    BaseViewController::viewDidLoad();
    // `sharedAs` needs the controller to be owned by a shared pointer already. The table receives
    // the controller as both data source and delegate.
    mTableView->setDataSource(sharedAs<TableViewDataSource>());
    mTableView->setDelegate(sharedAs<TableViewDelegate>());
    initDefault();
    // A weak capture means the observer does not keep the screen alive; a notification arriving
    // after release does nothing.
    std::weak_ptr<MineViewController> weakSelf = sharedAs<MineViewController>();
    NotificationCenter::defaultCenter().addObserver(sharedAs<MineViewController>(), "login_success",
                                                    [weakSelf](const Notification&) {
                                                        if (auto self = weakSelf.lock()) self->loginSuccess();
                                                    });
}

// Coming back from a screen this one opened reloads nothing, unless a profile was saved.
void MineViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // `isBack` is cleared whether or not a reload happened, so only the one appearance right after
    // a `push` is skipped.
    if (AppDelegate::currentLogin() && !isBack) {
        loadConsumerInfo();
        loadMyWealth();
    }
    isBack = false;
}

void MineViewController::initDefault() {
    // Pocket-group titles in row order: index 0 is `kPocketRow` through 3 `kWealthRow`, and 4 is
    // the favourites row that `didSelectRowAtIndexPath` routes by default.
    itemArray = {"我的口袋", "我的优惠券", "我的团购券", "我的财富币", "我的喜欢"};
    // Rows 1 and 2 have empty icon names because `cellForRowAtIndexPath` builds those rows as
    // `NewProfileCell` and never passes them to `menuCell`.
    iconNameArray = {"mine_icon_packet.png", "", "", "mine_icon_money.png", "mine_icon_love.png"};
    secondItemArray = {"我的点评"};
    secondIconNameArray = {"icon_mine_comment.png", "mine_icon_letter.png", "mine_icon_break.png"};
    if (isOlderSystem()) mTableView->setBackgroundColor(olderSystemBackground());
}

// Reloads both records on every login notification, ignoring `isBack`.
void MineViewController::loginSuccess() {
    loadConsumerInfo();
    loadMyWealth();
}

void MineViewController::loadConsumerInfo() {
    // Does nothing while no one is logged in; the same holds for `loadMyWealth`.
    if (!AppDelegate::currentLogin()) return;
    // The id is read once, so the request and the later `CustomerRecord::accept` check use the
    // same value.
    const std::string customerId = LoginSession::customerIdText();
    auto self = sharedAs<MineViewController>();
    APIClient::sharedClient().postAction(
        "GetCustomerInfo", Json{{"customerid", customerId}},
        [self, customerId, sentFor = LoginSession::ticket()](const APIOperation&, const std::optional<Json>& answer) {
            // A missing answer becomes an empty Json, so `accept` always receives a body.
            const Json body = answer.value_or(Json());
            QLOG("Response JSON is %s", body.dump().c_str());
            auto consumer = CustomerRecord::accept(customerId, body, sentFor);
            if (!consumer) return;
            self->consumerInfo = consumer;
            // The header loads the avatar afresh.
            WebImageCache::shared().removeImageForKey(consumer->iconUrl.value_or(""));
            self->mTableView->reloadData();
        },
        [](const APIOperation&, const APIError& error) {
            QLOG("Response error is %s", error.description.c_str());
        });
}

void MineViewController::loadMyWealth() {
    if (!AppDelegate::currentLogin()) return;
    auto self = sharedAs<MineViewController>();
    APIClient::sharedClient().postAction(
        "GetCustomerWealth", Json{{"customerid", LoginSession::customerIdText()}},
        [self, sentFor = LoginSession::ticket()](const APIOperation&, const std::optional<Json>& answer) {
            // A reply sent under an earlier login ticket is dropped.
            if (!LoginSession::isCurrent(sentFor)) return;
            const Json body = answer.value_or(Json());
            // Only a body whose response state reports success replaces `wealthInfo`; otherwise
            // the old figures stay on screen.
            if (!ResponseState::responseStateWithDic(body)->success()) return;
            self->wealthInfo = WealthInfo::initWithDic(body);
            self->mTableView->reloadData();
        },
        [self](const APIOperation&, const APIError& error) {
            QLOG("Response error is %s", error.description.c_str());
            self->showAlertWithTitle("提示", "网络不给力！");
        });
}

void MineViewController::editProfile(Button&) {
    auto form = std::make_shared<EditProfileViewController>();
    // This screen is the form's delegate, so the form can call `profileEdited` back.
    form->mDelegate = sharedAs<EditProfileViewControllerDelegate>();
    // Without a loaded record, the form's own `consumerInfo` is left untouched.
    if (consumerInfo) form->consumerInfo = consumerInfo;
    push(form);
}

void MineViewController::profileEdited() {
    // Drops the cached avatar so the header fetches the new one. Clearing `isBack` makes the
    // coming `viewWillAppear` reload both records despite the earlier `push`.
    if (consumerInfo) WebImageCache::shared().removeImageForKey(consumerInfo->iconUrl.value_or(""));
    isBack = false;
}

void MineViewController::push(const std::shared_ptr<ViewController>& screen) {
    auto delegate = AppDelegate::shared();
    // Without an app delegate or navigation controller nothing is shown, but `isBack` is still
    // set.
    if (delegate && delegate->navigationController()) delegate->navigationController()->pushViewController(screen, true);
    isBack = true;
}

int MineViewController::numberOfSectionsInTableView(TableView&) {
    // Header, Banner, Pocket and Last, numbered 0 to 3 as in `Section`.
    return 4;
}

int MineViewController::numberOfRowsInSection(TableView&, int section) {
    // Pocket has one row per pocket title (five) and Last one per second-group title. Header and
    // Banner have a single row each.
    if (section == Pocket) return static_cast<int>(itemArray.size());
    if (section == Last) return static_cast<int>(secondItemArray.size());
    return 1;
}

std::optional<double> MineViewController::heightForRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    if (indexPath.section == Header) return kHeaderHeight;
    const bool subRow = indexPath.row == kCouponRow || indexPath.row == kVoucherRow;
    // While collapsed, the coupon and voucher rows of the pocket group are 0 high, hiding them
    // without removing rows. Other rows are 34 high and the header is 90.
    if (indexPath.section == Pocket && subRow && !detailShowing) return 0;
    return kRowHeight;
}

bool MineViewController::shouldHighlightRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    return indexPath.section != Header;
}

std::shared_ptr<TableViewCell> MineViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                         const IndexPath& indexPath) {
    bool made = false;
    if (indexPath.section == Header) {
        // The edit target is added only to a freshly made header, so a reused header never gains a
        // second target.
        auto cell = reusedCell<ProfileCell>(tableView, ProfileCell::kIdentifier, made);
        if (!cell) return nullptr;
        if (made) {
            std::weak_ptr<MineViewController> weakSelf = sharedAs<MineViewController>();
            cell->editButton->addTarget(
                weakSelf,
                [weakSelf](Control& sender) {
                    if (auto self = weakSelf.lock()) self->editProfile(static_cast<Button&>(sender));
                },
                ControlEvents::TouchUpInside);
            cell->setSelectionStyle(TableViewCellSelectionStyle::None);
        }
        // The fetched customer record wins. Before it arrives the header shows the login's own
        // data, and with neither a reused header keeps what it showed before.
        if (consumerInfo) {
            cell->setLoginInfo(consumerInfo);
        } else if (auto login = AppDelegate::currentLogin()) {
            cell->setLoginInfo(login);
        }
        return cell;
    }
    // The banner cell is returned as loaded, with no per-row setup.
    if (indexPath.section == Banner) return reusedCell<VipCell>(tableView, VipCell::kIdentifier, made);
    if (indexPath.section == Pocket && (indexPath.row == kCouponRow || indexPath.row == kVoucherRow)) {
        auto cell = tableView.dequeueReusableCellWithIdentifier(kVoucherCellIdentifier);
        if (cell) return cell;
        auto made = LayoutResource::loadFirst<NewProfileCell>(kVoucherCellIdentifier);
        // A new voucher cell gets its identifier here, so later dequeues for rows 1 and 2 can find
        // it.
        if (made) made->setReuseIdentifier(kVoucherCellIdentifier);
        return made;
    }
    // All remaining rows (pocket 0, 3, 4 and the Last section) are menu rows.
    return menuCell(tableView, indexPath);
}

std::shared_ptr<TableViewCell> MineViewController::menuCell(TableView& tableView, const IndexPath& indexPath) {
    bool made = false;
    auto cell = reusedCell<MenuCell>(tableView, MenuCell::kIdentifier, made);
    if (!cell) return nullptr;
    const auto row = static_cast<size_t>(indexPath.row);
    // A reused cell arrives with the last row's state, so the detail text is hidden and the badge
    // reset to 0 (hidden) before each branch turns on only what its row needs.
    cell->detailLabel->setHidden(true);
    cell->setNewCount(0);
    // A reused cell may bring the pocket row's turned arrow along.
    cell->setArrowTurn(0);
    std::string title;
    std::string icon;
    if (indexPath.section == Pocket) {
        // An index past the list gives an empty title rather than an out-of-range read; the icon
        // lookup does the same.
        title = row < itemArray.size() ? itemArray[row] : "";
        icon = row < iconNameArray.size() ? iconNameArray[row] : "";
        if (indexPath.row == kPocketRow) {
            cell->setPosition(MenuCell::Top);
            if (detailShowing) cell->setArrowTurn(M_PI_2);
            // The unpaid-order count shows only while the group is collapsed and the count is
            // positive; 3 reads "待支付(3)".
            if (!detailShowing && consumerInfo && consumerInfo->unPayOrderNum > 0) {
                cell->detailLabel->setHidden(false);
                cell->detailLabel->setText("待支付(" + std::to_string(consumerInfo->unPayOrderNum) + ")");
            }
        } else {
            // Row 4, the last pocket title, gets the `Bottom` background and row 3 `Middle`. Row 0
            // is `Top`, so the three visible rows join into one rounded group.
            cell->setPosition(row + 1 == itemArray.size() ? MenuCell::Bottom : MenuCell::Middle);
            if (indexPath.row == kWealthRow && wealthInfo) {
                cell->detailLabel->setHidden(false);
                // For example, 2 gold, 5 silver and 0 copper reads "2金币5银币0铜币".
                cell->detailLabel->setText(std::to_string(wealthInfo->goldCount) + "金币" +
                                           std::to_string(wealthInfo->silverCount) + "银币" +
                                           std::to_string(wealthInfo->copperCount) + "铜币");
            }
        }
    } else {
        title = row < secondItemArray.size() ? secondItemArray[row] : "";
        icon = row < secondIconNameArray.size() ? secondIconNameArray[row] : "";
        cell->setPosition(MenuCell::Single);
        // Only the first row of Last shows a badge, from the review count; `setNewCount` turns
        // anything above 99 into "99+".
        if (indexPath.row == 0 && consumerInfo && consumerInfo->commentNum > 0)
            cell->setNewCount(consumerInfo->commentNum);
    }
    cell->setItemName(title);
    // An empty name clears the icon, so a reused cell never keeps the previous row's picture.
    cell->iconImageView->setImage(icon.empty() ? nullptr : Image::named(icon));
    return cell;
}

void MineViewController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
    // Deselects with animation at once, so the tap's highlight fades instead of staying on.
    tableView.deselectRowAtIndexPath(indexPath, true);
    if (indexPath.section == Pocket) {
        switch (indexPath.row) {
            case kPocketRow:
                detailShowing = !detailShowing;
                // A full reload re-asks the heights of rows 1 and 2 and rebuilds row 0, whose
                // arrow turn and unpaid text depend on `detailShowing`.
                tableView.reloadData();
                return;
            case kCouponRow:
                push(Route<MyCouponRoute>::make({}));
                return;
            case kVoucherRow:
                push(Route<MyShopingVoucherRoute>::make({}));
                return;
            case kWealthRow:
                push(Route<MyWealthRoute>::make({}));
                return;
            default:
                // Row 4, the favourites row, and any other pocket row open favourites.
                push(Route<FavouriteRoute>::make({}));
                return;
        }
    }
    // Taps on the header or banner open nothing.
    if (indexPath.section == Last && indexPath.row == 0) push(Route<MyCommentRoute>::make({}));
}

PLATFORM_LAYOUT(MineViewController, "MineViewController", b) {
    auto root = b.top(ScreenLayout::screenView());
    auto navBg = ScreenLayout::navigationBar("我的");
    // The table starts under the 44-point bar; `viewDidLoad` shifts it further when drawing under
    // the status bar.
    auto table = std::make_shared<TableView>(Rect{0, 44, 320, 475});
    table->setSeparatorStyle(TableViewCellSeparatorStyle::None);
    root->addSubview(table);
    // The bar is added after the table, so it is drawn above the table's content.
    root->addSubview(navBg);
    b.outlet("navBgView", navBg);
    // The title label is taken as the bar's first subview.
    b.outlet("titleLabel", navBg->subviews().front());
    b.outlet("mTableView", table);
}

}  // namespace quorvi
