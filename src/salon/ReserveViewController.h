#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Json.h"
#include "shell/PartnerBaseTableViewController.h"

namespace platform {
class Button;
class View;
}  // namespace platform

namespace quorvi {

// The hair salons of the chosen city made as a tab root: pages of salon rows, a distance menu and
// a category menu whose tree it asks for itself (renewing the category cache), and the deal map of
// the list. Neither menu narrows the list: a distance reloads page 1 as it was. A row opens the
// salon's own booking. The application builds it at start-up but puts it in no tab.
class ReserveViewController : public PartnerBaseTableViewController {
    PLATFORM_CLASS(ReserveViewController)

  public:
    static constexpr const char* kCategory = "3";
    static constexpr const char* kSubCategory = "140";
    static constexpr const char* kRefusedList = "网络数据加载失败，请稍后重试！";
    static constexpr const char* kClearCacheNotification = "clearCache";
    // The menus the picker shows (selectItem).
    static constexpr int32_t kDistanceMenu = 0;

    static void bindings(platform::LayoutBindings& b);

    ReserveViewController() = default;
    ~ReserveViewController() override;

    std::string iconImageName() const { return "btn_time_black.png"; }
    std::optional<std::string> tabTitle() const { return std::nullopt; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The "GetPartnerList" page; its parameters are kept in params for the map.
    void loadDataForPage(int32_t page) override;
    platform::Json listParameters(int32_t page) const;
    void clearCache();

    void distanceButtonAction(platform::Button& sender);
    void areaAction(platform::Button& sender);
    void sortAction(platform::Button& sender);
    void showMap(platform::Button& sender);
    // Back to the root of the application's navigation container.
    using BaseViewController::backAction;
    void backAction(platform::View& sender) override;

    // Its menus are its own: the managers' fresh trees change nothing here.
    void districtUpdate() override {}
    void categoryUpdate() override {}
    void categoryChoiceShown(CategoryChoice choice, const std::string& name) override;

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

    std::vector<std::string> distanceArray;
    // The parameters of the latest list request.
    platform::Json params;

    std::shared_ptr<platform::View> naviView;
    std::shared_ptr<platform::Button> distanceButton;

  protected:
    MenuShape menuShape(int32_t item) const override;
};

}  // namespace quorvi
