#include "shell/MyAlertView.h"

#include <memory>

#include "platform/foundation/RunLoop.h"

namespace quorvi {

void MyAlertView::show() {
    const bool wasVisible = isVisible();
    AlertView::show();
    if (wasVisible || !isVisible()) return;
    auto self = std::static_pointer_cast<MyAlertView>(shared_from_this());
    std::weak_ptr<MyAlertView> weakSelf = self;
    // The alert's window keeps it alive while shown. One closed by hand meanwhile stays closed,
    // and a later showing is closed by its own timer only.
    const int showing = ++showings_;
    platform::RunLoop::main().performAfterDelay(self, kDismissDelay, [weakSelf, showing] {
        auto alert = weakSelf.lock();
        if (alert && alert->showings_ == showing && alert->isVisible())
            alert->dismissWithClickedButtonIndex(0, true);
    });
}

}  // namespace quorvi
