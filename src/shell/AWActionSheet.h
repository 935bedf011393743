#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ActionSheet.h"
#include "platform/ui/ScrollViewDelegate.h"
#include "shell/AWActionSheetDelegate.h"

namespace platform {
class GestureRecognizer;
class PageControl;
class ScrollView;
}  // namespace platform

namespace quorvi {

class AWActionSheetCell;

// The share sheet: an action sheet with the cancel button "取消" whose title is blank lines, so it
// is tall enough for a paged grid of icon cells laid over it (three by three a page). The four
// share targets are fixed; the delegate makes their cells and hears which was tapped.
class AWActionSheet : public platform::ActionSheet, public virtual platform::ScrollViewDelegate {
  public:
    static constexpr double kPageWidth = 320;
    static constexpr double kRowHeight = 105;

    // itemCount only decides how tall the sheet starts and whether it gets page dots (above 9).
    AWActionSheet(std::weak_ptr<AWActionSheetDelegate> delegate, int itemCount);

    // Shows the sheet over the view, then lays the cells out.
    void showInView(const std::shared_ptr<platform::View>& view) override;
    void reloadData();
    int numberOfItemsInActionSheet() const { return static_cast<int>(itemTitles.size()); }
    // A tap on a cell: tells the delegate, then closes the sheet as its cancel button would.
    void actionForItem(platform::GestureRecognizer& recognizer);
    void changePage(platform::PageControl& sender);
    void scrollViewDidScroll(platform::ScrollView& scrollView) override;

    std::shared_ptr<platform::ScrollView> scrollView;
    std::shared_ptr<platform::PageControl> pageControl;
    std::vector<std::shared_ptr<AWActionSheetCell>> items;
    std::vector<std::string> itemTitles;
    std::vector<std::string> itemIcons;
    std::weak_ptr<AWActionSheetDelegate> IconDelegate;

  private:
    void adoptScrollView();
};

}  // namespace quorvi
