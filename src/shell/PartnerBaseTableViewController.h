#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/Json.h"
#include "shell/TTPickerViewDelegate.h"
#include "shell/TTRefreshTableViewController.h"

namespace platform {
class Button;
class ImageView;
class Label;
class View;
}  // namespace platform

namespace quorvi {

class BizzoneInfo;
class CategoryInfo;
class DistrictInfo;
class PullDownMenus;
class SortInfo;
class TTPickerView;

// The base of the paged lists narrowed by where (district, business zone), what (category,
// sub-category) and in which order (sort). It keeps the choices and the chosen rows, turns them
// into the codes the services expect, makes the drop-down picker the screen fills, rebuilds the
// district and category lists when the managers announce fresh trees, and by default loads
// merchants with "GetPartnerList".
//
// Row 0 of every list stands for all: districts and zones are sent as "", categories and
// sub-categories as "0". An index of -1 makes the preset record (district, bizzone, category,
// subCategory) count instead of a row; an index past the end of its list (a refreshed tree may
// shrink it) reads as row 0.
//
// The pull-down menus of every filtered list live here: the area, category and sort buttons of the
// list's filter bar open the picker, a choice sets the labels, closes the menu and loads page 1.
// A top-row choice resets its second column to row 0 (a preset sub-category or zone survives only
// re-choosing its own top row); "all" or a top row without a second column also empties that
// column. The index setters themselves stay plain.
class PartnerBaseTableViewController : public TTRefreshTableViewController, public TTPickerViewDelegate {
    PLATFORM_CLASS(PartnerBaseTableViewController)

  public:
    static constexpr const char* kAction = "GetPartnerList";
    static constexpr const char* kAllDistrictsName = "全部地区";
    static constexpr const char* kAllCategoriesName = "全部分类";
    static constexpr const char* kAllZonesName = "全部商圈";

    // The menus the picker shows (selectItem).
    static constexpr int32_t kAreaMenu = 0;
    static constexpr int32_t kCategoryMenu = 1;
    static constexpr int32_t kSortMenu = 2;

    // What differs between the lists' filter bars.
    struct PullDownStyle {
        // x of the pointer under the area, category and sort buttons.
        std::array<double, 3> indicatorX{80, 187, 292};
        // The deal lists with a filter bar of their own place the sort pointer one point further.
        static constexpr std::array<double, 3> kDealListIndicatorX{80, 187, 293};
        // The open menu's icon button is selected and its label drawn in the highlight colour.
        bool marksOpenControl = false;
        // Row 0 of a category's second column labels the button with the category's own name
        // (otherwise with the row's "全部…").
        bool wholeCategoryRowShowsCategoryName = true;
        // Closing sets every arrow at rest at once (otherwise the open menu's arrow turns on,
        // back to rest).
        bool arrowsRestAtOnceOnClose = false;
    };
    // What a category choice showed, for lists whose title follows it.
    enum class CategoryChoice { All, TopRow, SecondColumnRow };

    static void bindings(platform::LayoutBindings& b);

    using TTRefreshTableViewController::TTRefreshTableViewController;
    ~PartnerBaseTableViewController() override;

    virtual std::string getSubCategory(const std::string& categoryCode);
    virtual std::string getCategory();
    std::string getDistrictCode();
    std::string getBizzoneCode(const std::string& districtCode);

    // The "GetPartnerList" page request.
    void loadDataForPage(int32_t page) override;
    // Page 1 with the recommended order first, whatever sort is chosen.
    void loadFirstPageSortRecommend();
    // Hooks after categoryArray / districtArray were (re)built.
    virtual void doAfterLoadCategory() {}
    virtual void doAfterLoadDistrict() {}

    void viewDidLoad() override;
    // On "district_update_success" / "category_update_success": rebuilt as initAddress /
    // initCategory do; the chosen indexes stay. A list whose menus are its own overrides them.
    virtual void districtUpdate();
    virtual void categoryUpdate();

    virtual void initPickerView();
    virtual void initAddress();
    virtual void initCategory();
    virtual void initSort();
    void didReceiveMemoryWarning() override;

    // Page 1 again with the current choices.
    virtual void refresh();

    // The filter bar's buttons open their menu, switch to it, or close it when it is open.
    void areaButtonAction(platform::Button& sender);
    void categoryButtonAction(platform::Button& sender);
    void sortButtonAction(platform::Button& sender);
    void transparentViewPressed();
    void hidePullDownMenu();
    // Opening turns the open menu's arrow over and marks its button, the other arrows at rest;
    // closing brings the arrows to rest.
    void rotateWithHidePullFlag(bool open);
    // Before a menu opens: a preset district / category becomes its row, and the second column
    // of the chosen row is built.
    void searchDistrictIndexAndBizzone();
    void searchCategoryIndexAndSubCategory();
    // The category tree asked for by the list itself (CategoryListRequest), not from the manager:
    // none leaves the menu empty.
    void getCategoryListFromNetwork();
    // After a category choice; the lists whose title follows the category override it.
    virtual void categoryChoiceShown(CategoryChoice /*choice*/, const std::string& /*name*/) {}

    // The picker's questions, answered from the menu that is open.
    void didSelectLevelsAtIndexPath(TTPickerView& pickerView, const TTIndexPath& indexPath) override;
    void didSelectTopLevel(TTPickerView& pickerView, int32_t topLevel) override;
    int32_t numberOfRowsInTopLevel(TTPickerView& pickerView) override;
    int32_t numberOfRowsByTopLevel(TTPickerView& pickerView, int32_t topLevel) override;
    std::optional<std::string> titleForTopLevel(TTPickerView& pickerView, int32_t topLevel) override;
    std::optional<std::string> titleForIndexPath(TTPickerView& pickerView,
                                                 const TTIndexPath& indexPath) override;
    std::optional<std::string> iconNameForTopLevel(TTPickerView& pickerView, int32_t topLevel) override;

