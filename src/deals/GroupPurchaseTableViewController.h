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

// The deals of the chosen city, page by page, narrowed by the area, category and sort
// pull-downs, with a map mode; every row opens the deal detail.
class GroupPurchaseTableViewController : public PartnerBaseTableViewController {
    PLATFORM_CLASS(GroupPurchaseTableViewController)

  public:
    static constexpr const char* kAction = "GetProductList";
    static constexpr const char* kAllZonesName = "全部商圈";
    static constexpr double kDealRowHeight = 100;
    static constexpr double kMoreRowHeight = 44;
    static constexpr int32_t kPageSize = 10;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;

    void loadDataForPage(int32_t page) override;
    void refresh();
    void initSort() override;
    void doAfterLoadDistrict() override;

    void areaButtonAction(platform::Button& sender);
    void categoryButtonAction(platform::Button& sender);
    void sortButtonAction(platform::Button& sender);
    void mapButtonAction(platform::Button& sender);
    void backButtonAction(platform::Button& sender);
    void transparentViewPressed();
    void hidePullDownMenu();
    void rotateWithHidePullFlag(bool open);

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

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::View> menuView;
    std::shared_ptr<platform::Button> areaButton;
    std::shared_ptr<platform::Button> categroyButton;
    std::shared_ptr<platform::Button> sortButton;
    std::shared_ptr<platform::Label> areaLabel;
    std::shared_ptr<platform::Label> categoryLabel;
    std::shared_ptr<platform::Label> sortLabel;
    std::shared_ptr<platform::Button> areaIconButton;
    std::shared_ptr<platform::Button> categoryIconButton;
    std::shared_ptr<platform::Button> sortIconButton;
    std::shared_ptr<platform::ImageView> addressImage;
    std::shared_ptr<platform::ImageView> categoryImage;
    std::shared_ptr<platform::ImageView> sortImage;
    std::shared_ptr<platform::ImageView> indicatorImage;
    std::shared_ptr<platform::View> transparentView;
    std::shared_ptr<platform::Button> mapButton;

    // 0 the ordinary list; 1 hides the map and asks without the area and map-box keys.
    int fromType = 0;
    // The last list request, handed to the map mode; null before any.
    platform::Json params;

  private:
    platform::Json listParameters(int32_t page);
    // Opens the pull-down on a list (0 area, 1 category, 2 sort), or closes it when it shows that list.
    void openPullDown(int32_t item);
    void closeAndRefresh();
};

}  // namespace quorvi
