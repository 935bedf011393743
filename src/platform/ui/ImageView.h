#pragma once

#include <memory>
#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/View.h"

namespace platform {

// Shows a picture. Ignores touches unless told otherwise.
class ImageView : public View {
  public:
    ImageView();
    explicit ImageView(const Rect& frame);
    // Sized to the picture, at the origin.
    explicit ImageView(std::shared_ptr<Image> image);

    const std::shared_ptr<Image>& image() const { return image_; }
    virtual void setImage(std::shared_ptr<Image> image);
    const std::shared_ptr<Image>& highlightedImage() const { return highlightedImage_; }
    void setHighlightedImage(std::shared_ptr<Image> image) { highlightedImage_ = std::move(image); }
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool on) { highlighted_ = on; }
    // The picture now showing: the highlighted one while highlighted, if set.
    std::shared_ptr<Image> displayedImage() const;

    // The address of a web picture asked for this view (kept by the image loader).
    const std::string& imageURL() const { return imageURL_; }
    void setImageURL(std::string url) { imageURL_ = std::move(url); }

    Size sizeThatFits(Size size) const override;

  private:
    std::shared_ptr<Image> image_;
    std::shared_ptr<Image> highlightedImage_;
    bool highlighted_ = false;
    std::string imageURL_;
};

}  // namespace platform
