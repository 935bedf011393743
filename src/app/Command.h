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
        Delete,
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
        Return,
        Shake,
        Screen,
        Help,
        Quit
    };

    Kind kind = Kind::Screen;
    // The view (tap, type, clear, scroll), the row's text, the tab's or button's title, the push
    // payload, the link, the payment or share result.
    std::string target;
    // The n-th of several views that match the target: from 0 as "[n]" gives it, or `choice`
    // from 1 as a plain trailing number gives it ("tap 付款 2", the second); with a choice,
    // `whole` is the name with the number left in, for a view that shows it ("商户 2").
    std::optional<size_t> at;
    std::optional<size_t> choice;
    std::string whole;
    // Whether a number picks one of the matches, and which, from 0 (the choice over `at`).
    bool picks() const { return choice || at; }
    size_t pick() const { return choice ? *choice - 1 : at.value_or(0); }
    // Scroll a page that way ("down", "up", "left", "right") rather than to an offset.
    std::string direction;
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
