#pragma once

#include <functional>
#include <string>

namespace quorvi {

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

// Sets the step going and reads it on the virtual clock: as it was when set going and a
// millisecond before its time, done at its time (so a step lost, brought forward or put off
// fails); the clock is left at its time.
void expectTimedStep(const TimedStep& step);

}  // namespace quorvi