    std::shared_ptr<TTPickerView> pickerView;
    // The zones of the district opened in the picker; row 0 is the list's entry for all zones.
    std::vector<std::shared_ptr<BizzoneInfo>> curbizzoneArray;
    // The sub-categories of the category opened; row 0 is the list's entry for the whole category.
    std::vector<std::shared_ptr<CategoryInfo>> curCategoryArray;
    std::vector<std::shared_ptr<SortInfo>> sortArray;
    // Which menu the picker shows (0 area, 1 category, 2 sort); the lists' own.
    int32_t selectItem = 0;
    PullDownStyle pullDownStyle;

    // The filter bar, bound from the list's layout; the icon buttons are optional.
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

    const std::vector<std::shared_ptr<DistrictInfo>>& districtArray() const { return _districtArray; }
    void setDistrictArray(std::vector<std::shared_ptr<DistrictInfo>> list) {
        _districtArray = std::move(list);
    }
    const std::vector<std::shared_ptr<CategoryInfo>>& categoryArray() const { return _categoryArray; }
    void setCategoryArray(std::vector<std::shared_ptr<CategoryInfo>> list) {
        _categoryArray = std::move(list);
    }

    const std::shared_ptr<DistrictInfo>& district() const { return _district; }
    void setDistrict(std::shared_ptr<DistrictInfo> district) { _district = std::move(district); }
    const std::shared_ptr<BizzoneInfo>& bizzone() const { return _bizzone; }
    void setBizzone(std::shared_ptr<BizzoneInfo> bizzone) { _bizzone = std::move(bizzone); }
    const std::shared_ptr<CategoryInfo>& category() const { return _category; }
    void setCategory(std::shared_ptr<CategoryInfo> category) { _category = std::move(category); }
    const std::shared_ptr<CategoryInfo>& subCategory() const { return _subCategory; }
    void setSubCategory(std::shared_ptr<CategoryInfo> subCategory) { _subCategory = std::move(subCategory); }

    int32_t districtSelectIndex() const { return _districtSelectIndex; }
    void setDistrictSelectIndex(int32_t index) { _districtSelectIndex = index; }
    int32_t bizzoneSelectIndex() const { return _bizzoneSelectIndex; }
    void setBizzoneSelectIndex(int32_t index) { _bizzoneSelectIndex = index; }
    int32_t categorySelectIndex() const { return _categorySelectIndex; }
    void setCategorySelectIndex(int32_t index) { _categorySelectIndex = index; }
    int32_t subCategorySelectIndex() const { return _subCategorySelectIndex; }
    void setSubCategorySelectIndex(int32_t index) { _subCategorySelectIndex = index; }
    int32_t sortSelectIndex() const { return _sortSelectIndex; }
    void setSortSelectIndex(int32_t index) { _sortSelectIndex = index; }

  protected:
    // What a menu offers when its button is pressed.
    struct MenuShape {
        // None: the button does nothing.
        size_t rows = 0;
        int32_t levels = 1;
        // Before it shows, a preset becomes its row, the chosen row's second column is built and
        // the chosen top row is marked.
        bool marksChosenRow = false;
    };
    // The area and category menus over their lists with two columns, the sort menu with one; a
    // list with menus of another shape overrides it.
    virtual MenuShape menuShape(int32_t item) const;
    // Where the picker stands: under the filter bar, 20 points lower where the status bar is drawn
    // over the screen.
    virtual double pickerTop() const;
    // Opens the menu, switches the picker to it, or closes it when it is the one open.
    void openPullDown(int32_t item);
    // The bar's pull-down as this list styles it.
    PullDownMenus pullDownMenus() const;

    // The sort row chosen, row 0 when the index lies outside the list; none for an empty list.
    std::shared_ptr<SortInfo> chosenSort() const;
    // The parameters of the page request (ordertype "1" when recommendedFirst).
    platform::Json partnerListParameters(int32_t page, bool recommendedFirst);
    // The area label names the chosen area: "全部地区" for all, else the preset zone or district.
    void showChosenArea();
    // The map of the merchants listed so far, paging on this list's query.
    void openPartnerMap();
    // This list's query as the map sends it: the map sorts on its own and pages every chain.
    platform::Json partnerMapParameters();

  private:
    void closeAndRefresh();
    void chooseDistrict(TTPickerView& picker, int32_t row);
    void chooseCategory(TTPickerView& picker, int32_t row);
    void chooseSort(int32_t row);
    // A fresh district list while the area menu is open: its marked row may be gone.
    void districtsReloadedUnderPullDown();
    void requestPage(int32_t page, bool recommendedFirst);
    // The base's own rebuilds, also used by the update notifications whatever a list replaces.
    void initAddressList();
    void initCategoryList();

    std::vector<std::shared_ptr<DistrictInfo>> _districtArray;
    std::vector<std::shared_ptr<CategoryInfo>> _categoryArray;
    std::shared_ptr<DistrictInfo> _district;
    std::shared_ptr<BizzoneInfo> _bizzone;
    std::shared_ptr<CategoryInfo> _category;
    std::shared_ptr<CategoryInfo> _subCategory;
    int32_t _districtSelectIndex = 0;
    int32_t _bizzoneSelectIndex = 0;
    int32_t _categorySelectIndex = 0;
    int32_t _subCategorySelectIndex = 0;
    int32_t _sortSelectIndex = 0;
};

}  // namespace quorvi
