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
    static constexpr const char* kAllZonesName = "全部商圈";

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;

    void refresh();
    void initCategoryButtonTitle();
    void initDistrictButtonTitle();
    void searchDistrictIndexAndBizzone();
    void searchCategoryIndexAndSubCategory();

    void areaButtonAction(platform::Button& sender);
    void categoryButtonAction(platform::Button& sender);
    void sortButtonAction(platform::Button& sender);
    void mapButtonAction(platform::Button& sender);
    void backButtonAction(platform::Button& sender);
    void transparentViewPressed();
    void hidePullDownMenu();
    void rotate();

    void doAfterLoadDistrict() override;

    int32_t numberOfRowsInTopLevel(TTPickerView& pickerView) override;
    int32_t numberOfRowsByTopLevel(TTPickerView& pickerView, int32_t topLevel) override;
    std::optional<std::string> titleForTopLevel(TTPickerView& pickerView, int32_t topLevel) override;
    std::optional<std::string> titleForIndexPath(TTPickerView& pickerView,
                                                 const TTIndexPath& indexPath) override;
    std::optional<std::string> iconNameForTopLevel(TTPickerView& pickerView, int32_t topLevel) override;
    void didSelectTopLevel(TTPickerView& pickerView, int32_t topLevel) override;
    void didSelectLevelsAtIndexPath(TTPickerView& pickerView, const TTIndexPath& indexPath) override;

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
    std::shared_ptr<platform::Button> areaButton;
    std::shared_ptr<platform::Button> categroyButton;
    std::shared_ptr<platform::Button> sortButton;
    std::shared_ptr<platform::Label> areaLabel;
    std::shared_ptr<platform::Label> categoryLabel;
    std::shared_ptr<platform::Label> sortLabel;
    std::shared_ptr<platform::ImageView> addressImage;
    std::shared_ptr<platform::ImageView> categoryImage;
    std::shared_ptr<platform::ImageView> sortImage;
    std::shared_ptr<platform::ImageView> indicatorImage;
    std::shared_ptr<platform::View> transparentView;
    std::shared_ptr<platform::View> selectionView;

  private:
    // Opens the pull-down on a list (0 area, 1 category, 2 sort), or closes it when it shows that list.
    void openPullDown(int32_t item);
    void closeAndRefresh();
};

}  // namespace quorvi
