/*
 * Sets up the picker hidden and answers every picker question with nothing: zero rows in each
 * level, no titles, and an empty body for both selection callbacks. As a result, the picker never
 * has content to display.
 */
#include "home/HomeProudctBaseTableViewController.h"

#include "platform/ui/View.h"
#include "shell/TTPickerView.h"

namespace quorvi {

void HomeProudctBaseTableViewController::initPickerView() {
    // Placed 87 points down and 265 points high. It is added to the view before this controller
    // becomes its delegate.
    pickerView = std::make_shared<TTPickerView>(platform::Rect{0, 87, 320, 265});
    pickerView->setHidden(true);
    view()->addSubview(pickerView);
    pickerView->setMDelegate(sharedAs<TTPickerViewDelegate>());
}

void HomeProudctBaseTableViewController::didSelectLevelsAtIndexPath(TTPickerView&, const TTIndexPath&) {}

void HomeProudctBaseTableViewController::didSelectTopLevel(TTPickerView&, int32_t) {}

int32_t HomeProudctBaseTableViewController::numberOfRowsInTopLevel(TTPickerView&) {
    return 0;
}

int32_t HomeProudctBaseTableViewController::numberOfRowsByTopLevel(TTPickerView&, int32_t) {
    return 0;
}

std::optional<std::string> HomeProudctBaseTableViewController::titleForTopLevel(TTPickerView&, int32_t) {
    return std::nullopt;
}

std::optional<std::string> HomeProudctBaseTableViewController::titleForIndexPath(TTPickerView&,
                                                                                 const TTIndexPath&) {
    return std::nullopt;
}

}  // namespace quorvi
