#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Json.h"
#include "shell/PartnerBaseTableViewController.h"

namespace platform {
class Button;
class ImageView;
class Label;
class View;
}  // namespace platform

namespace quorvi {

// The merchants of the chosen city, page by page, narrowed by the area, category and sort
// pull-downs, with a map mode; a row opens the merchant detail, or the salon page for hair
// salons. Openers may preset a district, zone, category or sub-category with its index -1.
class PartnerTableViewController : public PartnerBaseTableViewController {
    PLATFORM_CLASS(PartnerTableViewController)

  public:
    static constexpr double kPartnerRowHeight = 100;
    static constexpr double kMoreRowHeight = 44;
    static constexpr int kHairSalonSubCategory = 140;

    using PartnerBaseTableViewController::PartnerBaseTableViewController;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;

    void initCategoryButtonTitle();
    void initDistrictButtonTitle();

    void mapButtonAction(platform::Button& sender);
    void backButtonAction(platform::Button& sender);

    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(
        platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView,
                                 const platform::IndexPath& indexPath) override;

    // The parameters map mode hands to the map: the list's, as they stand now.
    platform::Json mapParameters();

    std::shared_ptr<platform::View> naviView;
    std::shared_ptr<platform::Label> titleLabel;
    std::shared_ptr<platform::View> selectionView;
};

}  // namespace quorvi
