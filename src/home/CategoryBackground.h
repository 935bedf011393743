#pragma once

#include <cstdlib>

#include "platform/foundation/Device.h"
#include "platform/ui/Color.h"
#include "platform/ui/View.h"

namespace quorvi {

// Systems up to 4.3 draw tables and cells without a background of their own; the category
// pages give them this one.
inline void applyCategoryBackgroundOnOldSystems(platform::View& view) {
    if (std::atof(platform::Device::current().systemVersion().c_str()) <= 4.3)
        view.setBackgroundColor(platform::Color::rgb255(245, 243, 235));
}

}  // namespace quorvi
