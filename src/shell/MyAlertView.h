#pragma once

#include "platform/ui/AlertView.h"

namespace quorvi {

// An alert that closes itself a second after it shows, as if its first button had been tapped.
class MyAlertView : public platform::AlertView {
  public:
    using AlertView::AlertView;
    static constexpr double kDismissDelay = 1.0;

    std::string className() const override { return "MyAlertView"; }
    void show() override;

  private:
    int showings_ = 0;
};

}  // namespace quorvi
