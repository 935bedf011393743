/*
 * Multiplies the screen's point size by its scale and compares exactly with 640 by 1136 pixels.
 */
#include "shell/ScreenMode.h"

#include "platform/foundation/Device.h"

using namespace platform;

namespace quorvi {

bool screenModeIs640x1136() {
    const auto& device = Device::current();
    const ScreenSize size = device.screenSize();
    return size.width * device.scale() == 640 && size.height * device.scale() == 1136;
}

}  // namespace quorvi
