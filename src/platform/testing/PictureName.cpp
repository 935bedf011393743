#include "platform/testing/PictureName.h"

#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace platform {

std::optional<std::string> PictureName::of(const View& view) {
    auto* button = dynamic_cast<const Button*>(&view);
    if (!button || !button->currentTitle().empty()) return std::nullopt;
    auto picture = button->currentImage();
    if (!picture || picture->name().empty()) return std::nullopt;
    return picture->name();
}

}  // namespace platform
