#pragma once

#include <memory>

namespace platform {
class TableView;
class TableViewCell;
struct IndexPath;
}  // namespace platform

namespace quorvi {

class TTRefreshTableViewController;

// The rows of both hair-salon lists: a merchant row 100 points high for each salon loaded, the
// list's more row 44; a tap on a salon opens that salon's own booking on the application's
// navigation container, a tap on the more row opens nothing.
class SalonListRows {
  public:
    static constexpr double kSalonRowHeight = 100;
    static constexpr double kMoreRowHeight = 44;

    static std::shared_ptr<platform::TableViewCell> cell(TTRefreshTableViewController& list,
                                                         platform::TableView& tableView,
                                                         const platform::IndexPath& indexPath);
    static double height(const TTRefreshTableViewController& list, const platform::IndexPath& indexPath);
    static void select(TTRefreshTableViewController& list, platform::TableView& tableView,
                       const platform::IndexPath& indexPath);
};

}  // namespace quorvi
