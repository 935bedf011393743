#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/AlertView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "shell/BaseViewController.h"
#include "shell/routes/OtherStoresRoute.h"

namespace platform {
class Button;
class TableView;
}  // namespace platform

namespace quorvi {

class PartnerInfo;

// The other stores of a chain (source 1, by group id) or the stores that sell one product, less
// the one the user came from (source 2). A row opens the store's merchant page; the map button
// shows the listed stores on the map. One page of ten, loaded once.
class OtherStoresViewController : public BaseViewController,
                                  public platform::TableViewDataSource,
                                  public platform::TableViewDelegate,
                                  public platform::AlertViewDelegate {
    PLATFORM_CLASS(OtherStoresViewController)

  public:
    static constexpr int32_t kSourceGroup = OtherStoresRoute::kSourceGroup;
    static constexpr int32_t kSourceProduct = OtherStoresRoute::kSourceProduct;
    static constexpr double kRowHeight = 105;
    static constexpr const char* kNoStoresMessage = "暂无其他店铺！";
    static constexpr const char* kNoBranchesToast = "该商家暂无分店!";

    using BaseViewController::BaseViewController;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void loadDataWithGroupId(int32_t groupId);
    void loadPartnerData(int32_t productId, int32_t pageIndex);
    void mapmodePartnerList(platform::Button& sender);

    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    void clickedButtonAtIndex(platform::AlertView& alertView, int buttonIndex) override;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::TableView> tableView;
    std::shared_ptr<platform::Button> mapButton;
    std::vector<std::shared_ptr<PartnerInfo>> storeslist;
    int32_t partnerId = 0;
    int32_t groupId = 0;
    int32_t targetId = 0;
    int32_t source = 0;
    double longitude = 0;
    double latitude = 0;

  private:
    std::shared_ptr<PartnerInfo> storeAt(int row) const;
};

}  // namespace quorvi
