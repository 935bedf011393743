#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/View.h"

namespace platform {
class Button;
class ImageView;
class Label;
class TextView;
}  // namespace platform

namespace quorvi {

// One page of the travel picture mode: the product's large picture, name, description, the two
// prices, a page counter and the button that opens the product.
class ImageTravelView : public platform::View, public platform::LayoutOwner {
    PLATFORM_CLASS(ImageTravelView)

  public:
    static constexpr const char* kLayout = "ImageTravelView";

    using View::View;

    static void bindings(platform::LayoutBindings& b);

    std::shared_ptr<platform::ImageView> imageUrl;
    std::shared_ptr<platform::Label> gtitle;
    std::shared_ptr<platform::TextView> content;
    std::shared_ptr<platform::Label> memberPrice;
    std::shared_ptr<platform::Label> price;
    std::shared_ptr<platform::Label> leftTicket;
    std::shared_ptr<platform::Label> page;
    std::shared_ptr<platform::Button> button;
};

}  // namespace quorvi
