#pragma once

#include <cstdlib>

#include "platform/foundation/Device.h"
#include "platform/ui/Color.h"
#include "shell/ScreenLayout.h"

namespace quorvi {

// System versions 4.3 and lower (read as a decimal number) give the older account rows a light
// sand background.
inline bool isOlderSystem() {
    return std::atof(platform::Device::current().systemVersion().c_str()) <= 4.3;
}

inline platform::Color olderSystemBackground() {
    return platform::Color::rgba(245.0 / 255, 243.0 / 255, 235.0 / 255, 1);
}

}  // namespace quorvi
