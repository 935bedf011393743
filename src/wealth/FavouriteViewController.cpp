/*
 * Shows the customer's favourite deals, merchants and liked stylists as three tables on the pages
 * of a horizontal paged scroll view, with one tab button per list. Each list's paging, rows and
 * more button live in tabs_, indexed by kind - 1, while extra(kind) keeps the flags firstLoad and
 * answered and the set of ids already seen. Picking a tab or swiping to its page runs selectKind,
 * which loads page 1 the first time. loadKind sends the request, entriesOf turns the answer into
 * rows, and doneLoadingData shows and reloads the table. A deleted row leaves the list only once
 * the server accepts the deletion.
 */
#include "wealth/FavouriteViewController.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "model/GroupPurchaseInfo.h"
#include "model/LikedHairManListInfo.h"
#include "model/PartnerInfo.h"
#include "model/RecordReader.h"
#include "model/ReserveHairManListInfo.h"
#include "platform/foundation/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "service/LoginSession.h"
#include "shell/EmptyListCell.h"
#include "shell/GroupPurchaseTableViewCell.h"
#include "shell/HairManLikeRequest.h"
#include "shell/HairManListCell.h"
#include "shell/MoreButton.h"
#include "shell/PartnerTableViewCell.h"
#include "shell/Route.h"
#include "shell/ScreenLayout.h"
#include "shell/ScreenRequest.h"
#include "shell/StatusBar.h"
#include "shell/routes/GroupPurchaseDetailRoute.h"
#include "shell/routes/HairManRoute.h"
#include "shell/routes/PartnerDetailsRoute.h"

using namespace platform;

namespace quorvi {

namespace {

constexpr int kFavouriteKinds[] = {FavouriteViewController::kDeals, FavouriteViewController::kMerchants,
                                   FavouriteViewController::kStylists};
// Grey level for the empty-list cell: 111/255, about 0.435.
constexpr double kFavouriteEmptyGrey = 111.0 / 255;
// Sent as producttype with every deal-list request; the deletion request uses its own type codes.
constexpr int kFavouriteDealType = 2;

// A missing id reads as "0". atoi also gives 0 for text without leading digits and stops at the
// first non-digit, so "42a" gives 42.
int favouritePartnerId(const PartnerInfo& partner) {
    return std::atoi(partner.partnerId.value_or("0").c_str());
}

// What the stylist page takes of a liked stylist.
std::shared_ptr<ReserveHairManListInfo> favouriteStylistRecord(const LikedHairManListInfo& liked) {
    auto stylist = std::make_shared<ReserveHairManListInfo>();
    stylist->hairManName = liked.hairManName;
    stylist->positionName = liked.positionName;
    stylist->detail = liked.detail;
    stylist->iconURLstr = liked.iconURLstr;
    stylist->likedNum = liked.likedNum;
    // The stylist page reads the merchant id from productId.
    stylist->productId = liked.partnerId;
    stylist->photoid = liked.photoid;
    // Starts as an empty JSON array, so a stylist with no photos gets [] rather than no value.
    stylist->hairStyleroductArray = Json::array();
    for (const auto& photo : liked.jobphotos) stylist->hairStyleroductArray.push_back(photo);
    return stylist;
}

}  // namespace

FavouriteViewController::~FavouriteViewController() = default;

void FavouriteViewController::bindings(LayoutBindings& b) {
    // Base bindings come first, then this screen's outlets and the two actions the layout wires by
    // selector name.
    BaseViewController::bindings(b);
    b.outlet("navBgView", &FavouriteViewController::navBgView)
        .outlet("menuBgView", &FavouriteViewController::menuBgView)
        .outlet("couponButton", &FavouriteViewController::couponButton)
        .outlet("shopButton", &FavouriteViewController::shopButton)
        .outlet("hairManButton", &FavouriteViewController::hairManButton)
        .outlet("slideImageView", &FavouriteViewController::slideImageView)
        .outlet("editButton", &FavouriteViewController::editButton)
        .outlet("containerView", &FavouriteViewController::containerView)
        .outlet("groupTableView", &FavouriteViewController::groupTableView)
        .outlet("shopTableView", &FavouriteViewController::shopTableView)
        .outlet("hairManTableView", &FavouriteViewController::hairManTableView)
        .action("selectChangeAction:", &FavouriteViewController::selectChangeAction)
        .action("editAction:", &FavouriteViewController::editAction);
}

// Lifecycle

void FavouriteViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), nullptr, false);
    BaseViewController::viewDidLoad();
    auto self = sharedAs<FavouriteViewController>();
    // The first page belongs to no tab.
    selectKind(kDeals);
    // Four pages wide: the blank first page plus the three tables the layout puts on pages 1 to 3.
    containerView->setContentSize(Size{kPageWidth * 4, 0});
    containerView->setDelegate(self);
    for (int kind : kFavouriteKinds) {
        auto& table = tableOf(kind);
        table->setTag(kind);
        table->setDataSource(self);
        table->setDelegate(self);
        // Hidden until doneLoadingData first runs for the table.
        table->setHidden(true);
        // Every list starts as not loaded. The deal request below is not a selection's load, so it
        // leaves the deal flag set.
        extra(kind).firstLoad = true;
    }
    // Jumps, without animation, to the deal page.
    containerView->setContentOffset(Point{kPageWidth * kDeals, 0}, false);
    loadProductWithPage(1, kFavouriteDealType);
}

