#pragma once

#include <string>

#include "merchants/PartnerTableViewController.h"

namespace quorvi {

// The self-service hair salons of the city: the merchant list's menus and map, always asking
// for hair salons; a row opens the salon's own booking.
class ReserveListController : public PartnerTableViewController {
    PLATFORM_CLASS(ReserveListController)

  public:
    static constexpr const char* kTitle = "自助美发";
    static constexpr const char* kCategory = "3";
    static constexpr const char* kSubCategory = "140";

    ReserveListController() : PartnerTableViewController("PartnerTableViewController") {}

    void viewDidLoad() override;
    std::string getCategory() override { return kCategory; }
    std::string getSubCategory(const std::string&) override { return kSubCategory; }

    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(
        platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView,
                                 const platform::IndexPath& indexPath) override;
};

}  // namespace quorvi
