#pragma once

#include <memory>

#include "platform/ui/Button.h"

namespace platform {
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

class PosterInfoList;

// A poster button with a name and a score under it. Nothing fills it yet.
class PosterCell : public platform::Button {
  public:
    explicit PosterCell(const platform::Rect& frame);

    std::shared_ptr<platform::ImageView> posterImageView;
    std::shared_ptr<platform::Label> movieLabel;
    std::shared_ptr<platform::Label> scoreLabel;
    std::shared_ptr<PosterInfoList> info;
};

}  // namespace quorvi
