#pragma once

#include <optional>
#include <string>

#include "platform/ui/IndexPath.h"

namespace quorvi {

// One console command, as parsed from a line.
struct Command {
    enum class Kind {
        Tap,
        Pin,
        Type,
        Clear,
        Row,
        Scroll,
        Pinch,
        Back,
        Tab,
        Answer,
        Wait,
        Location,
        Push,
        Link,
        Pay,
        Share,
        Photo,
        Sms,
        ShareSheet,
        Camera,
        Page,
        SavePicture,
        Screen,
        Help,
        Quit
    };

    Kind kind = Kind::Screen;
    // The view (tap, type, clear, scroll), the row's text, the tab's or button's title, the push
    // payload, the link, the payment or share result.
    std::string target;
    // The n-th of several views that match the target.
    std::optional<size_t> at;
    // Typed text; the picture files of a photo command.
    std::string text;
    // A row, tab or button given by position; the picture to save.
    std::optional<platform::IndexPath> indexPath;
    std::optional<int> index;
    // Scroll offset (x, y), position (latitude, longitude), seconds to wait (x) or pinch scale (x).
    double x = 0;
    double y = 0;
};

}  // namespace quorvi
