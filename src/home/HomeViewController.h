#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "home/CitySwitchViewControllerDelegate.h"
#include "home/CoverFlowViewDataSource.h"
#include "home/CoverFlowViewDelegate.h"
#include "home/HomeLayout.h"
#include "home/HomeProudctBaseTableViewController.h"
#include "home/HomeSearchViewControllerDelegate.h"
#include "platform/foundation/Json.h"
#include "platform/ui/AlertView.h"
#include "service/HomeScoreView.h"

namespace platform {
class Button;
class GestureRecognizer;
class Image;
class ImageView;
class Label;
class ScrollView;
class Timer;
class View;
struct Notification;
}  // namespace platform

namespace quorvi {

class ADInfo;
class CityInfo;
class CoverFlowView;
class HomeBtnTableViewCell;

// The Home tab: one table whose row 0 is the header cell and whose other rows are the deal index
// of the chosen city, page by page. It also shows the chosen city on its city button, detects the
// located city and offers to switch to it, and opens the city picker.
class HomeViewController : public HomeProudctBaseTableViewController,
                           public HomeScoreView,
                           public CitySwitchViewControllerDelegate,
                           public HomeSearchViewControllerDelegate,
                           public CoverFlowViewDataSource,
                           public CoverFlowViewDelegate,
                           public platform::AlertViewDelegate {
    PLATFORM_CLASS(HomeViewController)

  public:
    static constexpr const char* kListAction = "GetProductIndexList";
    static constexpr const char* kCityListAction = "GetCityList";
    static constexpr const char* kAdAction = "GetNewADList";
    static constexpr const char* kScoreAction = "GetIntegral";
    static constexpr const char* kVersionAction = "CheckClientVersion";
    static constexpr const char* kAdCacheFile = "cache_ad_list.plist";
    static constexpr const char* kRollAdCacheFile = "cache_roll_ad_list.plist";
    static constexpr const char* kAlertCountKey = "alertCount";
    // The new-version offer is made this many times over the life of the installation.
    static constexpr int kMaxVersionOffers = 3;
    static constexpr int kCitySwitchAlertTag = 0;
    static constexpr int kVersionAlertTag = 1;
    static constexpr double kHeaderHeight = 435;
    static constexpr double kDealRowHeight = 100;
    static constexpr double kMoreRowHeight = 34;
    static constexpr double kCityButtonWidth = HomeLayout::kCityButtonWidth;
    static constexpr const char* kFlowPlaceholder = "flow_default_pic.png";
    static constexpr double kAutoScrollDuration = 0.876;

    HomeViewController();
    ~HomeViewController() override;

    static void bindings(platform::LayoutBindings& b);

    std::string iconImageName() const { return "btn_home_black.png"; }
    std::optional<std::string> iconImageNameSelected() const { return "btn_home_pink.png"; }
    std::optional<std::string> tabTitle() const { return ""; }
    std::string tabLabel() const { return "首 页"; }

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
    void homeSearchViewControllerDidSelectCity(const std::shared_ptr<CityInfo>& city) override;
    void loginCanceled();
    // A district refresh of the screen's own, which nothing calls: the district manager keeps
    // the tree in use. An accepted tree stamps its time and, for the cached city, is kept.
    void getDistrictListFromNetwork();
    void saveUpdateTime(const std::string& cacheType, const std::string& key);

    // Header buttons and navigation.
    void searchAction(platform::GestureRecognizer& sender);
    void qreadAction(platform::Button& sender);
    void mapAction(platform::Button& sender);
    void travelButtonAction(platform::Button& sender);
    void groupPurchaseAction(platform::Button& sender);
    void RankingListButtonAction(platform::Button& sender);
    // Opens entry `sender.tag()` of adArray.
    void tapPressed(platform::Button& sender);
    // Asks for a login when nobody is logged in, and runs again once the login has succeeded.
    void vipAction();
    // The older layout below the bar, on tall windows.
    void initSubviews();
    // The older menu's eight buttons in two rows and their captions; nothing calls it.
    void resetMainBtn();
    void setLabelFrame(platform::Label& label);
    void setLabelFrame2(platform::Label& label);

    // Advertisements and the picture slider.
    void loadAd();
    void loadRollAd();
    void initFourAd(const std::vector<std::shared_ptr<ADInfo>>& ads);
    void initRollAd(const std::vector<std::shared_ptr<ADInfo>>& ads);
    void pageTurn();
    // The older cover flow shows the picture ads by index modulo their number; the screen never
    // gives it a count, so in use it shows none.
    void requestImageForItemAtIndex(CoverFlowView& coverFlow, size_t index) override;
    std::shared_ptr<platform::Image> defaultImage(CoverFlowView& coverFlow) override;
    void didSelectItemAtIndex(CoverFlowView& coverFlow, size_t index) override;
    // Moves the header row's further scroll view half a page on, or back to the start after
    // its last page; nothing calls it.
    void autoScrollView();

    // Points line and version check.
    void loadScore();
    void resetScoreView(bool isLocal, bool isMobile);
    void restScoreiPhone5();
    void checkNewVerson();
    void versionUpdate(const std::string& note);
    void failurePrompted(const std::string& message);

    void setScoreLabelText(const std::string& text) override;
    void setLoginLinkHidden(bool hidden) override;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::View> searchBtnBar;
    std::shared_ptr<platform::Button> switchCityButton;
    std::shared_ptr<platform::ImageView> cityImageView;
    // The points line and the log-in link.
    std::shared_ptr<platform::Label> scoreLabel;
    std::shared_ptr<platform::Label> dengluchakan;
    // The older layout: the points background, the cover-flow background, the area below it
    // (its subviews tagged 1 and 2) and the view beside it.
    std::shared_ptr<platform::View> scoreBgView;
    std::shared_ptr<platform::ImageView> flowBgImageView;
    std::shared_ptr<platform::ScrollView> mScrollView;
    std::shared_ptr<platform::View> jingdianView;
    std::shared_ptr<CoverFlowView> flowView;
    // The older menu, row one then row two.
    std::shared_ptr<platform::Button> menuButtonOne, menuButtonTwo, menuButtonThree, menuButtonFour;
    std::shared_ptr<platform::Button> menuButtonFive, menuButtonSix, menuButtonSeven, menuButtonEight;
    std::shared_ptr<platform::Label> menuLabelOne, menuLabelTwo, menuLabelThree, menuLabelFour;
    std::shared_ptr<platform::Label> menuLabelFive, menuLabelSix, menuLabelSeven, menuLabelEight;

    std::vector<std::shared_ptr<CityInfo>> defaultCityArray;
    std::vector<std::shared_ptr<CityInfo>> cityArray;
    std::optional<std::vector<std::vector<std::string>>> cityPYGroupArray;
    std::optional<std::vector<std::vector<std::shared_ptr<CityInfo>>>> cityGroupArray;
    std::vector<std::shared_ptr<ADInfo>> adArray;
    std::vector<std::shared_ptr<ADInfo>> rollAdArray;
    platform::Json params;
    bool firstReverse = false;
    // Start-up loads that failed (a network blip): asked again when Home shows again.
    bool startLoaded_ = false;
    bool firstPageFailed_ = false;
    bool quietReload_ = false;  // a retry on showing again: no waiting overlay over the screen
    bool adFailed_ = false;
    bool rollAdFailed_ = false;
    bool cityListFailed_ = false;
    int alertCount = 0;
    // The points as answered, and whether the customer subscribes to the regional carrier.
    std::optional<std::string> scoreValue;
    bool isMobile = false;
    // From the last version answer that offered a newer client.
    std::string versonUrl;
    std::string updateNote;

    const std::shared_ptr<platform::Timer>& sliderTimer() const { return sliderTimer_; }

  private:
    // Row 0 while it is on screen.
    std::shared_ptr<HomeBtnTableViewCell> headerCell() const;
    // One kind of advertisement: the picture ads or the slider's.
    void loadAdvertisements(const std::string& area, const std::string& cacheFile, bool pictureAds);

    std::shared_ptr<platform::Timer> sliderTimer_;
};

}  // namespace quorvi
