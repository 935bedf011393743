#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "home/CitySwitchViewControllerDelegate.h"
#include "home/HomeProudctBaseTableViewController.h"
#include "platform/foundation/Json.h"
#include "platform/ui/AlertView.h"
#include "service/HomeScoreView.h"

namespace platform {
class Button;
class GestureRecognizer;
class ImageView;
class Label;
class Timer;
class View;
struct Notification;
}  // namespace platform

namespace quorvi {

class ADInfo;
class CityInfo;

// The Home tab: one table whose row 0 is the header cell and whose other rows are the deal index
// of the chosen city, page by page. It also shows the chosen city on its city button, detects the
// located city and offers to switch to it, and opens the city picker.
class HomeViewController : public HomeProudctBaseTableViewController,
                           public HomeScoreView,
                           public CitySwitchViewControllerDelegate,
                           public platform::AlertViewDelegate {
    PLATFORM_CLASS(HomeViewController)

  public:
    static constexpr const char* kListAction = "GetProductIndexList";
    static constexpr const char* kCityListAction = "GetCityList";
    static constexpr double kHeaderHeight = 435;
    static constexpr double kDealRowHeight = 100;
    static constexpr double kMoreRowHeight = 34;
    static constexpr double kCityButtonWidth = 60;

    HomeViewController();
    ~HomeViewController() override;

    static void bindings(platform::LayoutBindings& b);

    std::string iconImageName() const { return "btn_home_black.png"; }
    std::optional<std::string> iconImageNameSelected() const { return "btn_home_pink.png"; }
    std::optional<std::string> tabTitle() const { return ""; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void didReceiveMemoryWarning() override;

    void delayLoad();
    void refresh();
    void loadDataForPage(int32_t page) override;
    void districtUpdateSuccess();

    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(
        platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView,
                                 const platform::IndexPath& indexPath) override;

    // Located city and city switching.
    void reverseGeocoderDidFinish(const platform::Notification& notification);
    void clickedButtonAtIndex(platform::AlertView& alertView, int buttonIndex) override;
    void resetMenu(bool isLocal);
    void loadCityList();
    void setCityName(const std::string& name);
    void switchCity(platform::Button& sender);
    void cityPYUp();
    std::vector<std::shared_ptr<CityInfo>> cityArraySort();
    std::optional<std::vector<std::string>> cityPY(const std::vector<std::shared_ptr<CityInfo>>& cities);
    void cityGroupAction(const std::optional<std::vector<std::string>>& letters,
                         const std::vector<std::shared_ptr<CityInfo>>& cities);
    void citySwitchViewControllerDidSelectCity(const std::shared_ptr<CityInfo>& city) override;
    void homeSearchViewControllerDidSelectCity(const std::shared_ptr<CityInfo>& city);
    void loginCanceled();

    // Built by other parts of the Home screen; empty here.
    void initSubviews() {}
    void searchAction(platform::GestureRecognizer&) {}
    void loadAd() {}
    void loadRollAd() {}
    void pageTurn() {}
    void loadScore() {}
    void checkNewVerson() {}

    void setScoreLabelText(const std::string& text) override;
    void setLoginLinkHidden(bool hidden) override;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::View> searchBtnBar;
    std::shared_ptr<platform::Button> switchCityButton;
    std::shared_ptr<platform::ImageView> cityImageView;
    // The points line and the log-in link.
    std::shared_ptr<platform::Label> scoreLabel;
    std::shared_ptr<platform::Label> dengluchakan;

    std::vector<std::shared_ptr<CityInfo>> defaultCityArray;
    std::vector<std::shared_ptr<CityInfo>> cityArray;
    std::optional<std::vector<std::vector<std::string>>> cityPYGroupArray;
    std::optional<std::vector<std::vector<std::shared_ptr<CityInfo>>>> cityGroupArray;
    std::vector<std::shared_ptr<ADInfo>> adArray;
    std::vector<std::shared_ptr<ADInfo>> rollAdArray;
    platform::Json params;
    bool firstReverse = false;
    int alertCount = 0;

    const std::shared_ptr<platform::Timer>& sliderTimer() const { return sliderTimer_; }

  private:
    // YES when the located city lies in the home province.
    bool locatedCityIsLocal();

    std::shared_ptr<platform::Timer> sliderTimer_;
};

}  // namespace quorvi
