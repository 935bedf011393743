#pragma once

#include "platform/foundation/Json.h"
#include "platform/ui/Geometry.h"

namespace platform {

// The on-screen keyboard's notifications. A text input that becomes first responder posts
// willShow (again when focus moves to another input); resigning with no input taking over
// posts willHide. userInfo holds the frames ({"x","y","width","height"}), the duration in
// seconds and the animation curve.
struct Keyboard {
    static constexpr const char* WillShowNotification = "KeyboardWillShowNotification";
    static constexpr const char* WillHideNotification = "KeyboardWillHideNotification";
    static constexpr const char* FrameBeginKey = "KeyboardFrameBeginUserInfoKey";
    static constexpr const char* FrameEndKey = "KeyboardFrameEndUserInfoKey";
    static constexpr const char* AnimationDurationKey = "KeyboardAnimationDurationUserInfoKey";
    static constexpr const char* AnimationCurveKey = "KeyboardAnimationCurveUserInfoKey";

    static constexpr double height = 216;
    static constexpr double animationDuration = 0.25;
    static constexpr int animationCurve = 7;

    static Json rectToJson(const Rect& r);
    // A missing or malformed value gives the zero rectangle.
    static Rect rectFromJson(const Json& value);
    static Rect frameEnd(const Json& userInfo) { return rectFromJson(userInfo.value(FrameEndKey, Json())); }
    // The notice's duration and curve; the keyboard's own where the notice has none (or no number).
    static double animationDurationOf(const Json& userInfo);
    static int animationCurveOf(const Json& userInfo);
};

}  // namespace platform
