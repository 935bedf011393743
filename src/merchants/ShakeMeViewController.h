#pragma once

#include <memory>
#include <string>
#include <vector>

#include "merchants/FilterView.h"
#include "platform/foundation/Json.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "shell/BaseViewController.h"

namespace platform {
class Button;
class SystemSound;
class TableView;
class View;
}  // namespace platform

namespace quorvi {

class CategoryInfo;
class PartnerInfo;

// Kinds of motion the phone reports to the screen in front.
enum class MotionSubtype { None, Shake };

// Shake (or tap) for up to two merchant suggestions near the user, narrowed by spend per head
// and category. Merchants suggested once are left out of later shakes until the application
// goes to the background. Sounds mark the shake, a match and no match.
class ShakeMeViewController : public BaseViewController,
                              public platform::TableViewDataSource,
                              public platform::TableViewDelegate,
                              public FilterViewDelegate {
    PLATFORM_CLASS(ShakeMeViewController)

  public:
    static constexpr const char* kAction = "OnShake";
    static constexpr const char* kExcludeKey = "excludeIdArray";
    static constexpr int kSubCategoryFilterTag = 0;
    static constexpr int kPriceFilterTag = 1;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // Motion events reach the screen while it is the first responder.
    bool canBecomeFirstResponder() const { return true; }
    bool becomeFirstResponder();
    bool resignFirstResponder();
    bool isFirstResponder() const { return firstResponder_; }
    void motionBegan(MotionSubtype motion);
    void motionEnded(MotionSubtype motion);
    void motionCancelled(MotionSubtype motion);

    void shakeAction(platform::Button& sender);
    void shakeAction();
    void showSubCategoryFilter(platform::Button& sender);
    void showConsumptionFilter(platform::Button& sender);
    void dismissAction(platform::Button& sender);

    void loadData();
    void saveExcludeIdArray();
    void shakeSuccess();
    void shakeFailure();
    void switchPriceWithIndex(int index);
    void switchPriceWithIndexs(int index);

    void selectItemIndex(FilterView& filterView, int index) override;

    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(
        platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView,
                                 const platform::IndexPath& indexPath) override;

    bool isLoading() const { return loading_; }

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::TableView> tableView;
    std::shared_ptr<platform::Button> shakeButton;
    std::shared_ptr<platform::Button> shakeMeButton;
    std::shared_ptr<platform::Button> subCategoryButton;
    std::shared_ptr<platform::Button> priceButton;

    std::vector<std::shared_ptr<CategoryInfo>> subcategoryArray;
    std::vector<std::string> priceArray;
    // The number 1, 2, ... of the chosen category, else the text "0".
    platform::Json subCategory = "0";
    std::string minAveragePrice = "0";
    std::string maxAveragePrice = "0";
    std::vector<std::string> excludeIdArray;
    std::vector<std::shared_ptr<PartnerInfo>> partners;
    std::shared_ptr<CategoryInfo> subcategoryInfo;

  private:
    void showFilter(int tag, std::vector<std::string> texts);

    bool loading_ = false;
    bool firstResponder_ = false;
    std::shared_ptr<platform::SystemSound> shakeSound_;
    std::shared_ptr<platform::SystemSound> successSound_;
    std::shared_ptr<platform::SystemSound> failedSound_;
};

}  // namespace quorvi
