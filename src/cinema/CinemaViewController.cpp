#include "cinema/CinemaViewController.h"

#include <cmath>
#include <cstdio>

#include "aroundme/ProductMapViewController.h"
#include "cinema/CinemaGroupTableViewCell.h"
#include "cinema/CinemaHeaderTableViewCell.h"
#include "cinema/CinemaRowLayout.h"
#include "cinema/CinemaTicketsTableViewCell.h"
#include "cinema/MovieDetailViewController.h"
#include "cinema/OnLineOrderViewController.h"
#include "cinema/SelectGroupTableViewCell.h"
#include "cinema/SelectImageViewButton.h"
#include "deals/GroupPurchaseDetailViewController.h"
#include "home/HomeSearchViewController.h"
#include "merchants/PartnerDetailsViewController.h"
#include "model/FilmProduct.h"
#include "model/LoginInfo.h"
#include "model/MoviePlaysListInfo.h"
#include "model/MoviesPartnerList.h"
#include "model/PartnerDetail.h"
#include "model/PlayInfo.h"
#include "model/PosterInfoList.h"
#include "model/RecordReader.h"
#include "more/ShareViewController.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "service/CoordinateText.h"
#include "service/LocalCalendar.h"
#include "service/TTLocationService.h"
#include "service/WallClock.h"
#include "shell/AWActionSheet.h"
#include "shell/AWActionSheetCell.h"
#include "shell/AppDelegate.h"
#include "shell/LoginPrompt.h"
#include "shell/ScreenRequest.h"
#include "shell/StatusBar.h"

using namespace platform;