const std::shared_ptr<TableView>& FavouriteViewController::tableOf(int kind) const {
    // Any kind other than merchants or stylists falls back to the deal table.
    return kind == kMerchants ? shopTableView : kind == kStylists ? hairManTableView : groupTableView;
}

std::shared_ptr<Button> FavouriteViewController::buttonOf(int kind) const {
    return kind == kMerchants ? shopButton : kind == kStylists ? hairManButton : couponButton;
}

// Compares identities, so a view that is none of the three tables gives 0, which the table
// callbacks treat as nothing to show.
int FavouriteViewController::kindOfTable(const ScrollView& view) const {
    for (int kind : kFavouriteKinds)
        if (&view == tableOf(kind).get()) return kind;
    return 0;
}

// User actions

void FavouriteViewController::selectChangeAction(Button& sender) {
    // Only the tab whose button sent the tap is selected; an unknown sender changes nothing.
    for (int kind : kFavouriteKinds)
        if (&sender == buttonOf(kind).get()) selectKind(kind);
}

void FavouriteViewController::selectKind(int kind) {
    TabbedLists::showChosen({.buttons = {couponButton, shopButton, hairManButton},
                             .marker = slideImageView,
                             .container = containerView},
                            buttonOf(kind), kind);
    // A tab's own flag, not its rows, says whether it is asked: see loadKind.
    tabs_.show(kind - 1);
    if (extra(kind).firstLoad) {
        // selectionLoad_ is true only around this call, and loadKind copies it when the request
        // goes out. As a result, only this request can clear firstLoad once it is accepted.
        selectionLoad_ = true;
        if (kind == kDeals) loadProductWithPage(1, kFavouriteDealType);
        if (kind == kMerchants) loadParternerWithPage(1);
        if (kind == kStylists) loadHairManWithPage(1);
        selectionLoad_ = false;
    }
    // Switching tabs ends editing on all three tables and resets the edit title, keeping the
    // shared editing flag in step with them.
    for (int each : kFavouriteKinds) tableOf(each)->setEditing(false, false);
    tableViewEditing_ = false;
    editButton->setTitle(std::string(kEditTitle));
}

void FavouriteViewController::editAction(Button& /*sender*/) { toggleEditing(true); }

void FavouriteViewController::toggleEditing(bool animated) {
    // One flag drives all three tables, so editing one tab puts every table in edit mode.
    tableViewEditing_ = !tableViewEditing_;
    editButton->setTitle(std::string(tableViewEditing_ ? kDoneTitle : kEditTitle));
    for (int kind : kFavouriteKinds) tableOf(kind)->setEditing(tableViewEditing_, animated);
}

