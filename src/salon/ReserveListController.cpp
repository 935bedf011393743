#include "salon/ReserveListController.h"

#include "model/CategoryInfo.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "salon/SalonListRows.h"
#include "shell/StatusBar.h"
#include "shell/TTPickerView.h"

using namespace platform;

namespace quorvi {

void ReserveListController::viewDidLoad() {
    PartnerTableViewController::viewDidLoad();
    if (titleLabel) titleLabel->setText(kTitle);
    // The label names a preset only; without one it stays empty.
    const auto& preset = subCategorySelectIndex() == -1 ? subCategory() : category();
    if (categoryLabel) categoryLabel->setText(preset ? preset->name.value_or("") : "");
    // Below the status bar everything but the title bar and the picker moves down.
    if (drawsUnderStatusBar()) {
        for (const auto& subview : view()->subviews()) {
            if (subview == naviView || subview == pickerView) continue;
            Rect frame = subview->frame();
            frame.origin.y += 20;
            subview->setFrame(frame);
        }
    }
}

std::shared_ptr<TableViewCell> ReserveListController::cellForRowAtIndexPath(TableView& tableView,
                                                                            const IndexPath& indexPath) {
    return SalonListRows::cell(*this, tableView, indexPath);
}

std::optional<double> ReserveListController::heightForRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    return SalonListRows::height(*this, indexPath);
}

void ReserveListController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
    SalonListRows::select(*this, tableView, indexPath);
}

}  // namespace quorvi