namespace quorvi {

namespace {

constexpr double kCinemaHeaderRow = 90;
constexpr double kCinemaGroupRow = 80;
constexpr double kCinemaExpandRow = 44;
constexpr double kCinemaGroupHeader = 20;
constexpr double kCinemaMovieRow = 260;
constexpr double kCinemaShowtimeRow = 50;
// The header and the movie row above the showtimes, less what the layout overlaps.
constexpr double kCinemaFixedContent = 370;

std::string cinemaPhone() {
    auto login = AppDelegate::currentLogin();
    return login ? login->phonenum.value_or("") : "";
}

int cinemaCustomerId() {
    auto login = AppDelegate::currentLogin();
    return login ? login->customerId : 0;
}

void cinemaSetHeight(TableView& table, double height) {
    Rect frame = table.frame();
    frame.size.height = height;
    table.setFrame(frame);
}

void cinemaSetTop(TableView& table, double top) {
    Rect frame = table.frame();
    frame.origin.y = top;
    table.setFrame(frame);
}

}  // namespace

void CinemaViewController::bindings(LayoutBindings& b) {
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
    int index = static_cast<int>(std::trunc(offset / kPosterWidth));
    if (index < 0) index = 0;
    if (index >= movies - 1) index = movies - 1;
    return index < 0 ? 0 : index;
}

std::string CinemaViewController::dayTitle(const char* day, double date) {
    const LocalCalendar::Fields fields = LocalCalendar::fields(date);
    return std::string(day) + std::to_string(fields.month) + "月" + std::to_string(fields.day) + "日";
}

void CinemaViewController::viewDidLoad() {
    fitBarBelowStatusBar(navBgView.get());
    fitBelowStatusBar(nullptr, tableView.get(), true);
    BaseViewController::viewDidLoad();
    auto self = sharedAs<CinemaViewController>();
    for (auto* table : {&tableView, &groupTableView, &selectTableView, &onlineTableView}) {
        if (!*table) continue;
        (*table)->setDataSource(std::static_pointer_cast<TableViewDataSource>(self));
        (*table)->setDelegate(std::static_pointer_cast<TableViewDelegate>(self));
    }
    showAll = false;
    getMoviePlays();
    loadPartnerDetailData(partnerInfo ? partnerInfo->partnerid.value_or("") : "");
}

// ---- the bar

void CinemaViewController::mapButtonAction(Button&) {
    auto map = std::make_shared<ProductMapViewController>();
    map->productType = 2;
    if (auto navigation = navigationController()) navigation->pushViewController(map, true);
}

void CinemaViewController::searchAction(Button&) {
    if (auto navigation = navigationController())
        navigation->pushViewController(std::make_shared<HomeSearchViewController>(), true);
}

void CinemaViewController::share(Button&) {
    shareAction();
}

void CinemaViewController::shareAction() {
    QLOG("share");
    if (!LoginPrompt::loggedInOrPresent()) return;
    auto sheet = std::make_shared<AWActionSheet>(sharedAs<CinemaViewController>(), 4);
    sheet->showInView(view());
}

void CinemaViewController::DidTapOnItemAtIndex(int index) {
    auto composer = ShareViewController::forSheetItem(index);
    if (!composer) return;
    composer->flag = 0;
    composer->shareName = partnerInfo ? partnerInfo->partnername.value_or("") : "";
    const std::string icon = partnerInfo ? partnerInfo->iconurl.value_or("") : "";
    composer->contentUrl = icon;
    if (index >= 2) composer->imageUrl = icon;
    if (auto navigation = navigationController()) navigation->pushViewController(composer, true);
}

// ---- the cinema's detail

void CinemaViewController::loadPartnerDetailData(const std::string& partnerId) {
    const Location here = TTLocationService::sharedService()->location();
    Json parameters = Json::object();
    parameters["msisdn"] = cinemaPhone();
    parameters["imei"] = Device::current().identifier();
    parameters["partnerid"] = partnerId;
    parameters["longitude"] = formatCoordinate(here.longitude);
    parameters["latitude"] = formatCoordinate(here.latitude);
    auto self = sharedAs<CinemaViewController>();
    ScreenRequest::send(*this, "GetPartnerDetail", parameters,
                        ScreenRequest::Style{.overlayText = std::nullopt,
                                             .rule = AnswerRule::ResponseState,
                                             .refusal = ScreenRequest::RefusalNotice::TextToast,
                                             .refusalText = "加载失败",
                                             .failure = ScreenRequest::FailureNotice::Toast,
                                             .failureText = "网络不给力！"},
                        [self](const Json& answer) {
                            self->hideLoadingView();
                            self->partnerDetail = PartnerDetail::partnerDetailWithDic(answer);
                            if (self->tableView) self->tableView->reloadData();
                            self->productArray = FilmProduct::filmProductListWithDic(answer).value_or(decltype(self->productArray){});
                            self->layoutGroupTable();
                            if (self->groupTableView) self->groupTableView->reloadData();
                        },
                        [self](const Json&) { self->hideLoadingView(); }, [self] { self->hideLoadingView(); });
}

void CinemaViewController::layoutGroupTable() {
    const double products = static_cast<double>(productArray.size());
    const double height = !showAll && productArray.size() > 2
                              ? 2 * kCinemaGroupRow + kCinemaExpandRow + kCinemaGroupHeader
                              : kCinemaGroupRow * products + kCinemaGroupHeader;
    if (!groupTableView) return;
    cinemaSetHeight(*groupTableView, height);
    groupHeight = height;
    if (cinemaScrollView) cinemaScrollView->setContentSize(Size{0, groupHeight + kCinemaFixedContent + onlineHeigth});
    if (selectTableView) cinemaSetTop(*selectTableView, groupTableView->frame().origin.y + height);
    if (selectTableView && onlineTableView)
        cinemaSetTop(*onlineTableView, selectTableView->frame().origin.y + selectTableView->frame().size.height);
}

bool CinemaViewController::isExpandRow(int row) const {
    return !showAll && productArray.size() > 2 && row == 2;
}

// ---- films and showtimes

void CinemaViewController::getMoviePlays() {
    showLoadingViewWithMessage(std::string("加载中..."));
    params = Json::object();
    params["customerid"] = std::to_string(cinemaCustomerId());
    params["imei"] = Device::current().identifier();
    params["msisdn"] = cinemaPhone();
    params["source"] = "0";
    params["partnerid"] = partnerInfo ? partnerInfo->partnerid.value_or("") : "";
    params["moviesid"] = "";
    auto self = sharedAs<CinemaViewController>();
    // The answer's "result" is not consulted: whatever "info" holds is shown.
    ScreenRequest::send(*this, "GetMoviePlays", params,
                        ScreenRequest::Style{.overlayText = std::nullopt,
                                             .rule = AnswerRule::ResponseState,
                                             .failure = ScreenRequest::FailureNotice::None},
                        [self](const Json& answer) {
                            self->hideLoadingView();
                            self->posterArray = MoviePlaysListInfo::moviePlaysListWithDic(answer).value_or(decltype(self->posterArray){});
                            if (self->selectTableView) self->selectTableView->reloadData();
                            self->todayFlag = true;
                            if (!self->posterArray.empty()) self->showFirstInfo();
                        },
                        [self](const Json& answer) {
                            self->hideLoadingView();
                            self->posterArray = MoviePlaysListInfo::moviePlaysListWithDic(answer).value_or(decltype(self->posterArray){});
                            if (self->selectTableView) self->selectTableView->reloadData();
                            self->todayFlag = true;
                            if (!self->posterArray.empty()) self->showFirstInfo();
                        },
                        [self] { self->hideLoadingView(); });
}

void CinemaViewController::showFirstInfo() {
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
    if (index < 0 || index >= static_cast<int>(posterArray.size())) return;
    const auto& movie = posterArray[static_cast<size_t>(index)];
    if (auto cell = movieCell_.lock()) {
        cell->info = movie;
        cell->configCell(movie);
    }
    movienum = movie->movienum;
    moviename = movie->moviename;
    todayArray = movie->today;
    if (todayFlag) {
        showTodayInfo();
        sizeShowtimes(todayArray.size(), 20, 390 - kCinemaFixedContent);
    }
    tomorrowArray = movie->tomorrow;
    if (tomorrowFlag) {
        showTomorrowInfo();
        sizeShowtimes(tomorrowArray.size(), 20, 390 - kCinemaFixedContent);
    }
}

// The showtime table 80 points a row plus `tableExtra`, the content 50 a row plus `contentExtra`.
void CinemaViewController::sizeShowtimes(size_t count, double tableExtra, double contentExtra) {
    const double n = static_cast<double>(count);
    if (onlineTableView) cinemaSetHeight(*onlineTableView, 80 * n + tableExtra);
    onlineHeigth = kCinemaShowtimeRow * n + tableExtra;
    if (cinemaScrollView)
        cinemaScrollView->setContentSize(Size{0, groupHeight + kCinemaFixedContent + contentExtra + onlineHeigth});
}

void CinemaViewController::showTodayInfo() {
    todayFlag = true;
    tomorrowFlag = false;
    auto cell = movieCell_.lock();
    if (cell) {
        cell->tommorButton->setSelected(false);
        cell->todayButton->setSelected(true);
    }
    const std::shared_ptr<MoviePlaysListInfo> movie = cell ? cell->info : nullptr;
    if (movie) todayArray = movie->today;
    sizeShowtimes(todayArray.size(), 0, 0);
    if (movie) tomorrowArray = movie->tomorrow;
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
    sizeShowtimes(tomorrowArray.size(), 0, 0);
    if (cell) cell->noticeLabel->setText(tomorrowArray.empty() ? kNoShowtimes : kClosingNotice);
    if (onlineTableView) onlineTableView->reloadData();
}

const std::vector<std::shared_ptr<PlayInfo>>* CinemaViewController::activeDay() const {
    if (todayFlag) return &todayArray;
    if (tomorrowFlag) return &tomorrowArray;
    return nullptr;
}

void CinemaViewController::didShowOnlineAction(CinemaTicketsTableViewCell& cell) {
    chooseShowtime(cell.path.row, cell.selectButton && cell.selectButton->isEnabled());
}

void CinemaViewController::chooseShowtime(int row, bool selectable) {
    const auto& day = todayFlag ? todayArray : tomorrowArray;
    if (row < 0 || row >= static_cast<int>(day.size())) return;
    const std::shared_ptr<PlayInfo>& play = day[static_cast<size_t>(row)];
    if (cinemaCustomerId() == 0) {
        if (auto app = AppDelegate::shared()) app->showLogin();
        return;
    }
    if (!selectable) return;
    auto seats = std::make_shared<OnLineOrderViewController>();
    seats->playId = play->playid;
    seats->price = play->price;
    seats->info = play;
    if (auto navigation = navigationController()) navigation->pushViewController(seats, true);
}

void CinemaViewController::snapStrip(ScrollView& strip) {
    const int index = snappedIndex(strip.contentOffset().x, static_cast<int>(posterArray.size()));
    strip.setContentOffset(Point{kPosterPitch * index, strip.contentOffset().y}, false);
    showSelectInfo(index);
}

void CinemaViewController::scrollViewDidEndDragging(ScrollView& scrollView, bool) {
    if (scrollView.tag() == kStripTag) snapStrip(scrollView);
}

void CinemaViewController::scrollViewDidEndDecelerating(ScrollView& scrollView) {
    if (scrollView.tag() == kStripTag) snapStrip(scrollView);
}

// ---- the four tables

int CinemaViewController::numberOfSectionsInTableView(TableView& table) {
    const bool ours = &table == tableView.get() || &table == groupTableView.get() || &table == selectTableView.get() ||
                      &table == onlineTableView.get();
    return ours ? 1 : 0;
}

int CinemaViewController::numberOfRowsInSection(TableView& table, int) {
    if (&table == tableView.get()) return 1;
    if (&table == groupTableView.get()) {
        if (showAll) return static_cast<int>(productArray.size());
        return productArray.size() > 2 ? 3 : static_cast<int>(productArray.size());
    }
    if (&table == selectTableView.get()) return posterArray.empty() ? 0 : 1;
    if (&table == onlineTableView.get()) {
        const auto* day = activeDay();
        return day ? static_cast<int>(day->size()) : 0;
    }
    return 0;
}

std::optional<double> CinemaViewController::heightForRowAtIndexPath(TableView& table, const IndexPath& path) {
    if (&table == tableView.get()) return kCinemaHeaderRow;
    if (&table == groupTableView.get()) return isExpandRow(path.row) ? kCinemaExpandRow : kCinemaGroupRow;
    if (&table == selectTableView.get()) return kCinemaMovieRow;
    if (&table == onlineTableView.get()) return kCinemaShowtimeRow;
    return std::nullopt;
}

std::shared_ptr<TableViewCell> CinemaViewController::cellForRowAtIndexPath(TableView& table, const IndexPath& path) {
    if (&table == tableView.get()) {
        auto cell = CinemaRowLayout::reusedCell<CinemaHeaderTableViewCell>(table, CinemaHeaderTableViewCell::kIdentifier);
        cell->configCell(partnerInfo);
        cell->placeLabel->setText(partnerDetail ? partnerDetail->address.value_or("") : "");
        return cell;
    }
    if (&table == groupTableView.get()) {
        auto cell = CinemaRowLayout::reusedCell<CinemaGroupTableViewCell>(table, CinemaGroupTableViewCell::kIdentifier);
        const bool expand = isExpandRow(path.row);
        cell->textLabel()->setText(expand ? kExpandRow : "");
        cell->orLabel->setHidden(expand);
        cell->lowerImageView->setHidden(expand);
        for (auto* label : {&cell->productLabel, &cell->priceLabel, &cell->orginLabel, &cell->jifenLabel})
            (*label)->setHidden(expand);
        cell->posterImageView->setHidden(expand);
        if (!expand && path.row < static_cast<int>(productArray.size())) {
            const auto& product = productArray[static_cast<size_t>(path.row)];
            WebImageLoader::shared().setImageWithURL(cell->posterImageView, product->imageurl.value_or(""));
            cell->configCell(product);
        }
        return cell;
    }
    if (&table == selectTableView.get()) {
        auto cell = CinemaRowLayout::reusedCell<SelectGroupTableViewCell>(table, SelectGroupTableViewCell::kIdentifier);
        movieCell_ = cell;
        fillMovieRow(*cell);
        return cell;
    }
    auto cell = CinemaRowLayout::reusedCell<CinemaTicketsTableViewCell>(table, CinemaTicketsTableViewCell::kIdentifier);
    const auto* day = activeDay();
    if (day && path.row < static_cast<int>(day->size())) cell->configCell((*day)[static_cast<size_t>(path.row)]);
    cell->path = path;
    cell->delegate = std::static_pointer_cast<CinemaTicketsTableViewCellDelegate>(sharedAs<CinemaViewController>());
    return cell;
}

// The strip of posters and the two tabs, built once per showtime answer.
void CinemaViewController::fillMovieRow(SelectGroupTableViewCell& cell) {
    ScrollView& strip = *cell.scrollView;
    strip.setUserInteractionEnabled(true);
    strip.setShowsVerticalScrollIndicator(false);
    const std::vector<std::shared_ptr<View>> olds = strip.subviews();
    for (const auto& old : olds)
        if (std::dynamic_pointer_cast<SelectImageViewButton>(old)) old->removeFromSuperview();
    auto self = sharedAs<CinemaViewController>();
    for (size_t i = 0; i < posterArray.size(); ++i) {
        auto poster = std::make_shared<SelectImageViewButton>(
            Rect{kPosterPitch * static_cast<double>(i) + 112.5, 5, kPosterWidth, strip.frame().size.height});
        poster->index = static_cast<int>(i);
        WebImageLoader::shared().setImageWithURL(std::static_pointer_cast<Button>(poster),
                                                 posterArray[i]->iconimg.value_or(""));
        poster->addTarget(
            std::weak_ptr<void>(self),
            [weak = std::weak_ptr(self)](Control& sender) {
                if (auto screen = weak.lock()) screen->showDetalInfo(static_cast<SelectImageViewButton&>(sender));
            },
            ControlEvents::TouchUpInside);
        strip.addSubview(poster);
    }
    strip.setTag(kStripTag);
    strip.setDelegate(std::static_pointer_cast<ScrollViewDelegate>(std::static_pointer_cast<TableViewDelegate>(self)));
    strip.setShowsHorizontalScrollIndicator(false);
    strip.setContentSize(Size{kPosterPitch * static_cast<double>(posterArray.size()) + 225, strip.frame().size.height});
    cell.todayButton->setTitle(dayTitle("今天", WallClock::now() + 0.1), ControlState::Normal);
    cell.tommorButton->setTitle(dayTitle("明天", WallClock::now() + 86400), ControlState::Normal);
    cell.todayButton->removeTarget({}, ControlEvents::TouchUpInside);
    cell.tommorButton->removeTarget({}, ControlEvents::TouchUpInside);
    cell.todayButton->addTarget(
        std::weak_ptr<void>(self),
        [weak = std::weak_ptr(self)](Control&) {
            if (auto screen = weak.lock()) screen->showTodayInfo();
        },
        ControlEvents::TouchUpInside);
    cell.tommorButton->addTarget(
        std::weak_ptr<void>(self),
        [weak = std::weak_ptr(self)](Control&) {
            if (auto screen = weak.lock()) screen->showTomorrowInfo();
        },
        ControlEvents::TouchUpInside);
}

void CinemaViewController::didSelectRowAtIndexPath(TableView& table, const IndexPath& path) {
    auto navigation = navigationController();
    if (&table == tableView.get()) {
        auto partner = std::make_shared<PartnerDetailsViewController>();
        partner->setPartnerId(partnerInfo ? intValueOfText(partnerInfo->partnerid.value_or("")) : 0);
        if (navigation) navigation->pushViewController(partner, true);
    } else if (&table == groupTableView.get()) {
        if (isExpandRow(path.row)) {
            showAll = true;
            layoutGroupTable();
            groupTableView->reloadData();
            return;
        }
        if (path.row >= static_cast<int>(productArray.size())) return;
        auto deal = std::make_shared<GroupPurchaseDetailViewController>();
        deal->setProductId(intValueOfText(productArray[static_cast<size_t>(path.row)]->productid.value_or("")));
        if (navigation) navigation->pushViewController(deal, true);
    } else if (&table == selectTableView.get()) {
        auto poster = std::make_shared<PosterInfoList>();
        poster->movienum = movienum;
        poster->moviesname = moviename;
        auto detail = std::make_shared<MovieDetailViewController>();
        detail->info = poster;
        if (navigation) navigation->pushViewController(detail, true);
    } else if (&table == onlineTableView.get()) {
        auto cell = std::dynamic_pointer_cast<CinemaTicketsTableViewCell>(table.cellForRowAtIndexPath(path));
        chooseShowtime(path.row, !cell || !cell->selectButton || cell->selectButton->isEnabled());
    }
}

std::shared_ptr<View> CinemaViewController::viewForHeaderInSection(TableView& table, int) {
    if (&table != groupTableView.get()) return nullptr;
    auto header = std::make_shared<View>(Rect{0, 0, 320, kCinemaGroupHeader});
    header->setBackgroundColor(Color::white());
    auto label = std::make_shared<Label>(Rect{15, 0, 320, kCinemaGroupHeader});
    label->setBackgroundColor(Color::white());
    label->setText("团购购票");
    header->addSubview(label);
    return header;
}

std::optional<double> CinemaViewController::heightForHeaderInSection(TableView& table, int) {
    return &table == groupTableView.get() ? kCinemaGroupHeader : 0;
}

// The bar (back, title, map, search, share) over a scroll view stacking the four tables.
PLATFORM_LAYOUT(CinemaViewController, "CinemaViewController", b) {
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::white());
    auto bar = std::make_shared<View>(Rect{0, 0, 320, 44});
    bar->setBackgroundColor(Color::orange());
    auto back = std::make_shared<Button>(Rect{0, 0, 44, 44});
    back->setImage(Image::named("back_btn.png"));
    auto title = std::make_shared<Label>(Rect{60, 0, 140, 44});
    title->setText("影院详情");
    title->setTextColor(Color::white());
    title->setFont(Font::boldSystemFont(18));
    auto map = std::make_shared<Button>(Rect{200, 0, 40, 44});
    map->setImage(Image::named("nav_map.png"));
    auto search = std::make_shared<Button>(Rect{240, 0, 40, 44});
    search->setImage(Image::named("nav_search.png"));
    auto shareButton = std::make_shared<Button>(Rect{280, 0, 40, 44});
    shareButton->setTitle("分享", ControlState::Normal);
    for (const auto& item : std::vector<std::shared_ptr<View>>{back, title, map, search, shareButton}) bar->addSubview(item);

