#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Geometry.h"

namespace platform {
class Button;
class Label;
class View;
}  // namespace platform

namespace quorvi {

// The orange title bar at the top of the screens' layouts: 320 x 44, the back button ("返回",
// btn_back.png) on the left and, where a title is given, the white title centred in its frame.
// The screen adds its own buttons after these and binds outlets and actions itself.
struct TitleBar {
    std::shared_ptr<platform::View> bar;
    std::shared_ptr<platform::Button> back;
    std::shared_ptr<platform::Label> title;  // none without a title

    struct Title {
        std::string text;
        platform::Rect frame{60, 0, 200, 44};
    };
    static TitleBar make(const std::optional<Title>& title = std::nullopt);
};

}  // namespace quorvi
