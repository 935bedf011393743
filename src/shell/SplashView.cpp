#include "shell/SplashView.h"

#include "platform/foundation/RunLoop.h"

namespace quorvi {

std::shared_ptr<SplashView> SplashView::initWithFrame(const platform::Rect& frame) {
    return std::make_shared<SplashView>(frame);
}

void SplashView::loadSplash() {
    std::weak_ptr<View> weakSelf = weak_from_this();
    platform::RunLoop::main().performAfterDelay(shared_from_this(), 3.0, [weakSelf] {
        if (auto self = weakSelf.lock()) self->removeFromSuperview();
    });
}

}  // namespace quorvi
