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

// One thing a screen does at a set time after an act without moving half-way: a timer's turn, a
// toast going, a delayed call, what the end of an animation sets.
struct TimedStep {
    std::string what;
    // The act (or the event) the time counts from; none to count from now.
    std::function<void()> start;
    // How the effect is seen, as text.
    std::function<std::string()> seen;
    std::string before;
    std::string after;
    // Seconds after the start; more than a millisecond.
    double at = 0;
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

// Sets the step going and reads it on the virtual clock: as it was when set going and a
// millisecond before its time, done at its time (so a step lost, brought forward or put off
// fails); the clock is left at its time.
void expectTimedStep(const TimedStep& step);

}  // namespace quorvi