void FavouriteViewController::loadMore(Button& sender) {
    const int kind = sender.tag();
    // The sender's tag is read as the kind; any other tag is ignored.
    if (!isKind(kind)) return;
    const auto nextPage = tabs_.nextPage(kind - 1);
    // No next page from tabs_ means nothing more is asked.
    if (!nextPage) return;
    const int32_t next = *nextPage;
    if (kind == kDeals) loadProductWithPage(next, kFavouriteDealType);
    if (kind == kMerchants) loadParternerWithPage(next);
    if (kind == kStylists) loadHairManWithPage(next);
}

void FavouriteViewController::scrollViewDidEndDecelerating(ScrollView& scrollView) {
    if (&scrollView != containerView.get()) return;
    // Adds 20 before dividing, so an offset that stops just short of a page edge still counts as
    // that page. With 320-wide pages, x = 625 gives (625 + 20) / 320 = 2, the merchant page. Page
    // 0, the blank one, selects the deals.
    const int page = static_cast<int>((scrollView.contentOffset().x + 20) / kPageWidth);
    if (page == 0 || page == 1) selectKind(kDeals);
    if (page == 2) selectKind(kMerchants);
    if (page == 3) selectKind(kStylists);
}

// Requests

void FavouriteViewController::loadProductWithPage(int32_t page, int productType) {
    // The page number goes out as text; the customer id comes from the login session.
    loadKind(kDeals, page, "GetFavoriteProduct",
             Json{{"customerid", LoginSession::customerIdText()},
                  {"producttype", std::to_string(productType)},
                  {"pagesize", kPageSize},
                  {"pageindex", std::to_string(page)}});
}

void FavouriteViewController::loadParternerWithPage(int32_t page) {
    loadKind(kMerchants, page, "GetFavoritePartner",
             Json{{"customerid", LoginSession::customerIdText()}, {"pageindex", std::to_string(page)}, {"pagesize", kPageSize}});
}

void FavouriteViewController::loadHairManWithPage(int32_t page) {
    loadKind(kStylists, page, "getlikepartnercustomer",
             Json{{"customerid", LoginSession::customerIdText()},
                  {"liketype", "1"},
                  {"pageindex", std::to_string(page)},
                  {"pagesize", kPageSize}});
}

void FavouriteViewController::loadKind(int kind, int32_t page, const std::string& action, const Json& parameters) {
    auto self = sharedAs<FavouriteViewController>();
    PageLoader::Style style;
    style.rule = AnswerRule::ResponseState;
    // Deals and merchants keep the default style; only the stylists' list shows its own toasts on
    // refusal and failure.
    if (kind == kStylists) {
        style.refusalToast = "加载失败";
        style.failureToast = "网络请求失败~";
    }
    // Only a selection's own load settles the tab's first selection, and only once accepted; the
    // opening load of the deals does not, so their first later selection asks page 1 again.
    const bool settlesFirstLoad = selectionLoad_;
    tabs_.load(
        self, kind - 1, action, parameters, page, style,
        [self, kind](const Json& answer, int32_t page) { return self->entriesOf(kind, answer, page); },
        [self, kind, settlesFirstLoad](const Json&, int32_t) {
            auto& extra = self->extra(kind);
            // answered records that this tab has had an accepted answer, which the refusal handler
            // checks.
            if (settlesFirstLoad) extra.firstLoad = false;
            extra.answered = true;
        },
        // A refusal changes nothing on screen: a tab never answered stays hidden.
        [self, kind] {
            auto& extra = self->extra(kind);
            // A tab answered before gets its table reshown and reloaded, and then the flag is
            // cleared, so a second refusal in a row does nothing.
            if (extra.answered) self->doneLoadingData(kind);
            extra.answered = false;
        },
        [self, kind](int32_t) { self->extra(kind).answered = true; });
}

