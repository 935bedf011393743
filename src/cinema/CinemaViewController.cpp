/*
 * Runs the cinema page. It loads the cinema's detail and its films with showtimes, and acts as
 * data source and delegate of all four stacked tables, telling them apart by comparing addresses
 * with its outlets. Detail answers fill the header and group-ticket tables. Film answers fill a
 * poster strip in the movie row, and the chosen film sets today's and tomorrow's showtime lists,
 * with todayFlag and tomorrowFlag choosing which one the showtime table shows. Each size change
 * restacks the tables and recomputes the scroll content height from groupHeight and onlineHeigth.
 */
#include "cinema/CinemaViewController.h"

#include <cmath>
#include <cstdio>

#include "cinema/CinemaFilmStrip.h"
#include "cinema/CinemaGroupTableViewCell.h"
#include "cinema/CinemaHeaderTableViewCell.h"
#include "cinema/CinemaLayout.h"
#include "cinema/CinemaLoad.h"
#include "cinema/CinemaRowLayout.h"
#include "cinema/CinemaRows.h"
#include "cinema/CinemaTicketsTableViewCell.h"
#include "cinema/MovieDetailViewController.h"
#include "cinema/OnLineOrderViewController.h"
#include "cinema/SelectGroupTableViewCell.h"
#include "cinema/SelectImageViewButton.h"
#include "model/FilmProduct.h"
#include "model/MoviePlaysListInfo.h"
#include "model/MoviesPartnerList.h"
#include "model/PartnerDetail.h"
#include "model/PlayInfo.h"
#include "model/PosterInfoList.h"
#include "model/RecordReader.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "service/LocalCalendar.h"
#include "service/LoginSession.h"
#include "shell/AWActionSheet.h"
#include "shell/AWActionSheetCell.h"
#include "shell/AppDelegate.h"
#include "shell/LoginPrompt.h"
#include "shell/StatusBar.h"
#include "shell/routes/GroupPurchaseDetailRoute.h"
#include "shell/routes/HomeSearchRoute.h"
#include "shell/routes/PartnerDetailsRoute.h"
#include "shell/routes/ProductMapRoute.h"
#include "shell/routes/ShareRoute.h"

using namespace platform;

