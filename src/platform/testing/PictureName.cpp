#include "platform/testing/PictureName.h"

#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace platform {

std::optional<std::string> PictureName::of(const View& view) {
    auto* button = dynamic_cast<const Button*>(&view);
    if (!button || !button->currentTitle().empty()) return std::nullopt;
    // A picture drawn as the background (a check box) names the button as well.
    auto picture = button->currentImage() ? button->currentImage() : button->currentBackgroundImage();
    if (!picture) return std::nullopt;
    if (!picture->name().empty()) return picture->name();
    // A downloaded picture goes by the last part of its address ("1001.png").
    const std::string& source = picture->source();
    if (source.empty()) return std::nullopt;
    const size_t slash = source.find_last_of('/');
    return slash == std::string::npos ? source : source.substr(slash + 1);
}

}  // namespace platform
