#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/foundation/Json.h"
#include "shell/PartnerBaseTableViewController.h"

namespace platform {
class Button;
}

namespace quorvi {

class GroupPurchaseInfo;

// The city's group deals as one flat list, ten a page, under a header with back and map buttons
// and the area, category and sort pull-downs. A row opens the deal detail; the map shows the
// listed deals. Every choice starts afresh: openers preset nothing here.
class GroupCouponViewController : public PartnerBaseTableViewController {
    PLATFORM_CLASS(GroupCouponViewController)

  public:
    static constexpr const char* kAction = "GetProductList";
    static constexpr int32_t kPageSize = 10;
    static constexpr double kDealRowHeight = 100;
    static constexpr double kMoreRowHeight = 44;

    using PartnerBaseTableViewController::PartnerBaseTableViewController;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void initSort() override;
    void loadDataForPage(int32_t page) override;
    void mapButtonAction(platform::Button& sender);
    void backButtonAction(platform::Button& sender);

    // "isasc" of a sort id: ascending for the nearest ("5") and the cheapest ("6").
    static bool ascendingSort(const std::string& sortId);

    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;

    std::shared_ptr<platform::Button> mapButton;
    // 1 hides the map button.
    int fromType = 0;
    // The parameters of the last request, for the map.
    platform::Json params = platform::Json::object();

  protected:
    // Set-up shared with the lists that keep their presets: navigation bar, sort label, the
    // lists, the first page and the map button.
    void startList();
    // A row's tap, once deselected.
    virtual void openRow(const std::shared_ptr<GroupPurchaseInfo>& row);
    // Answers of page requests are logged by the lists that want them.
    virtual void logAnswer(const platform::Json& /*answer*/) {}
};

}  // namespace quorvi
