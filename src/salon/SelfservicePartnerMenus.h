#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/LayoutBindings.h"
#include "shell/TTPickerViewDelegate.h"

namespace platform {
class Button;
class ImageView;
class Label;
class View;
}  // namespace platform

namespace quorvi {

class BizzoneInfo;
class DistrictInfo;
class PullDownMenus;
class SortInfo;
class TTPickerView;

// The area and sort menus over the booking's salon list: the bar of the filtered lists, the one
// drop-down picker, the chosen district, zone and sort, and the codes the salon list sends.
// Opening a menu marks its button; a final choice closes it and asks the owner for page 1.
// A district choice starts its zones again at "all", and indexes outside a list read as "all".
class SelfservicePartnerMenus : public platform::LayoutOwner,
                                public TTPickerViewDelegate,
                                public std::enable_shared_from_this<SelfservicePartnerMenus> {
    PLATFORM_CLASS(SelfservicePartnerMenus)

  public:
    static constexpr const char* kLayoutName = "SelfservicePartnerMenus";
    static constexpr const char* kAllAreasTitle = "全部区域";
    static constexpr const char* kAllDistrictsName = "全部地区";
    static constexpr const char* kAllZonesName = "全部商圈";
    static constexpr double kBarHeight = 43;
    static constexpr double kPickerHeight = 264;
    // Which menu the picker shows (selectItem).
    static constexpr int32_t kAreaMenu = 0;
    static constexpr int32_t kSortMenu = 2;

    static void bindings(platform::LayoutBindings& b);

    // Puts the bar on top of `page` and the closed picker into `screenView` at `pickerTop`;
    // `reload` asks for page 1 of the salons after a choice.
    static std::shared_ptr<SelfservicePartnerMenus> install(platform::View& page, platform::View& screenView,
                                                            double pickerTop, std::function<void()> reload);

    void initAddress();
    void initSort();
    void initPickerView(platform::View& screenView, double top);

    // "" for all districts (and for any row outside the list).
    std::string getDistrictCode() const;
    // "" for all zones, without a district, or for a row outside the zone list.
    std::string getBizzoneCode(const std::string& districtCode) const;
    // The chosen sort's id ("ordertype"), row 0's when the index lies outside the list.
    std::string sortId() const;

    void areaButtonAction(platform::Button& sender);
    void sortButtonAction(platform::Button& sender);
    // The bar's category control has nothing to offer here.
    void categoryButtonAction(platform::Button&) {}
    void transparentViewPressed();
    // The dimming button behind the picker closes the open menu.
    void pickViewMask(platform::Button& sender);
    void hidePullDownMenu();
    bool isOpen() const;

    int32_t numberOfRowsInTopLevel(TTPickerView& pickerView) override;
    int32_t numberOfRowsByTopLevel(TTPickerView& pickerView, int32_t topLevel) override;
    std::optional<std::string> titleForTopLevel(TTPickerView& pickerView, int32_t topLevel) override;
    std::optional<std::string> titleForIndexPath(TTPickerView& pickerView, const TTIndexPath& indexPath) override;
    std::optional<std::string> iconNameForTopLevel(TTPickerView& pickerView, int32_t topLevel) override;
    void didSelectTopLevel(TTPickerView& pickerView, int32_t topLevel) override;
    void didSelectLevelsAtIndexPath(TTPickerView& pickerView, const TTIndexPath& indexPath) override;

    std::vector<std::shared_ptr<DistrictInfo>> districtArray;
    std::vector<std::shared_ptr<BizzoneInfo>> curbizzoneArray;
    std::vector<std::shared_ptr<SortInfo>> sortArray;
    int32_t districtSelectIndex = 0;
    int32_t bizzoneSelectIndex = 0;
    int32_t sortSelectIndex = 0;
    int32_t selectItem = kAreaMenu;
    std::shared_ptr<TTPickerView> pickerView;
    std::function<void()> reload;

    // The bar, from the filtered lists' layout.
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
    std::shared_ptr<platform::Button> pickViewMaskBtn;

  private:
    // The bar's pull-down as the salon list styles it: its own pointers, the dimming button, no
    // category menu, and an empty menu still opens.
    PullDownMenus pullDownMenus() const;
    void openPullDown(int32_t item);
    void closeAndReload();
};

}  // namespace quorvi
