#include "home/HomeProudctBaseTableViewController.h"

#include "platform/ui/View.h"
#include "shell/TTPickerView.h"

namespace quorvi {

void HomeProudctBaseTableViewController::initPickerView() {
    pickerView = std::make_shared<TTPickerView>(platform::Rect{0, 87, 320, 265});
    pickerView->setHidden(true);
    view()->addSubview(pickerView);
    pickerView->setMDelegate(sharedAs<TTPickerViewDelegate>());
}

}  // namespace quorvi
