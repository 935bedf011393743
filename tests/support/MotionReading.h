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
    // What the screen does once the motion is over (a faded view leaves, another screen takes
    // over): not yet half-way, done at its end. None when nothing follows.
    std::function<bool()> then;
};

// Something a screen does a while after an act without moving (a delayed load, a timer's turn):
// not done just before its time, done at it.
struct NamedDelay {
    std::string what;
    std::function<void()> start;
    std::function<bool()> done;
    double delay = 0;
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
    // A scroll view's content offset across.
    static double scrollX(const platform::View& view);
};

// Sets the motion going and reads it on the virtual clock: still where it was when its delay
// ends, exactly half-way after half its duration (so a motion lost, shortened or lengthened
// fails), on its curve, and where it goes at its end, where the clock is left.
void expectMotion(const NamedMotion& motion);

// Sets the act going and reads the screen just before the delay ends (half a percent early, so a
// delay shortened by that fails) and when it ends, where the clock is left.
void expectDelay(const NamedDelay& delay);

}  // namespace quorvi
