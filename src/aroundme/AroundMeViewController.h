#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Json.h"
#include "shell/PartnerBaseTableViewController.h"

namespace platform {
class Button;
class Label;
class View;
}  // namespace platform

namespace quorvi {

class PartnerInfo;

// The Around me tab: the merchants (part 0) or the group-purchase deals (part 1) around the user
// in the chosen city, page by page, narrowed by the area, category and sort pull-downs. A row
// opens the merchant, salon or deal page; the map action shows the list on the merchant or deal
// map; the search action opens the keyword search. A change of city resets the filters.
class AroundMeViewController : public PartnerBaseTableViewController {
    PLATFORM_CLASS(AroundMeViewController)

  public:
    static constexpr int kMerchantPart = 0;
    static constexpr int kDealPart = 1;
    static constexpr const char* kDealAction = "GetProductIndexList";
    static constexpr double kRecordRowHeight = 100;
    static constexpr double kMoreRowHeight = 44;
    static constexpr double kMerchantMark = 50;
    static constexpr double kDealMark = 104;
    static constexpr const char* kRefusedMerchants = "网络数据加载失败，请稍后重试！";
    static constexpr const char* kAllAreasCaption = "全部区域";
    // A filter button's icon and label are centred in a slot this wide; the label is as wide as
    // its text up to the most.
    static constexpr double kFilterSlotWidth = 94;
    static constexpr double kFilterLabelMostWidth = 60;
    static constexpr double kPickerTop = 106;
    // Where the list stands when the located city is not the home one.
    static constexpr double kFallbackLatitude = 39.9074;
    static constexpr double kFallbackLongitude = 116.3742;

    static void bindings(platform::LayoutBindings& b);

    using PartnerBaseTableViewController::PartnerBaseTableViewController;
    ~AroundMeViewController() override;

    std::string iconImageName() const { return "btn_aroundme_black.png"; }
    std::optional<std::string> tabTitle() const { return std::nullopt; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void initSort() override;
    // The pull-down stands just under the filter bar.
    void initPickerView() override;
    void loadDataForPage(int32_t page) override;
    void refresh() override;

    void partnerClick(platform::Button& sender);
    void groupClick(platform::Button& sender);
    void showMap(platform::Button& sender);
    void showSearch(platform::Button& sender);
    virtual void backClick(platform::Button& sender);
    void switchCityRefresh();
    void clearCache();
    void failurePrompted(const std::string& text);

    // A final choice also lays its button out again; the all-districts row captions "全部区域".
    void didSelectTopLevel(TTPickerView& pickerView, int32_t topLevel) override;
    void didSelectLevelsAtIndexPath(TTPickerView& pickerView, const TTIndexPath& indexPath) override;
    // Category rows name their icon; area and sort rows answer their own name.
    std::optional<std::string> iconNameForTopLevel(TTPickerView& pickerView, int32_t topLevel) override;
    void changeAreaIIconFrame();
    void changeCategroyIconFrame();
    void changeSortIconFrame();
    // Lays out the three buttons: category, area, sort.
    void initPickViewLabel();

    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(
        platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int section) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;

    // The request parameters of a page of the merchants and of the deals.
    virtual platform::Json merchantParameters(int32_t page);
    virtual platform::Json dealParameters(int32_t page);

    // The name the tab bar reads out for the picture-only tab.
    std::string tabLabel() const { return "周 边"; }

    int showWhichPart = kMerchantPart;
    double latitude = 0;
    double longitude = 0;
    platform::Json paramsParnter;
    platform::Json paramsGroup;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::View> barView;
    std::shared_ptr<platform::Label> titleLabel;

  protected:
    // What the mall list sets differently.
    virtual int initialPart() const { return kMerchantPart; }
    virtual std::string emptyToast(int part) const;
    virtual bool opensSalonPage(const PartnerInfo& partner) const;
    // Remembers the parameters of a request just built.
    virtual void keepParameters(int part, const platform::Json& parameters);
    virtual platform::Json mapParameters(int part) const;
    void switchToPart(int part);

  private:
    void layOutFilterButton(int32_t menu);
};

}  // namespace quorvi
