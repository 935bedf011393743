#pragma once

#include <memory>

#include "platform/ui/View.h"

namespace quorvi {

// The advertisement splash that covers the window at start.
class SplashView : public platform::View {
  public:
    static std::shared_ptr<SplashView> initWithFrame(const platform::Rect& frame);
    explicit SplashView(const platform::Rect& frame) : View(frame) {}

    void loadSplash();
};

}  // namespace quorvi
