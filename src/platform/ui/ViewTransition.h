#pragma once

namespace platform {

// How a container's change of screen is shown: the system's push, or an animation a screen adds
// to the container's view before changing it (a reveal from the left, a flip).
struct ViewTransition {
    enum class Type { Push, Reveal, MoveIn, Fade, FlipFromLeft, FlipFromRight, CurlUp, CurlDown };
    enum class Direction { None, FromLeft, FromRight, FromTop, FromBottom };
    enum class Timing { Linear, EaseIn, EaseOut, EaseInEaseOut };

    Type type = Type::Push;
    Direction direction = Direction::None;
    double duration = 0;
    Timing timing = Timing::Linear;

    bool operator==(const ViewTransition&) const = default;
};

}  // namespace platform
