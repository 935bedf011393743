/*
 * Runs the film list screen. The layout block builds the bar, two tab buttons and the table, and
 * bindings connects them to outlets and actions. viewDidLoad makes the screen the table's source
 * and delegate, selects the now-showing tab and loads films. Each tab action flips the two
 * buttons' selection and reloads. refreshFilm asks kAction for up to 100 films and replaces
 * dataArray when an answer comes. The selected state of onlineButton is the screen's only record
 * of the tab: showingNow reads it to build the request, hide the grade and choose which screen a
 * tap opens.
 */
#include "cinema/AllMovieViewController.h"

#include "cinema/AllMovieTableViewCell.h"
#include "cinema/MoiveViewController.h"
#include "cinema/MovieDetailViewController.h"
#include "model/LoginInfo.h"
#include "model/PosterInfoList.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "service/LoginSession.h"
#include "shell/AppDelegate.h"
#include "shell/ScreenRequest.h"
#include "shell/StatusBar.h"

using namespace platform;

namespace quorvi {

void AllMovieViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    using C = AllMovieViewController;
    b.outlet("navBgView", &C::navBgView)
        .outlet("tableView", &C::tableView)
        .outlet("onlineButton", &C::onlineButton)
        .outlet("willOnlineButton", &C::willOnlineButton)
        .action("onlineButtonTargetAction:", &C::onlineButtonTargetAction)
        .action("willOnlineButtonTargetAction:", &C::willOnlineButtonTargetAction);
}

void AllMovieViewController::viewDidLoad() {
    fitBarBelowStatusBar(navBgView.get());
    BaseViewController::viewDidLoad();
    if (tableView) {
        // sharedAs needs the screen to be owned by a shared_ptr already.
        tableView->setDataSource(sharedAs<TableViewDataSource>());
        tableView->setDelegate(sharedAs<TableViewDelegate>());
    }
    // The tab is selected before refreshFilm so that the first request asks for films now showing.
    if (onlineButton) onlineButton->setSelected(true);
    refreshFilm(true);
}

bool AllMovieViewController::showingNow() const {
    // A missing button counts as the coming-soon tab.
    return onlineButton && onlineButton->isSelected();
}

// The flag is not read; each call sends the same request apart from the tab.
void AllMovieViewController::refreshFilm(bool) {
    auto login = AppDelegate::currentLogin();
    Json parameters = Json::object();
    parameters["customerid"] = LoginSession::customerIdText();
    // With no login, customer level 0 is sent.
    parameters["customerlevel"] = std::to_string(login ? login->customerLevel : 0);
    parameters["source"] = "3";
    // Every location, area, category and sort filter is sent as "0".
    for (const char* key : {"longitude", "latitude", "producttype", "citycode", "bigzonecode", "districtcode",
                            "category", "subcategory", "ordertype", "quantype", "isasc", "upleftlongitude",
                            "upleftlatitude", "lowrightlongitude", "lowrightlatitude"})
        parameters[key] = "0";
    parameters["pagesize"] = "100";
    parameters["pageindex"] = "0";
    // The now-showing tab asks for films that are not future plays, and the coming-soon tab asks
    // for future plays.
    parameters["isfutureplay"] = showingNow() ? "false" : "true";
    // params keeps a copy of the request that was sent last.
    params = parameters;
    QLOG("request params %s", parameters.dump().c_str());
    // The answer handler holds the screen strongly, so the screen stays alive as long as that
    // handler is held.
    auto self = sharedAs<AllMovieViewController>();
    ScreenRequest::send(*this, kAction, parameters,
                        ScreenRequest::Style{.overlayText = std::string("加载中..."),
                                             .rule = AnswerRule::AcceptedAnswer,
                                             .refusal = ScreenRequest::RefusalNotice::None,
                                             .failure = ScreenRequest::FailureNotice::None},
                        [self](const Json& answer) {
                            // An answer that does not parse empties the list instead of keeping
                            // the previous films.
                            self->dataArray = PosterInfoList::posterArrayListWithDic(answer).value_or(
                                std::vector<std::shared_ptr<PosterInfoList>>{});
                            if (self->tableView) self->tableView->reloadData();
                        });
}