std::vector<std::any> FavouriteViewController::entriesOf(int kind, const Json& answer, int32_t page) {
    std::vector<std::any> entries;
    // Stylists are not de-duplicated: every parsed row is kept, and an answer that does not parse
    // gives no rows.
    if (kind == kStylists) {
        for (const auto& stylist : LikedHairManListInfo::likeHairManArray(answer).value_or(
                 std::vector<std::shared_ptr<LikedHairManListInfo>>{}))
            entries.emplace_back(stylist);
        return entries;
    }
    auto& seen = extra(kind).seen;
    // Page 1 or lower starts the seen ids afresh, so a reload from the top does not drop rows as
    // already shown.
    if (page <= 1) seen.clear();
    std::vector<std::any> records;
    if (kind == kDeals) {
        for (const auto& deal : GroupPurchaseInfo::groupPurchaseListWithDic(answer).value_or(
                 std::vector<std::shared_ptr<GroupPurchaseInfo>>{}))
            records.emplace_back(deal);
    } else {
        for (const auto& partner : PartnerInfo::partnerListWithDic(answer).value_or(
                 std::vector<std::shared_ptr<PartnerInfo>>{}))
            records.emplace_back(partner);
    }
    // Drops any row whose id was seen on an earlier page or earlier in this one. For example, if
    // page 1 holds ids 5 and 7 and page 2 answers 7 and 9, only 9 is added. Merchants without an
    // id all read as 0, so only the first of them is kept.
    for (auto& record : records)
        if (seen.insert(idOf(kind, record)).second) entries.push_back(std::move(record));
    return entries;
}

// Reads the id where the kind's row type stores it; a row of another type, or an unknown kind,
// gives 0.
int FavouriteViewController::idOf(int kind, const std::any& row) {
    if (kind == kDeals)
        if (const auto* deal = std::any_cast<std::shared_ptr<GroupPurchaseInfo>>(&row)) return (*deal)->productId;
    if (kind == kMerchants)
        if (const auto* partner = std::any_cast<std::shared_ptr<PartnerInfo>>(&row))
            return favouritePartnerId(**partner);
    if (kind == kStylists)
        if (const auto* stylist = std::any_cast<std::shared_ptr<LikedHairManListInfo>>(&row))
            return (*stylist)->partnerId;
    return 0;
}

void FavouriteViewController::doneLoadingData(int kind) {
    if (!isKind(kind)) return;
    auto& table = tableOf(kind);
    // A tab's table stays hidden until this first runs for it.
    table->setHidden(false);
    // Stops the more button's spinner when the tab has one.
    if (tab(kind).moreButton) tab(kind).moreButton->hideIndicator();
    table->reloadData();
}

void FavouriteViewController::deleteFavouriteWithType(int kind, int row) {
    // Ignores the empty-list and more rows, whose index is at or past the row count.
    if (!isKind(kind) || row < 0 || static_cast<size_t>(row) >= rowCount(kind)) return;
    // Copied, so the record outlives any change to the list while the request runs.
    const std::any record = (*tab(kind).rows)[static_cast<size_t>(row)];
    const std::string id = std::to_string(idOf(kind, record));
    // A stylist is taken back through the like request with its photo id. Deals and merchants go
    // through ManageFavorites instead, with type "2" for deals and "1" for merchants.
    if (kind == kStylists) {
        const auto& stylist = *std::any_cast<std::shared_ptr<LikedHairManListInfo>>(&record);
        sendDeletion(kind, record, HairManLikeRequest::kAction,
                     HairManLikeRequest::likeParameters(id, stylist->photoid.value_or(""),
                                                        HairManLikeRequest::Like::TakeBack));
        return;
    }
    sendDeletion(kind, record, "ManageFavorites",
                 Json{{"customerid", LoginSession::customerIdText()},
                      {"id", id},
                      {"type", kind == kDeals ? "2" : "1"},
                      {"optype", "0"}});
}

