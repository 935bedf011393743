#pragma once

#include <memory>
#include <vector>

#include "platform/ui/PageControl.h"

namespace platform {
class Image;
class ImageView;
}  // namespace platform

namespace quorvi {

// Page dots drawn with pictures: one for the current page, one for the others. Pictures are
// drawn at double resolution, so each dot is half a picture's size. Without pictures the
// platform's own dots show.
class TTPageControl : public platform::PageControl {
  public:
    TTPageControl();
    explicit TTPageControl(const platform::Rect& frame);

    const std::shared_ptr<platform::Image>& imageNormal() const { return imageNormal_; }
    void setImageNormal(std::shared_ptr<platform::Image> image);
    const std::shared_ptr<platform::Image>& imageCurrent() const { return imageCurrent_; }
    void setImageCurrent(std::shared_ptr<platform::Image> image);

    void setCurrentPage(int page) override;
    void updateCurrentPageDisplay() override;
    void updateDots();
    platform::Size sizeForNumberOfPages(int pages) const override;

    // The picture dots, one per page, left to right; empty while there are no pictures.
    const std::vector<std::shared_ptr<platform::ImageView>>& dots() const { return dots_; }

  protected:
    void endTracking(const platform::Touch& touch, bool inside) override;

  private:
    std::shared_ptr<platform::Image> imageNormal_;
    std::shared_ptr<platform::Image> imageCurrent_;
    std::vector<std::shared_ptr<platform::ImageView>> dots_;
};

}  // namespace quorvi
