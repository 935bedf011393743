#pragma once

#include <memory>

#include "platform/foundation/Json.h"
#include "shell/AWActionSheetDelegate.h"
#include "shell/PartnerBaseTableViewController.h"

namespace platform {
class Label;
class View;
}  // namespace platform

namespace quorvi {

class PosterInfoList;

// The cinemas near the user showing one film, under the film's header row. Its area, category and
// sort menus only change their captions and reload: the request never carries a choice.
class MoiveViewController : public PartnerBaseTableViewController, public AWActionSheetDelegate {
    PLATFORM_CLASS(MoiveViewController)

  public:
    static constexpr const char* kAction = "GetMoviesNearbyPartnerList";
    static constexpr const char* kNoDataIdentifier = "NoDataCell";
    static constexpr const char* kNoDataText = "暂无信息 ";

    static void bindings(platform::LayoutBindings& b);

    using PartnerBaseTableViewController::PartnerBaseTableViewController;

    void setInfo(std::shared_ptr<PosterInfoList> movie) { info = std::move(movie); }

    void viewDidLoad() override;
    void getMoviesNearbyPartnerList();
    void reloadTableViewDataSource() override;
    void loadDataForPage(int32_t page) override;
    void refresh() override;

    // The category menu offers three fixed texts, whatever the category tree says.
    void initCategory() override;
    void doAfterLoadCategory() override;

    void searchAction(platform::Button& sender);
    void mapButtonAction(platform::Button& sender);
    void share(platform::Button& sender);
    void shareAction();
    void DidTapOnItemAtIndex(int index) override;

    // The picker drops under the menu bar: lower on the versions that draw under the status bar.
    void initPickerView() override;
    // A business zone only sets the area caption: the list is not asked again.
    void didSelectLevelsAtIndexPath(TTPickerView& pickerView, const TTIndexPath& indexPath) override;
    // A category is one of the three texts, shown as it stands ("全部影院" too).
    void didSelectTopLevel(TTPickerView& pickerView, int32_t topLevel) override;

    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;

    std::shared_ptr<PosterInfoList> info;
    platform::Json params;
    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::Label> titleLabel;

  protected:
    // The category menu has a single column.
    MenuShape menuShape(int32_t item) const override;

  private:
    void useCinemaCategories();
};

}  // namespace quorvi