void FavouriteViewController::sendDeletion(int kind, const std::any& record, const std::string& action,
                                           const Json& parameters) {
    auto self = sharedAs<FavouriteViewController>();
    // Stylist answers are judged by AcceptedAnswer and the others by ResponseState. No automatic
    // notice appears, so the refusal alert is the only message.
    ScreenRequest::send(
        *this, action, parameters,
        {.overlayText = kind == kStylists ? "加载中..." : "删除中...",
         .rule = kind == kStylists ? AnswerRule::AcceptedAnswer : AnswerRule::ResponseState,
         .refusal = ScreenRequest::RefusalNotice::None,
         .failure = ScreenRequest::FailureNotice::None},
        [self, kind, record](const Json&) { self->removeRecord(kind, record); },
        [self](const Json& answer) {
            // Shows the answer's notice text, or an empty message when the answer is not a JSON
            // object.
            self->showAlertWithTitle(kRefusalTitle, answer.is_object() ? readText(answer, "notice").value_or("") : "");
        });
}

void FavouriteViewController::removeRecord(int kind, const std::any& record) {
    // There is nothing to remove when the list never loaded.
    if (!tab(kind).rows) return;
    auto& rows = *tab(kind).rows;
    const int id = idOf(kind, record);
    // Found by what it is, wherever the list has moved it since the deletion was sent.
    auto found = std::find_if(rows.begin(), rows.end(), [&](const std::any& row) { return idOf(kind, row) == id; });
    if (found == rows.end()) return;
    // Only the first row with that id is removed.
    rows.erase(found);
    tableOf(kind)->reloadData();
}

void FavouriteViewController::open(int kind, int row) {
    auto navigation = navigationController();
    // Without a navigation controller, a tap does nothing.
    if (!navigation) return;
    // The caller has already checked that row is a record row.
    const std::any& record = (*tab(kind).rows)[static_cast<size_t>(row)];
    if (kind == kDeals) {
        navigation->pushViewController(Route<GroupPurchaseDetailRoute>::make({.productId = idOf(kind, record)}), true);
    } else if (kind == kMerchants) {
        navigation->pushViewController(
            Route<PartnerDetailsRoute>::make({.partnerId = idOf(kind, record),
                                              .partnerInfo = *std::any_cast<std::shared_ptr<PartnerInfo>>(&record)}),
            true);
    } else {
        const auto& liked = *std::any_cast<std::shared_ptr<LikedHairManListInfo>>(&record);
        // The stylist page gets both a record built from the liked entry and the liked entry
        // itself, marked as opened from the favourites.
        navigation->pushViewController(Route<HairManRoute>::make({.info = favouriteStylistRecord(*liked),
                                                                  .infoLiked = liked,
                                                                  .fromViewController = kFromFavourites}),
                                       true);
    }
}

// Table answers

int FavouriteViewController::numberOfRowsInSection(TableView& tableView, int /*section*/) {
    const int kind = kindOfTable(tableView);
    if (!kind) return 0;
    const auto& state = tab(kind);
    // An empty list still has one row, the empty-list cell, even when more pages exist. Otherwise
    // a more row follows the records when hasMore is set, so 10 records give 11 rows.
    if (rowCount(kind) == 0) return 1;
    return static_cast<int>(rowCount(kind)) + (state.hasMore ? 1 : 0);
}

std::optional<double> FavouriteViewController::heightForRowAtIndexPath(TableView& tableView,
                                                                       const IndexPath& indexPath) {
    const int kind = kindOfTable(tableView);
    if (!kind) return std::nullopt;
    // The row just past the records gets the more-row height. With no records that is row 0, so
    // the empty cell is that tall too.
    return indexPath.row == static_cast<int>(rowCount(kind)) ? kMoreRowHeight : kRecordRowHeight;
}

std::shared_ptr<TableViewCell> FavouriteViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                              const IndexPath& indexPath) {
    const int kind = kindOfTable(tableView);
    if (!kind) return nullptr;
    if (rowCount(kind) == 0) return EmptyListCell::cell(tableView, kEmptyCellIdentifier, kFavouriteEmptyGrey);
    if (indexPath.row >= static_cast<int>(rowCount(kind))) return moreCell(tableView, kind);
    return recordCell(tableView, kind, indexPath.row);
}

