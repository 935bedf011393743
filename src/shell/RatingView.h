#pragma once

#include <memory>
#include <string>

#include "platform/ui/View.h"
#include "shell/RatingViewDelegate.h"

namespace platform {
class Image;
class ImageView;
}  // namespace platform

namespace quorvi {

// Five stars in a row: shows a rating and takes a new one from a finger. The owner sets width,
// height and space, then calls setImagesDeselected.
class RatingView : public platform::View {
  public:
    RatingView();
    explicit RatingView(const platform::Rect& frame);

    // Builds the stars from the two picture names; width and height act as minimums.
    void setImagesDeselected(const std::string& deselectedImage, const std::string& fullSelectedImage,
                             std::weak_ptr<RatingViewDelegate> delegate);
    // Lights the stars the rating fills (no half stars) and reports the whole stars.
    void displayRating(float rating);
    float rating() const { return starRating; }
    // Pulls stars 2 to 5 leftwards from where setImagesDeselected laid them, each by d more than
    // the one before; a row filled again and pulled again keeps its pitch.
    void reduceDis(float d);

    // A finger going down, moving or lifting picks the star whose left edge is nearest.
    void touchesBegan(const platform::Touches& touches) override { touchesMoved(touches); }
    void touchesMoved(const platform::Touches& touches) override;
    void touchesEnded(const platform::Touches& touches) override { touchesMoved(touches); }

    std::shared_ptr<platform::ImageView> s1, s2, s3, s4, s5;
    std::shared_ptr<platform::Image> unselectedImage;
    std::shared_ptr<platform::Image> fullySelectedImage;
    // Weak: the usual delegate is the view that holds this row.
    std::weak_ptr<RatingViewDelegate> viewDelegate;
    float starRating = 0;
    float lastRating = 0;
    float width = 0;
    float height = 0;
    float space = 0;

  private:
    std::shared_ptr<platform::ImageView> star(int k) const;
    // The distance between two stars' left edges as built.
    double builtPitch_ = 0;
};

}  // namespace quorvi
