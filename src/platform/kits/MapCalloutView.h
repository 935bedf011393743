#pragma once

#include <memory>

#include "platform/ui/View.h"

namespace platform {

// The callout the map shows above a selected pin, made around an application view (the
// application's bubble) and sized to it.
class MapCalloutView : public View {
  public:
    explicit MapCalloutView(std::shared_ptr<View> customView);

    const std::shared_ptr<View>& customView() const { return customView_; }

  private:
    std::shared_ptr<View> customView_;
};

}  // namespace platform