std::shared_ptr<TableViewCell> FavouriteViewController::moreCell(TableView& tableView, int kind) {
    // Weak, so the button's handler, kept by a table the controller owns, does not keep the
    // controller alive.
    std::weak_ptr<FavouriteViewController> weakSelf = sharedAs<FavouriteViewController>();
    return tabs_.moreCell(tableView, kind - 1, kind, kMoreCellIdentifier, [weakSelf](Button& sender) {
        if (auto self = weakSelf.lock()) self->loadMore(sender);
    });
}

std::shared_ptr<TableViewCell> FavouriteViewController::recordCell(TableView& tableView, int kind, int row) {
    const std::any& record = (*tab(kind).rows)[static_cast<size_t>(row)];
    auto selectedBackground = [] {
        auto view = std::make_shared<View>(Rect{0, 0, 320, kRecordRowHeight});
        view->setBackgroundColor(Color::rgb255(235, 226, 211));
        return view;
    };
    if (kind == kDeals) {
        auto cell = std::dynamic_pointer_cast<GroupPurchaseTableViewCell>(
            tableView.dequeueReusableCellWithIdentifier(GroupPurchaseTableViewCell::kIdentifier));
        if (!cell) {
            cell = LayoutResource::loadFirst<GroupPurchaseTableViewCell>(GroupPurchaseTableViewCell::kIdentifier);
            // Deal and merchant rows give null when their layout fails to load, while the stylist
            // row below falls back to a plain cell.
            if (!cell) return nullptr;
            // Only freshly loaded cells get the highlight view; a reused cell keeps the one it
            // already has.
            cell->setSelectedBackgroundView(selectedBackground());
        }
        cell->configCell(*std::any_cast<std::shared_ptr<GroupPurchaseInfo>>(&record));
        return cell;
    }
    if (kind == kMerchants) {
        auto cell = std::dynamic_pointer_cast<PartnerTableViewCell>(
            tableView.dequeueReusableCellWithIdentifier(PartnerTableViewCell::kIdentifier));
        if (!cell) {
            cell = LayoutResource::loadFirst<PartnerTableViewCell>(PartnerTableViewCell::kIdentifier);
            if (!cell) return nullptr;
            cell->setSelectedBackgroundView(selectedBackground());
        }
        cell->configCell(*std::any_cast<std::shared_ptr<PartnerInfo>>(&record));
        // Hidden each time the cell is filled, whether it is new or reused.
        if (cell->averageLabel) cell->averageLabel->setHidden(true);
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<HairManListCell>(
        tableView.dequeueReusableCellWithIdentifier(HairManListCell::kIdentifier));
    if (!cell) {
        cell = LayoutResource::loadFirst<HairManListCell>(HairManListCell::kIdentifier);
        if (!cell) cell = std::make_shared<HairManListCell>();
        // Stylist rows show no selection highlight; only new cells need the setting, since reused
        // ones keep it.
        cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    }
    // A liked stylist's row carries no like mark to tap.
    cell->setLikedHairManInfo(*std::any_cast<std::shared_ptr<LikedHairManListInfo>>(&record));
    return cell;
}

void FavouriteViewController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
    // Deselects first, even for rows that then do nothing: the empty and more rows sit at or past
    // the record count.
    tableView.deselectRowAtIndexPath(indexPath, true);
    const int kind = kindOfTable(tableView);
    if (!kind || indexPath.row < 0 || indexPath.row >= static_cast<int>(rowCount(kind))) return;
    open(kind, indexPath.row);
}

bool FavouriteViewController::canEditRowAtIndexPath(TableView& /*tableView*/, const IndexPath& /*indexPath*/) {
    // Every row offers deletion, including the empty and more rows; deleteFavouriteWithType
    // ignores those.
    return true;
}

