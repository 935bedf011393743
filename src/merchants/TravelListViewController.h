#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "shell/TTRefreshTableViewController.h"

namespace quorvi {

class TravelInfo;

// The platform's travel products as a paged list of picture rows; the same for every user (no
// city, position or login is sent). A row opens the deal detail; a button switches to the
// picture mode (ImageViewController), which reuses this screen's loading.
class TravelListViewController : public TTRefreshTableViewController {
    PLATFORM_CLASS(TravelListViewController)

  public:
    static constexpr const char* kAction = "GetProductList";
    static constexpr int32_t kListPageSize = 10;
    static constexpr int32_t kPicturePageSize = 100;
    static constexpr double kRowHeight = 101;
    static constexpr double kMoreRowHeight = 44;

    using TTRefreshTableViewController::TTRefreshTableViewController;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void loadDataForPage(int32_t page) override;
    // Runs after every answer, accepted, refused or failed; the list has nothing to do here.
    virtual void finishLoading();
    // Presents the picture mode in a navigation container of its own, flipping.
    void imageViewController();

    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(
        platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;

    // The products loaded, in order.
    std::vector<std::shared_ptr<TravelInfo>> products() const;

    // Only chooses the page size: the picture mode loads 100 products at once.
    bool fromImageStyle = false;
};

}  // namespace quorvi
