#pragma once

#include <optional>

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

namespace platform {

class View;

// The shadow a view's layer casts: colour, offset, opacity and blur radius. Kept beside the
// view rather than in it; a view without one casts none.
struct LayerShadow {
    Color color = Color::black();
    Size offset{0, -3};
    double opacity = 0;
    double radius = 3;

    bool operator==(const LayerShadow& other) const = default;

    static void set(View& view, const LayerShadow& shadow);
    static std::optional<LayerShadow> of(const View& view);
};

}  // namespace platform