std::optional<std::string> FavouriteViewController::titleForDeleteConfirmationButtonForRowAtIndexPath(
    TableView& /*tableView*/, const IndexPath& /*indexPath*/) {
    return std::string(kDeleteTitle);
}

void FavouriteViewController::commitEditingStyle(TableView& tableView, TableViewCellEditingStyle /*style*/,
                                                 const IndexPath& indexPath) {
    const int kind = kindOfTable(tableView);
    if (!kind) return;
    // The row leaves the list only when the server accepts, in removeRecord; until then it stays
    // on screen.
    deleteFavouriteWithType(kind, indexPath.row);
    // Toggles the shared editing state of all three tables and the edit button's title.
    toggleEditing(true);
    // Reshows and reloads the table at once, before the deletion's answer arrives.
    doneLoadingData(kind);
}

// The navigation bar (back, title, edit), the three tab buttons with the marker, and the paged
// area whose first page is empty and whose next three hold the deal, merchant and stylist tables.
PLATFORM_LAYOUT(FavouriteViewController, "FavouriteViewController", b) {
    auto root = b.top(ScreenLayout::screenView());
    std::shared_ptr<Button> back;
    auto bar = ScreenLayout::navigationBar("我的收藏", &back);
    b.outlet("navBgView", bar);
    b.action(back, "backAction:");
    // Sits at the right end of the 320-wide bar: 260 + 60 = 320.
    auto edit = std::make_shared<Button>(Rect{260, 0, 60, 44});
    edit->setTitle(std::string(FavouriteViewController::kEditTitle));
    bar->addSubview(edit);
    b.outlet("editButton", edit);
    b.action(edit, "editAction:");

    auto menu = std::make_shared<View>(Rect{0, 44, 320, 40});
    menu->setBackgroundColor(Color::rgba(1, 1, 1));
    struct FavouriteTabButton {
        const char* title;
        const char* outlet;
    };
    const FavouriteTabButton buttons[] = {{"团购", "couponButton"}, {"商户", "shopButton"}, {"发型师", "hairManButton"}};
    for (int i = 0; i < 3; ++i) {
        // Buttons are 106 wide at x 1, 107 and 213; the disabled state shows the title in orange.
        auto button = std::make_shared<Button>(Rect{i * 106.0 + 1, 0, 106, 37});
        button->setTitle(std::string(buttons[i].title));
        button->setTitleColor(Color::rgb255(127, 127, 127));
        button->setTitleColor(Color::rgb255(253, 98, 42), ControlState::Disabled);
        menu->addSubview(button);
        b.outlet(buttons[i].outlet, button);
        b.action(button, "selectChangeAction:");
    }
    // 80 wide at x 14, centred under the first button: 1 + (106 - 80) / 2 = 14.
    auto marker = std::make_shared<ImageView>(Rect{14, 37, 80, 3});
    marker->setBackgroundColor(Color::rgb255(253, 98, 42));
    menu->addSubview(marker);
    b.outlet("menuBgView", menu);
    b.outlet("slideImageView", marker);

    // Starts at y 84, below the 44-high bar and the 40-high tab strip.
    auto container = std::make_shared<ScrollView>(Rect{0, 84, 320, 484});
    container->setPagingEnabled(true);
    container->setShowsHorizontalScrollIndicator(false);
    const char* tables[] = {"groupTableView", "shopTableView", "hairManTableView"};
    for (int i = 0; i < 3; ++i) {
        // Tables at x 320, 640 and 960 leave page 0 blank; viewDidLoad sets their tags 1 to 3
        // again, to their kinds.
        auto table = std::make_shared<TableView>(Rect{(i + 1) * 320.0, 0, 320, 484});
        table->setTag(i + 1);
        container->addSubview(table);
        b.outlet(tables[i], table);
    }
    b.outlet("containerView", container);

    root->addSubview(bar);
    root->addSubview(menu);
    root->addSubview(container);
}

}  // namespace quorvi
