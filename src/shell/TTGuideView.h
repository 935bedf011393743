#pragma once

#include <memory>

#include "platform/ui/View.h"

namespace quorvi {

// The first-run guide: four pictures and an entry button.
class TTGuideView : public platform::View {
  public:
    static std::shared_ptr<TTGuideView> initWithFrame(const platform::Rect& frame);
    explicit TTGuideView(const platform::Rect& frame) : View(frame) {}
};

}  // namespace quorvi