namespace quorvi {

void CinemaViewController::bindings(LayoutBindings& b) {
    // Base outlets are bound first. The names below match those that CinemaLayout::screen
    // publishes.
    BaseViewController::bindings(b);
    using C = CinemaViewController;
    b.outlet("navBgView", &C::navBgView)
        .outlet("cinemaScrollView", &C::cinemaScrollView)
        .outlet("tableView", &C::tableView)
        .outlet("groupTableView", &C::groupTableView)
        .outlet("selectTableView", &C::selectTableView)
        .outlet("onlineTableView", &C::onlineTableView)
        .action("mapButtonAction:", &C::mapButtonAction)
        .action("searchAction:", &C::searchAction)
        .action("share:", &C::share);
}

int CinemaViewController::snappedIndex(double offset, int movies) {
    // With 4 films, an offset past the last poster is clamped to index 3, and a small negative
    // offset truncates to 0. With no films the clamp gives −1, which the final check turns into 0.
    int index = static_cast<int>(std::trunc(offset / kPosterWidth));
    if (index < 0) index = 0;
    if (index >= movies - 1) index = movies - 1;
    return index < 0 ? 0 : index;
}

std::string CinemaViewController::dayTitle(const char* day, double date) {
    const LocalCalendar::Fields fields = LocalCalendar::fields(date);
    // Builds the day word, then the local month and day as plain numbers, each followed by "月" or
    // "日".
    return std::string(day) + std::to_string(fields.month) + "月" + std::to_string(fields.day) + "日";
}

void CinemaViewController::viewDidLoad() {
    fitBarBelowStatusBar(navBgView.get());
    fitBelowStatusBar(nullptr, tableView.get(), true);
    BaseViewController::viewDidLoad();
    auto self = sharedAs<CinemaViewController>();
    // Tables absent from the layout are skipped and get no data source.
    for (auto* table : {&tableView, &groupTableView, &selectTableView, &onlineTableView}) {
        if (!*table) continue;
        (*table)->setDataSource(std::static_pointer_cast<TableViewDataSource>(self));
        (*table)->setDelegate(std::static_pointer_cast<TableViewDelegate>(self));
    }
    // Both loads start here. getMoviePlays shows the loading overlay, and the first answer to
    // arrive from either request hides it.
    showAll = false;
    getMoviePlays();
    loadPartnerDetailData(partnerInfo ? partnerInfo->partnerid.value_or("") : "");
}

// ---- the bar

void CinemaViewController::mapButtonAction(Button&) {
    auto map = Route<ProductMapRoute>::make({.productType = 2});
    if (!map) return;
    if (auto navigation = navigationController()) navigation->pushViewController(map, true);
}

void CinemaViewController::searchAction(Button&) {
    auto search = Route<HomeSearchRoute>::make({});
    if (!search) return;
    if (auto navigation = navigationController()) navigation->pushViewController(search, true);
}

void CinemaViewController::share(Button&) {
    shareAction();
}

void CinemaViewController::shareAction() {
    QLOG("share");
    // Sharing needs a login; without one, no sheet is shown.
    if (!LoginPrompt::loggedInOrPresent()) return;
    auto sheet = std::make_shared<AWActionSheet>(sharedAs<CinemaViewController>(), 4);
    sheet->showInView(view());
}

void CinemaViewController::DidTapOnItemAtIndex(int index) {
    const std::string icon = partnerInfo ? partnerInfo->iconurl.value_or("") : "";
    // Every item shares the icon URL as content. Items 2 and up also use it as the image; items
    // below 2 get an empty image URL.
    auto composer = Route<ShareRoute>::make({.sheetItem = index,
                                             .flag = 0,
                                             .shareName = partnerInfo ? partnerInfo->partnername.value_or("") : "",
                                             .contentUrl = icon,
                                             .imageUrl = index >= 2 ? icon : ""});
    if (!composer) return;
    if (auto navigation = navigationController()) navigation->pushViewController(composer, true);
}

// ---- the cinema's detail

void CinemaViewController::loadPartnerDetailData(const std::string& partnerId) {
    auto self = sharedAs<CinemaViewController>();
    CinemaLoad::loadPartnerDetail(*this, partnerId, [self](const Json& answer) {
        // The header row reloads first so it picks up the new address. layoutGroupTable then
        // resizes the group table before it reloads, so the new rows fit.
        self->partnerDetail = PartnerDetail::partnerDetailWithDic(answer);
        if (self->tableView) self->tableView->reloadData();
        // An answer without a product list leaves productArray empty, so the group table is just
        // its 20-point header.
        self->productArray = FilmProduct::filmProductListWithDic(answer).value_or(decltype(self->productArray){});
        self->layoutGroupTable();
        if (self->groupTableView) self->groupTableView->reloadData();
    });
}

void CinemaViewController::layoutGroupTable() {
    const double products = static_cast<double>(productArray.size());
    // Collapsed with 5 products, the height is 2 × 80 + 44 + 20 = 224. Otherwise it is 80 per
    // product plus 20, so 2 products give 180 and none give 20.
    const double height = !showAll && productArray.size() > 2
                              ? 2 * CinemaLayout::kGroupRow + CinemaLayout::kExpandRow + CinemaLayout::kGroupHeader
                              : CinemaLayout::kGroupRow * products + CinemaLayout::kGroupHeader;
    // Without a group table, groupHeight keeps its old value and nothing is restacked.
    if (!groupTableView) return;
    CinemaLayout::setHeight(*groupTableView, height);
    groupHeight = height;
    // The content height adds the group table, the fixed 370 and the showtime height last
    // computed.
    if (cinemaScrollView) cinemaScrollView->setContentSize(Size{0, groupHeight + CinemaLayout::kFixedContent + onlineHeigth});
    // The movie row follows the group table's new bottom, and the showtime table follows the movie
    // row, so these two steps must stay in this order.
    if (selectTableView) CinemaLayout::setTop(*selectTableView, groupTableView->frame().origin.y + height);
    if (selectTableView && onlineTableView)
        CinemaLayout::setTop(*onlineTableView, selectTableView->frame().origin.y + selectTableView->frame().size.height);
}

bool CinemaViewController::isExpandRow(int row) const {
    // Only the third row (index 2) of a collapsed list of more than two products is the expand
    // row.
    return !showAll && productArray.size() > 2 && row == 2;
}

// ---- films and showtimes

void CinemaViewController::getMoviePlays() {
    showLoadingViewWithMessage(std::string("加载中..."));
    params = CinemaLoad::moviePlaysParameters(partnerInfo ? partnerInfo->partnerid.value_or("") : "");
    auto self = sharedAs<CinemaViewController>();
    CinemaLoad::loadMoviePlays(*this, params, [self](const Json& answer) {
        // An unreadable answer empties the film list, which gives the movie row table zero rows.
        self->posterArray = MoviePlaysListInfo::moviePlaysListWithDic(answer).value_or(decltype(self->posterArray){});
        if (self->selectTableView) self->selectTableView->reloadData();
        // Each load starts on today; showSelectInfo reads this flag.
        self->todayFlag = true;
        if (!self->posterArray.empty()) self->showFirstInfo();
    });
}

void CinemaViewController::showFirstInfo() {
    // The strip returns to its first poster and keeps its vertical offset.
    if (auto cell = movieCell_.lock(); cell && cell->scrollView)
        cell->scrollView->setContentOffset(Point{0, cell->scrollView->contentOffset().y}, false);
    showSelectInfo(0);
}

void CinemaViewController::showDetalInfo(SelectImageViewButton& poster) {
    if (auto cell = movieCell_.lock(); cell && cell->scrollView)
        cell->scrollView->setContentOffset(Point{kPosterPitch * poster.index, cell->scrollView->contentOffset().y},
                                           false);
    showSelectInfo(poster.index);
}

void CinemaViewController::showSelectInfo(int index) {
    // An out-of-range index changes nothing; with no films, every index is out of range.
    if (index < 0 || index >= static_cast<int>(posterArray.size())) return;
    const auto& movie = posterArray[static_cast<size_t>(index)];
    // The strip cell is updated only while it still exists; the screen's fields below are set
    // either way.
    if (auto cell = movieCell_.lock()) {
        cell->info = movie;
        cell->configCell(movie);
    }
    movienum = movie->movienum;
    moviename = movie->moviename;
    todayArray = movie->today;
    // showTodayInfo clears tomorrowFlag, so at most one of these branches runs per call. The extra
    // 20 for the content height is 390 − 370.
    if (todayFlag) {
        showTodayInfo();
        sizeShowtimes(todayArray.size(), 20, 390 - CinemaLayout::kFixedContent);
    }
    tomorrowArray = movie->tomorrow;
    if (tomorrowFlag) {
        showTomorrowInfo();
        sizeShowtimes(tomorrowArray.size(), 20, 390 - CinemaLayout::kFixedContent);
    }
}

// The showtime table 80 points a row plus `tableExtra`, the content 50 a row plus `contentExtra`.
void CinemaViewController::sizeShowtimes(size_t count, double tableExtra, double contentExtra) {
    // Example: three showtimes with both extras at 20 give the table 80 × 3 + 20 = 260 and
    // onlineHeigth 50 × 3 + 20 = 170, so the content height is groupHeight + 370 + 20 + 170.
    const double n = static_cast<double>(count);
    if (onlineTableView) CinemaLayout::setHeight(*onlineTableView, 80 * n + tableExtra);
    onlineHeigth = CinemaLayout::kShowtimeRow * n + tableExtra;
    if (cinemaScrollView)
        cinemaScrollView->setContentSize(Size{0, groupHeight + CinemaLayout::kFixedContent + contentExtra + onlineHeigth});
}

void CinemaViewController::showTodayInfo() {
    todayFlag = true;
    tomorrowFlag = false;
    auto cell = movieCell_.lock();
    if (cell) {
        cell->tommorButton->setSelected(false);
        cell->todayButton->setSelected(true);
    }
    // The lists are reread from the film the strip cell holds, so a day-button tap uses the
    // strip's current film. Without the cell, the stored lists stay.
    const std::shared_ptr<MoviePlaysListInfo> movie = cell ? cell->info : nullptr;
    if (movie) todayArray = movie->today;
    sizeShowtimes(todayArray.size(), 0, 0);
    if (movie) tomorrowArray = movie->tomorrow;
    // The notice text depends on whether the day has any showtimes.
    if (cell) cell->noticeLabel->setText(todayArray.empty() ? kNoShowtimes : kClosingNotice);
    if (onlineTableView) onlineTableView->reloadData();
}

void CinemaViewController::showTomorrowInfo() {
    todayFlag = false;
    tomorrowFlag = true;
    auto cell = movieCell_.lock();
    if (cell) {
        cell->tommorButton->setSelected(true);
        cell->todayButton->setSelected(false);
    }
    // Unlike showTodayInfo, this does not reread the film, so it shows the tomorrowArray stored
    // last.
    sizeShowtimes(tomorrowArray.size(), 0, 0);
    if (cell) cell->noticeLabel->setText(tomorrowArray.empty() ? kNoShowtimes : kClosingNotice);
    if (onlineTableView) onlineTableView->reloadData();
}

const std::vector<std::shared_ptr<PlayInfo>>* CinemaViewController::activeDay() const {
    if (todayFlag) return &todayArray;
    if (tomorrowFlag) return &tomorrowArray;
    // With neither flag set there is no list, and the showtime table has no rows.
    return nullptr;
}

void CinemaViewController::didShowOnlineAction(CinemaTicketsTableViewCell& cell) {
    // The row comes from the path that showtimeRow stored in the cell, and a missing button counts
    // as closed.
    chooseShowtime(cell.path.row, cell.selectButton && cell.selectButton->isEnabled());
}

void CinemaViewController::chooseShowtime(int row, bool selectable) {
    // Any state other than today reads tomorrow's list.
    const auto& day = todayFlag ? todayArray : tomorrowArray;
    if (row < 0 || row >= static_cast<int>(day.size())) return;
    const std::shared_ptr<PlayInfo>& play = day[static_cast<size_t>(row)];
    // A customer id of 0 sends the user to the login, even for a closed showtime, because this
    // check runs before the selectable one.
    if (LoginSession::customerId() == 0) {
        if (auto app = AppDelegate::shared()) app->showLogin();
        return;
    }
    if (!selectable) return;
    auto seats = std::make_shared<OnLineOrderViewController>();
    // The seat screen gets the play's id, its price and the whole play record.
    seats->playId = play->playid;
    seats->price = play->price;
    seats->info = play;
    if (auto navigation = navigationController()) navigation->pushViewController(seats, true);
}

void CinemaViewController::snapStrip(ScrollView& strip) {
    const int index = snappedIndex(strip.contentOffset().x, static_cast<int>(posterArray.size()));
    // The strip is set to the snapped poster without animation, and then that film's showtimes are
    // shown.
    strip.setContentOffset(Point{kPosterPitch * index, strip.contentOffset().y}, false);
    showSelectInfo(index);
}

void CinemaViewController::scrollViewDidEndDragging(ScrollView& scrollView, bool) {
    // The tag tells the poster strip apart from the page's scroll view, so only the strip snaps,
    // both here and when deceleration ends.
    if (scrollView.tag() == kStripTag) snapStrip(scrollView);
}

void CinemaViewController::scrollViewDidEndDecelerating(ScrollView& scrollView) {
    if (scrollView.tag() == kStripTag) snapStrip(scrollView);
}

// ---- the four tables

int CinemaViewController::numberOfSectionsInTableView(TableView& table) {
    const bool ours = &table == tableView.get() || &table == groupTableView.get() || &table == selectTableView.get() ||
                      &table == onlineTableView.get();
    // Tables that do not belong to this screen get no sections.
    return ours ? 1 : 0;
}

int CinemaViewController::numberOfRowsInSection(TableView& table, int) {
    if (&table == tableView.get()) return 1;
    if (&table == groupTableView.get()) {
        if (showAll) return static_cast<int>(productArray.size());
        // Collapsed, a list of more than two products shows two of them plus the expand row, so 5
        // products give 3 rows.
        return productArray.size() > 2 ? 3 : static_cast<int>(productArray.size());
    }
    // A single row holds the whole poster strip.
    if (&table == selectTableView.get()) return posterArray.empty() ? 0 : 1;
    if (&table == onlineTableView.get()) {
        const auto* day = activeDay();
        return day ? static_cast<int>(day->size()) : 0;
    }
    return 0;
}

std::optional<double> CinemaViewController::heightForRowAtIndexPath(TableView& table, const IndexPath& path) {
    if (&table == tableView.get()) return CinemaLayout::kHeaderRow;
    if (&table == groupTableView.get()) return isExpandRow(path.row) ? CinemaLayout::kExpandRow : CinemaLayout::kGroupRow;
    if (&table == selectTableView.get()) return CinemaLayout::kMovieRow;
    if (&table == onlineTableView.get()) return CinemaLayout::kShowtimeRow;
    return std::nullopt;
}

std::shared_ptr<TableViewCell> CinemaViewController::cellForRowAtIndexPath(TableView& table, const IndexPath& path) {
    if (&table == tableView.get()) return CinemaRows::headerRow(table, partnerInfo, partnerDetail);
    if (&table == groupTableView.get()) {
        const bool inRange = path.row >= 0 && path.row < static_cast<int>(productArray.size());
        return CinemaRows::groupRow(table, isExpandRow(path.row),
                                    inRange ? productArray[static_cast<size_t>(path.row)] : nullptr);
    }
    if (&table == selectTableView.get()) {
        auto cell = CinemaRowLayout::reusedCell<SelectGroupTableViewCell>(table, SelectGroupTableViewCell::kIdentifier);
        // The cell is kept weakly, so the strip and day methods can reach it without owning it;
        // each rebuild of the movie row replaces it.
        movieCell_ = cell;
        CinemaFilmStrip::fill(*this, *cell);
        return cell;
    }
    const auto* day = activeDay();
    const bool inDay = day && path.row >= 0 && path.row < static_cast<int>(day->size());
    // Any other table gets showtime rows, with no play when the row falls outside the active day.
    // The screen becomes each row's delegate, which the cell holds weakly.
    return CinemaRows::showtimeRow(
        table, inDay ? (*day)[static_cast<size_t>(path.row)] : nullptr, path,
        std::static_pointer_cast<CinemaTicketsTableViewCellDelegate>(sharedAs<CinemaViewController>()));
}

void CinemaViewController::didSelectRowAtIndexPath(TableView& table, const IndexPath& path) {
    auto navigation = navigationController();
    if (&table == tableView.get()) {
        auto partner = Route<PartnerDetailsRoute>::make(
            {.partnerId = partnerInfo ? intValueOfText(partnerInfo->partnerid.value_or("")) : 0});
        if (navigation && partner) navigation->pushViewController(partner, true);
    } else if (&table == groupTableView.get()) {
        // Tapping the expand row shows every product: the group table is resized and restacked
        // before it reloads with all rows.
        if (isExpandRow(path.row)) {
            showAll = true;
            layoutGroupTable();
            groupTableView->reloadData();
            return;
        }
        if (path.row >= static_cast<int>(productArray.size())) return;
        auto deal = Route<GroupPurchaseDetailRoute>::make(
            {.productId = intValueOfText(productArray[static_cast<size_t>(path.row)]->productid.value_or(""))});
        if (navigation && deal) navigation->pushViewController(deal, true);
    } else if (&table == selectTableView.get()) {
        // The movie detail gets only the number and name of the film that showSelectInfo chose
        // last.
        auto poster = std::make_shared<PosterInfoList>();
        poster->movienum = movienum;
        poster->moviesname = moviename;
        auto detail = std::make_shared<MovieDetailViewController>();
        detail->info = poster;
        if (navigation) navigation->pushViewController(detail, true);
    } else if (&table == onlineTableView.get()) {
        auto cell = std::dynamic_pointer_cast<CinemaTicketsTableViewCell>(table.cellForRowAtIndexPath(path));
        // A row that is off screen, or that has no button, counts as selectable; otherwise the
        // button's enabled state decides.
        chooseShowtime(path.row, !cell || !cell->selectButton || cell->selectButton->isEnabled());
    }
}

std::shared_ptr<View> CinemaViewController::viewForHeaderInSection(TableView& table, int) {
    return &table == groupTableView.get() ? CinemaRows::groupHeader() : nullptr;
}

std::optional<double> CinemaViewController::heightForHeaderInSection(TableView& table, int) {
    // Other tables get a header height of 0.
    return &table == groupTableView.get() ? CinemaLayout::kGroupHeader : 0;
}

// The bar (back, title, map, search, share) over a scroll view stacking the four tables.
PLATFORM_LAYOUT(CinemaViewController, "CinemaViewController", b) {
    // The whole view tree comes from CinemaLayout.
    CinemaLayout::screen(b);
}

}  // namespace quorvi
