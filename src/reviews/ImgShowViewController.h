#pragma once

#include <memory>
#include <vector>

#include "platform/ui/ViewController.h"

namespace platform {
class Image;
}

namespace quorvi {

// The full-screen photo viewer: opened with a list of pictures and the one to start at, as the
// root of a navigation container presented modally.
class ImgShowViewController : public platform::ViewController {
    PLATFORM_CLASS(ImgShowViewController)

  public:
    ImgShowViewController(std::vector<std::shared_ptr<platform::Image>> sourceData, int index);

    std::vector<std::shared_ptr<platform::Image>> data;
    int index = 0;
};

}  // namespace quorvi
