#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {
class View;
}  // namespace platform

namespace quorvi {

// One motion a screen shows: what sets it going, the view that moves, one measure of how it is
// seen, where that measure goes from and to, after what delay, in how long and on which curve.
struct NamedMotion {
    using Reading = double (*)(const platform::View&);

    std::string what;
    // The user's act (or the event) that sets it going; none for a motion that follows the row
    // before it as soon as that one ends.
    std::function<void()> start;
    // Found after the start, so a view made by the act can be named.
    std::function<const platform::View&()> view;
    Reading read = nullptr;
    double from = 0;
    double to = 0;
    double delay = 0;
    double duration = 0;
    // Checked where the screen names one (an AnimationOptionCurve value).
    std::optional<unsigned> curve;
};

// How a view is seen at this moment, for NamedMotion::read.
struct Seen {
    static double x(const platform::View& view);
    static double y(const platform::View& view);
    static double width(const platform::View& view);
    static double height(const platform::View& view);
    static double turn(const platform::View& view);
    static double scaleX(const platform::View& view);
    static double scaleY(const platform::View& view);
    static double alpha(const platform::View& view);
};

// Sets the motion going and reads it on the virtual clock: still where it was when its delay
// ends, exactly half-way after half its duration (so a motion lost, shortened or lengthened
// fails), on its curve, and where it goes at its end, where the clock is left.
void expectMotion(const NamedMotion& motion);

}  // namespace quorvi
