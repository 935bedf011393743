#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cinema/CinemaTicketsTableViewCellDelegate.h"
#include "platform/foundation/Json.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "shell/AWActionSheetDelegate.h"
#include "shell/BaseViewController.h"

namespace platform {
class Button;
class ScrollView;
class TableView;
class View;
}  // namespace platform

namespace quorvi {

class FilmProduct;
class MoviePlaysListInfo;
class MoviesPartnerList;
class PartnerDetail;
class PlayInfo;
class SelectGroupTableViewCell;
class SelectImageViewButton;

// One cinema: its header (name, icons, score, address), its group tickets (two and an expand row
// until expanded), the strip of the films it shows with a today and a tomorrow tab, and the chosen
// film's showtimes of that day; a showtime still on sale opens the seat-order page. Map, search
// and share sit in the bar.
class CinemaViewController : public BaseViewController,
                             public platform::TableViewDataSource,
                             public platform::TableViewDelegate,
                             public CinemaTicketsTableViewCellDelegate,
                             public AWActionSheetDelegate {
    PLATFORM_CLASS(CinemaViewController)

  public:
    static constexpr int kStripTag = 10000;
    static constexpr double kPosterPitch = 80;
    static constexpr double kPosterWidth = 70;
    static constexpr const char* kNoShowtimes = "暂无场次信息";
    static constexpr const char* kClosingNotice = "温馨提示:影院提前15分钟关闭售票";
    static constexpr const char* kExpandRow = "点击展开更多";

    using BaseViewController::BaseViewController;
    static void bindings(platform::LayoutBindings& b);

    // The film a strip offset snaps to: offset ÷ 70 cut toward zero, kept within the films.
    static int snappedIndex(double offset, int movies);
    // "今天%d月%d日" / "明天%d月%d日" of a moment.
    static std::string dayTitle(const char* day, double date);

    // Set by the opener.
    std::shared_ptr<MoviesPartnerList> partnerInfo;

    std::shared_ptr<PartnerDetail> partnerDetail;
    std::vector<std::shared_ptr<FilmProduct>> productArray;
    bool showAll = false;
    double groupHeight = 0;
    double onlineHeigth = 0;

    platform::Json params = platform::Json::object();
    std::vector<std::shared_ptr<MoviePlaysListInfo>> posterArray;
    std::optional<std::string> movienum;
    std::optional<std::string> moviename;
    std::vector<std::shared_ptr<PlayInfo>> todayArray;
    std::vector<std::shared_ptr<PlayInfo>> tomorrowArray;
    bool todayFlag = false;
    bool tomorrowFlag = false;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::ScrollView> cinemaScrollView;
    std::shared_ptr<platform::TableView> tableView;
    std::shared_ptr<platform::TableView> groupTableView;
    std::shared_ptr<platform::TableView> selectTableView;
    std::shared_ptr<platform::TableView> onlineTableView;

    void viewDidLoad() override;

    // Actions of the bar.
    void mapButtonAction(platform::Button& sender);
    void searchAction(platform::Button& sender);
    void share(platform::Button& sender);
    void shareAction();

    void loadPartnerDetailData(const std::string& partnerId);
    void getMoviePlays();
    void showFirstInfo();
    void showDetalInfo(SelectImageViewButton& poster);
    void showSelectInfo(int index);
    void showTodayInfo();
    void showTomorrowInfo();
    void didShowOnlineAction(CinemaTicketsTableViewCell& cell) override;

    int numberOfSectionsInTableView(platform::TableView& table) override;
    int numberOfRowsInSection(platform::TableView& table, int section) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& table, const platform::IndexPath& path) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& table,
                                                                   const platform::IndexPath& path) override;
    void didSelectRowAtIndexPath(platform::TableView& table, const platform::IndexPath& path) override;
    std::shared_ptr<platform::View> viewForHeaderInSection(platform::TableView& table, int section) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& table, int section) override;
    void scrollViewDidEndDragging(platform::ScrollView& scrollView, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(platform::ScrollView& scrollView) override;

    void DidTapOnItemAtIndex(int index) override;

  private:
    void layoutGroupTable();
    void sizeShowtimes(size_t count, double tableExtra, double contentExtra);
    void snapStrip(platform::ScrollView& strip);
    void chooseShowtime(int row, bool selectable);
    const std::vector<std::shared_ptr<PlayInfo>>* activeDay() const;
    bool isExpandRow(int row) const;

    std::weak_ptr<SelectGroupTableViewCell> movieCell_;
};

}  // namespace quorvi
