#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ViewController.h"

namespace platform {
class GestureRecognizer;
class Image;
}  // namespace platform

namespace quorvi {

class MRImgShowView;

// The full-screen photo viewer: the photos of a review (addresses) or a list of pictures on
// black, paged without end and zoomed by a double tap, starting at the one tapped; a single tap
// anywhere closes it.
class ImgShowViewController : public platform::ViewController {
    PLATFORM_CLASS(ImgShowViewController)

  public:
    ImgShowViewController(std::vector<std::shared_ptr<platform::Image>> sourceData, int index);
    ImgShowViewController(std::vector<std::string> sourceAddresses, int index);

    void viewDidLoad() override;
    void tapAction(platform::GestureRecognizer& recognizer);

    // The pictures handed to the pager, or, when it pages addresses, `dataURLs`.
    std::vector<std::shared_ptr<platform::Image>> data;
    std::vector<std::string> dataURLs;
    int index = 0;
    std::shared_ptr<MRImgShowView> pager;

  private:
    bool pagesAddresses_ = false;
};

}  // namespace quorvi
