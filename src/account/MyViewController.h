#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/NewProfileCellDelegate.h"
#include "account/UpdateViewControllerDelegate.h"
#include "model/PayMoney.h"
#include "platform/foundation/Json.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "shell/BaseViewController.h"

namespace platform {
class Label;
class TableView;
class View;
}  // namespace platform

namespace quorvi {

class ConsumerInfo;
class NewProfileCell;
class WealthInfo;

// The My tab: the customer header (avatar, name, gender, level and the carrier panel) and the
// rows to vouchers, orders, reviews, favourites and addresses. While logged in it reloads the
// customer record, wealth coins, phone-bill and data balance and points on each appearance,
// except when coming back from the screens that set the returning flag; each accepted customer
// record becomes the application's login and its cache file.
class MyViewController : public BaseViewController,
                         public platform::TableViewDataSource,
                         public platform::TableViewDelegate,
                         public NewProfileCellDelegate,
                         public UpdateViewControllerDelegate {
    PLATFORM_CLASS(MyViewController)

  public:
    static constexpr double kHeaderHeight = 115;
    static constexpr double kRowHeight = 52;

    static void bindings(platform::LayoutBindings& b);

    std::string iconImageName() const { return "btn_mine_black.png"; }
    std::optional<std::string> iconImageNameSelected() const { return "btn_mine_pink.png"; }
    std::optional<std::string> tabTitle() const { return "我 的"; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void didReceiveMemoryWarning() override;

    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    std::optional<double> heightForFooterInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::View> viewForFooterInSection(platform::TableView& tableView, int section) override;
    bool shouldHighlightRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;

    void pushTEditPersonalVC() override;
    void showMDetailVC() override;
    void profileEdited() override;
    void updateHeadView() override;
    void updateProfile() override;

    void loadConsumerInfo();
    void loadMyWealth();
    void loadMyCost();
    void loadScore();
    void loginSuccess();

    void initDefault();
    // The nickname's box in the size-17 system font, at most 200 points wide.
    platform::Rect getLabelRectWithString(const std::string& text) const;
    void doneAfterUpload();
    void showCellLoadingViewWithMessage(const std::string& message);
    void hideCellLoadingView();
    void buyAction();
    void commentAction();
    void loadBand();
    void vipAction() {}
    void likeAction() {}
    void editProfile() {}
    void loadValue();
    void openAddressList();

    // The wealth handed to the personal-information screen, in yuan.
    Fen wealthFigure() const;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::Label> titleLabel;
    std::shared_ptr<platform::TableView> mTableView;

    std::shared_ptr<ConsumerInfo> consumerInfo;
    std::shared_ptr<WealthInfo> wealthInfo;
    // "integralvalue" as answered: a text or a number; none before the first answer.
    std::optional<platform::Json> scoreValue;
    platform::Json feeDic;
    std::vector<std::string> itemArray0, itemArray1, itemArray2, itemArray3, itemArray4;
    std::vector<std::string> iconNameArray0, iconNameArray1, iconNameArray2, iconNameArray3, iconNameArray4;
    bool isBack = false;

  private:
    void fillHeader(NewProfileCell& cell);
    void push(const std::shared_ptr<platform::ViewController>& screen);
    void forgetAvatar();
    const std::vector<std::string>* titles(int section) const;
    const std::vector<std::string>* icons(int section) const;
};

}  // namespace quorvi