void AllMovieViewController::onlineButtonTargetAction(Button&) {
    if (onlineButton) onlineButton->setSelected(true);
    if (willOnlineButton) willOnlineButton->setSelected(false);
    refreshFilm(true);
}

void AllMovieViewController::willOnlineButtonTargetAction(Button&) {
    if (onlineButton) onlineButton->setSelected(false);
    if (willOnlineButton) willOnlineButton->setSelected(true);
    refreshFilm(true);
}

int AllMovieViewController::numberOfRowsInSection(TableView&, int) {
    return static_cast<int>(dataArray.size());
}

std::optional<double> AllMovieViewController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return kRowHeight;
}

std::shared_ptr<TableViewCell> AllMovieViewController::cellForRowAtIndexPath(TableView& table,
                                                                            const IndexPath& indexPath) {
    // A row outside dataArray gets no cell.
    if (indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= dataArray.size()) return nullptr;
    auto cell = std::dynamic_pointer_cast<AllMovieTableViewCell>(
        table.dequeueReusableCellWithIdentifier(AllMovieTableViewCell::kIdentifier));
    if (!cell) {
        // A newly loaded cell gets its selection style and background here. Reused cells keep what
        // they were given when first made.
        cell = LayoutResource::loadFirst<AllMovieTableViewCell>(AllMovieTableViewCell::kIdentifier);
        if (!cell) return nullptr;
        cell->setSelectionStyle(TableViewCellSelectionStyle::None);
        cell->contentView()->setBackgroundColor(Color::white());
    }
    cell->configCell(dataArray[static_cast<size_t>(indexPath.row)]);
    // Reused cells move between tabs, so the grade's visibility is set on every configuration, not
    // just once.
    cell->movieScroeLabel->setHidden(!showingNow());
    return cell;
}

void AllMovieViewController::didSelectRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    if (indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= dataArray.size()) return;
    const auto& movie = dataArray[static_cast<size_t>(indexPath.row)];
    auto delegate = AppDelegate::shared();
    auto navigation = delegate ? delegate->navigationController() : nullptr;
    if (!navigation) return;
    // The tab decides the next screen: the cinemas showing the film, or the film's detail.
    if (showingNow()) {
        auto cinemas = std::make_shared<MoiveViewController>();
        cinemas->setInfo(movie);
        navigation->pushViewController(cinemas, true);
    } else {
        auto detail = std::make_shared<MovieDetailViewController>();
        detail->info = movie;
        navigation->pushViewController(detail, true);
    }
}

// The bar (back, title) over the two tabs and the table.
PLATFORM_LAYOUT(AllMovieViewController, "AllMovieViewController", b) {
    // The bar takes y 0 to 44, the tabs 44 to 84, and the table the rest, 84 + 484 = 568.
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::white());
    auto bar = std::make_shared<View>(Rect{0, 0, 320, 44});
    bar->setBackgroundColor(Color::orange());
    auto back = std::make_shared<Button>(Rect{0, 0, 44, 44});
    auto title = std::make_shared<Label>(Rect{60, 0, 200, 44});
    title->setText("电影");
    title->setTextColor(Color::white());
    title->setFont(Font::boldSystemFont(18));
    bar->addSubview(back);
    bar->addSubview(title);
    auto now = std::make_shared<Button>(Rect{0, 44, 160, 40});
    now->setTitle("正在热映", ControlState::Normal);
    auto soon = std::make_shared<Button>(Rect{160, 44, 160, 40});
    soon->setTitle("即将上映", ControlState::Normal);
    auto table = std::make_shared<TableView>(Rect{0, 84, 320, 484});
    root->addSubview(bar);
    root->addSubview(now);
    root->addSubview(soon);
    root->addSubview(table);
    b.outlet("view", root);
    b.outlet("navBgView", bar);
    b.outlet("tableView", table);
    b.outlet("onlineButton", now);
    b.outlet("willOnlineButton", soon);
    b.action(back, "backAction:");
    b.action(now, "onlineButtonTargetAction:");
    b.action(soon, "willOnlineButtonTargetAction:");
}

}  // namespace quorvi
