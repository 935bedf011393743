#pragma once

#include <string>

#include "platform/kits/Coordinate.h"

namespace platform {

// What a map pin stands for: a place with a title and a subtitle. Held by std::shared_ptr; the
// map compares annotations by identity.
class MapAnnotation {
  public:
    virtual ~MapAnnotation() = default;
    virtual Coordinate coordinate() const = 0;
    virtual std::string title() const { return ""; }
    virtual std::string subtitle() const { return ""; }
};

}  // namespace platform
