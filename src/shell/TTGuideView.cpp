#include "shell/TTGuideView.h"

namespace quorvi {

std::shared_ptr<TTGuideView> TTGuideView::initWithFrame(const platform::Rect& frame) {
    return std::make_shared<TTGuideView>(frame);
}

}  // namespace quorvi
