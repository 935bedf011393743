/*
 * Declares the film list screen, which serves as its own table's data source and delegate. Its
 * outlets are set from the layout by name, and dataArray holds the rows in table order.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/foundation/Json.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "shell/BaseViewController.h"

namespace platform {
class Button;
class TableView;
class View;
}  // namespace platform

namespace quorvi {

class PosterInfoList;

// The films showing now and those coming soon, one tab each, at most 100 of them. A film showing
// now opens the cinemas showing it; one coming soon opens its detail.
class AllMovieViewController : public BaseViewController,
                               public platform::TableViewDataSource,
                               public platform::TableViewDelegate {
    PLATFORM_CLASS(AllMovieViewController)

  public:
    // The request name refreshFilm sends for both tabs.
    static constexpr const char* kAction = "GetMoviesPlacardInfos";
    // This matches the 120-high frame of the AllMovieTableViewCell layout.
    static constexpr double kRowHeight = 120;

    static void bindings(platform::LayoutBindings& b);

    using BaseViewController::BaseViewController;

    void viewDidLoad() override;
    // The argument is never read.
    void refreshFilm(bool unused = true);
    void onlineButtonTargetAction(platform::Button& sender);
    void willOnlineButtonTargetAction(platform::Button& sender);

    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::TableView> tableView;
    std::shared_ptr<platform::Button> onlineButton;
    std::shared_ptr<platform::Button> willOnlineButton;
    // Replaced wholesale on each answer; row i shows element i.
    std::vector<std::shared_ptr<PosterInfoList>> dataArray;
    // Written only by refreshFilm, which copies in the last request's parameters.
    platform::Json params;

  private:
    // True only when onlineButton exists and is selected.
    bool showingNow() const;
};

}  // namespace quorvi
