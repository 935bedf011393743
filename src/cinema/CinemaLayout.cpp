/*
 * Builds the cinema page's view tree and provides two frame setters that the screen uses when the
 * group and showtime tables change size. screen makes the root, an orange 44-point bar with its
 * buttons, and a scroll view that holds four stacked tables. It then publishes these views under
 * the outlet and action names that CinemaViewController binds.
 */
#include "cinema/CinemaLayout.h"

#include <memory>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"

using namespace platform;

namespace quorvi {

// Only the height changes, so the table grows or shrinks downward from a fixed top.
void CinemaLayout::setHeight(TableView& table, double height) {
    Rect frame = table.frame();
    frame.size.height = height;
    table.setFrame(frame);
}

// Only the top moves and the size is kept; the screen uses this to restack tables after one of
// them changes height.
void CinemaLayout::setTop(TableView& table, double top) {
    Rect frame = table.frame();
    frame.origin.y = top;
    table.setFrame(frame);
}

void CinemaLayout::screen(LayoutBuilder& b) {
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
    for (const auto& item : std::vector<std::shared_ptr<View>>{back, title, map, search, shareButton})
        bar->addSubview(item);

    // The scroll view fills the space the bar leaves: 568 − 44 = 524 points.
    auto scroll = std::make_shared<ScrollView>(Rect{0, 44, 320, 524});
    auto header = std::make_shared<TableView>(Rect{0, 0, 320, kHeaderRow});
    auto group = std::make_shared<TableView>(Rect{0, kHeaderRow, 320, kGroupHeader});
    auto movies = std::make_shared<TableView>(Rect{0, kHeaderRow + kGroupHeader, 320, kMovieRow});
    // The tables start at 0, 90, 110 and 370 (90 + 20 + 260). The showtime table's 300 holds only
    // until the screen resizes it.
    auto showtimes = std::make_shared<TableView>(Rect{0, kHeaderRow + kGroupHeader + kMovieRow, 320, 300});
    for (const auto& table : {header, group, movies, showtimes}) {
        // With scrolling off in each table, only the outer scroll view scrolls, and the tables
        // move as one stack.
        table->setScrollEnabled(false);
        scroll->addSubview(table);
    }
    root->addSubview(scroll);
    // The bar is added last so it sits above the scroll view's content.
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
