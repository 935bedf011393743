#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "home/CitySwitchViewControllerDelegate.h"
#include "home/HomeSearchViewControllerDelegate.h"
#include "platform/foundation/Json.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/TextFieldDelegate.h"
#include "shell/BaseViewController.h"
#include "shell/PageLoader.h"

namespace platform {
class Button;
class ImageView;
class TableView;
class TextField;
class View;
}  // namespace platform

namespace quorvi {

class CityInfo;
class GroupPurchaseInfo;

// Keyword search of the chosen city's deals: one list of at most 100 rows, each opening its
// detail. While the field has the keyboard the earlier keywords are offered (all of them, or the
// ones matching what is typed); at rest nine buttons open the deal list of a preset category.
// The city button opens the city picker and tells the opener the city chosen.
//
// The keyword history lives in the cache file "cache_local_keyword", newest first, each entry
// {"word": keyword, "pinyin": " "}; the screen reads it when its view loads and whenever it comes
// back into view, and writes it whenever it goes out of view, so search screens stacked over one
// another share one history.
class HomeSearchViewController : public BaseViewController,
                                 public platform::TableViewDataSource,
                                 public platform::TableViewDelegate,
                                 public platform::TextFieldDelegate,
                                 public CitySwitchViewControllerDelegate {
    PLATFORM_CLASS(HomeSearchViewController)

  public:
    static constexpr const char* kSearchAction = "GetProductIndexList";
    static constexpr const char* kHistoryCache = "cache_local_keyword";
    static constexpr const char* kNoResultText = "未找到相关信息";
    static constexpr int kPageSize = 100;
    // Typed text is a pattern: one that backtracks without end must not freeze the screen.
    static constexpr int kPatternTimeLimit = 50;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // City button.
    void switchCity(platform::Button& sender);
    void setCityName(const std::string& name);
    void citySwitchViewControllerDidSelectCity(const std::shared_ptr<CityInfo>& city) override;

    // Searching.
    void searchAction();
    void loadDataWithKeyword(const std::string& keyword);
    void cancelSearch(platform::Button& sender);
    void cancelAction(platform::Button& sender);

    // History.
    void keywordChange(platform::TextField& sender);
    void addLocalKeywords(const platform::Json& entry);

    // Shortcut buttons.
    void foodButtonAction(platform::Button& sender);
    void westfoodButtonAction(platform::Button& sender);
    void cakeButtonAction(platform::Button& sender);
    void xiangFoodButtonAction(platform::Button& sender);
    void cafeButtonAction(platform::Button& sender);
    void filmButtonAction(platform::Button& sender);
    void ktvButtonAction(platform::Button& sender);
    void hotelButtonAction(platform::Button& sender);
    void femaleAction(platform::Button& sender);

    void textFieldDidBeginEditing(platform::TextField& textField) override;
    // The keyboard's search key.
    bool textFieldShouldReturn(platform::TextField& textField) override;

    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(
        platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    void scrollViewWillBeginDragging(platform::ScrollView& scrollView) override;

    // Set by the opener before the view loads.
    std::string currentCity;
    std::vector<std::shared_ptr<CityInfo>> cityArray;
    std::weak_ptr<HomeSearchViewControllerDelegate> mDelegate;

    std::string keywords;
    // None after cancelling.
    std::optional<std::vector<std::shared_ptr<GroupPurchaseInfo>>> resultArray;
    std::vector<platform::Json> localKeywordArray;
    std::vector<platform::Json> localResultArray;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::Button> switchCityButton;
    std::shared_ptr<platform::ImageView> searchImageBg;
    std::shared_ptr<platform::TextField> searchField;
    std::shared_ptr<platform::Button> cancelSearchBtn;
    std::shared_ptr<platform::TableView> mTableView;
    std::shared_ptr<platform::TableView> localTableView;
    std::shared_ptr<platform::View> btnbgView;
    std::shared_ptr<platform::View> searchView;

  private:
    struct SearchLayout {
        double searchBackgroundWidth;
        double searchFieldWidth;
        double cancelX;
        double panelY;
    };
    void applyLayout(const SearchLayout& layout);
    static SearchLayout typingLayout();
    static SearchLayout restingLayout();

    void loadLocalKeywords();
    void saveLocalKeywords() const;
    // Shows the history list over the result list, which stops scrolling at its top.
    void showHistoryList();
    void hideHistoryList();
    void offerWholeHistory();
    void openProductList(const std::string& name, const std::string& id,
                         const std::optional<std::pair<std::string, std::string>>& subCategory);
    std::shared_ptr<GroupPurchaseInfo> resultAt(int row) const;

    // Each search is a first page: an answer to an older search is dropped.
    int32_t searchPage_ = 0;
    bool searchHasMore_ = false;
    bool searching_ = false;
    PageLoader search_{searchPage_, searchHasMore_, searching_};
    bool hasAppeared_ = false;
};

}  // namespace quorvi
