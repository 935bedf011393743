/*
 * Declares the salon's stylist list: the screen is its table's data source and delegate and each
 * row cell's delegate, so row counts, cells, heights, row taps and like taps all land on this one
 * object and all read hairManArray. The like action name is the shared request's, and every row
 * has the cell's fixed height.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "shell/BaseViewController.h"
#include "shell/HairManLikeRequest.h"
#include "shell/HairManListCell.h"

namespace platform {
class TableView;
class View;
}  // namespace platform

namespace quorvi {

class ReserveHairManListInfo;

// All stylists of a salon, as the salon's page hands them over: a like icon on each row, a row
// tap opens the stylist's page.
class HairManListViewController : public BaseViewController,
                                  public platform::TableViewDataSource,
                                  public platform::TableViewDelegate,
                                  public HairManListCellDelegate {
    PLATFORM_CLASS(HairManListViewController)

  public:
    // The same action name as the stylist page's, since both send through HairManLikeRequest.
    static constexpr const char* kLikeAction = HairManLikeRequest::kAction;

    using BaseViewController::BaseViewController;
    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void hairManListCellLikeTapAction(HairManListCell& cell) override;
    // Also callable directly; record must be non-null, as it is dereferenced to build the request.
    void loadDataLikeAction(const std::shared_ptr<ReserveHairManListInfo>& record);

    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& indexPath) override;
    // Every row is the same height, whatever its record.
    std::optional<double> heightForRowAtIndexPath(platform::TableView&, const platform::IndexPath&) override {
        return HairManListCell::kRowHeight;
    }
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;

    // Rows in table order; it must be set before the table loads, as this screen never fetches it.
    std::vector<std::shared_ptr<ReserveHairManListInfo>> hairManArray;
    // The record of the latest like sent; the answer does not read it.
    std::shared_ptr<ReserveHairManListInfo> likedRecord;
    std::shared_ptr<platform::TableView> sourceTableView;
    std::shared_ptr<platform::View> navBgView;
};

}  // namespace quorvi
