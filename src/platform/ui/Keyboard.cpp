/*
 * Converts rectangles to and from the JSON objects carried in keyboard notifications and reads a
 * notice's duration and curve, falling back to the keyboard's constants.
 */
#include "platform/ui/Keyboard.h"

namespace platform {

Json Keyboard::rectToJson(const Rect& r) {
    return Json{{"x", r.origin.x}, {"y", r.origin.y}, {"width", r.size.width}, {"height", r.size.height}};
}

Rect Keyboard::rectFromJson(const Json& v) {
    if (!v.is_object()) return {};
    // Each missing or non-numeric field counts as 0, so {"x":5,"width":"a"} gives x 5 and
    // everything else 0.
    auto num = [&](const char* k) {
        auto it = v.find(k);
        return it != v.end() && it->is_number() ? it->get<double>() : 0.0;
    };
    return {num("x"), num("y"), num("width"), num("height")};
}

double Keyboard::animationDurationOf(const Json& userInfo) {
    if (!userInfo.is_object()) return animationDuration;
    auto it = userInfo.find(AnimationDurationKey);
    return it != userInfo.end() && it->is_number() ? it->get<double>() : animationDuration;
}

int Keyboard::animationCurveOf(const Json& userInfo) {
    if (!userInfo.is_object()) return animationCurve;
    auto it = userInfo.find(AnimationCurveKey);
    // Only an integer counts: a curve of 3.5 gives the default curve.
    return it != userInfo.end() && it->is_number_integer() ? it->get<int>() : animationCurve;
}

}  // namespace platform
