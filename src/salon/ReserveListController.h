#pragma once

#include <string>

#include "platform/foundation/Json.h"
#include "shell/PartnerBaseTableViewController.h"

namespace quorvi {

// The self-service hair salons of the city: the merchant list's menus and map, always asking
// for hair salons, twenty a page; a row opens the salon's own booking.
class ReserveListController : public PartnerBaseTableViewController {
    PLATFORM_CLASS(ReserveListController)

  public:
    static constexpr const char* kTitle = "自助美发";
    static constexpr const char* kCategory = "3";
    static constexpr const char* kSubCategory = "140";

    ReserveListController() : PartnerBaseTableViewController("ReserveListController") {}

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    std::string getCategory() override { return kCategory; }
    std::string getSubCategory(const std::string&) override { return kSubCategory; }

    // The map of the salons loaded so far, paging on with the list's query.
    void mapButtonAction(platform::Button& sender);
    void backButtonAction(platform::Button& sender);
    // The parameters the map pages with: the list's, as they stand now.
    platform::Json mapParameters();

    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(
        platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView,
                                 const platform::IndexPath& indexPath) override;

    std::shared_ptr<platform::View> naviView;
    std::shared_ptr<platform::Label> titleLabel;
    std::shared_ptr<platform::View> selectionView;

  private:
    void initDistrictButtonTitle();
};

}  // namespace quorvi
