#pragma once

#include <memory>
#include <string>
#include <vector>

#include "account/UpdateCellDelegate.h"
#include "account/UpdateViewControllerDelegate.h"
#include "model/PayMoney.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "shell/BaseViewController.h"

namespace platform {
class NavigationController;
class TableView;
class View;
}  // namespace platform

namespace quorvi {

class CityInfo;
class ConsumerInfo;
class ProvinceInfo;

// The personal-information screen: eight fixed rows of the logged-in customer (avatar, name,
// wealth coins, points, password, phone number, sex, region) and the entry to their editors,
// which write their new text back into the rows when they return. It sends nothing itself.
class UpdateViewController : public BaseViewController,
                             public platform::TableViewDataSource,
                             public platform::TableViewDelegate,
                             public UpdateCellDelegate {
    PLATFORM_CLASS(UpdateViewController)

  public:
    enum Row { kAvatarRow, kNameRow, kWealthRow, kPointsRow, kPasswordRow, kPhoneRow, kSexRow, kRegionRow };

    static void bindings(platform::LayoutBindings& b);

    // The editors' way back after an accepted save: the first personal-information screen from
    // the bottom of the stack gets `text` in `row`, its opener is told, and the stack pops back
    // to it; without one on the stack, one screen is popped.
    static void writeBack(platform::NavigationController& navigation, int row, const std::string& text);
    // The editors' plain way back: to that screen with its rows as they were (or one screen).
    static void returnUnchanged(platform::NavigationController& navigation);
    // "女" for code 1, "男" for any other.
    static std::string sexText(int gender);
    // First three characters, "***", then the number from its eighth character on.
    static std::string maskedPhone(const std::string& phone);

    void viewDidLoad() override;

    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;

    void showCellLoadingViewWithMessage(const std::string& message) override;
    void hideCellLoadingView() override;
    void updateHeadView() override;
    void updateProfile() {}
    void updatePS();
    void updatePhone();

    void setValueList(std::vector<std::string> values) { valueList = std::move(values); }

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::TableView> mTableView;

    std::vector<std::string> titleList;
    std::vector<std::string> valueList;
    std::weak_ptr<UpdateViewControllerDelegate> updateDelegate;
    std::shared_ptr<ConsumerInfo> consumerInfo;
    Fen myWealth = 0;
    float jiFen = 0;
    std::vector<std::shared_ptr<ProvinceInfo>> provinceArray;
    std::vector<std::shared_ptr<CityInfo>> cityArray;

  private:
    std::string regionText();
    void push(const std::shared_ptr<platform::ViewController>& screen);
};

}  // namespace quorvi
