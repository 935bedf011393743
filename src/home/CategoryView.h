#pragma once

#include <memory>
#include <string>

#include "platform/ui/View.h"

namespace platform {
class Button;
}  // namespace platform

namespace quorvi {

// One merchant tile of the category grid: a framed picture button.
class CategoryView : public platform::View {
  public:
    CategoryView() : CategoryView(platform::Rect{}) {}
    explicit CategoryView(const platform::Rect& frame);

    // Loads the picture at imageUrl into the button.
    void setContentbuttonImageWithUrl();

    // Tagged with the merchant's index in the list.
    std::shared_ptr<platform::Button> contentButton;
    std::string imageUrl;
};

}  // namespace quorvi