    auto scroll = std::make_shared<ScrollView>(Rect{0, 44, 320, 524});
    auto header = std::make_shared<TableView>(Rect{0, 0, 320, kCinemaHeaderRow});
    auto group = std::make_shared<TableView>(Rect{0, kCinemaHeaderRow, 320, kCinemaGroupHeader});
    auto movies = std::make_shared<TableView>(Rect{0, kCinemaHeaderRow + kCinemaGroupHeader, 320, kCinemaMovieRow});
    auto showtimes = std::make_shared<TableView>(
        Rect{0, kCinemaHeaderRow + kCinemaGroupHeader + kCinemaMovieRow, 320, 300});
    for (const auto& table : {header, group, movies, showtimes}) {
        table->setScrollEnabled(false);
        scroll->addSubview(table);
    }
    root->addSubview(scroll);
    root->addSubview(bar);
    b.outlet("view", root);
    b.outlet("navBgView", bar);
    b.outlet("cinemaScrollView", scroll);
    b.outlet("tableView", header);
    b.outlet("groupTableView", group);
    b.outlet("selectTableView", movies);
    b.outlet("onlineTableView", showtimes);
    b.action(back, "backAction:");
    b.action(map, "mapButtonAction:");
    b.action(search, "searchAction:");
    b.action(shareButton, "share:");
}

}  // namespace quorvi
