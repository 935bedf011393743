/*
 * Keeps, in order, the delivered codes whose type was asked for, and passes any that remain to the
 * delegate if it still exists.
 */
#include "platform/kits/CaptureMetadataOutput.h"

#include <algorithm>

namespace platform {

void CaptureMetadataOutput::deliver(const std::vector<MachineReadableCodeObject>& codes) {
    std::vector<MachineReadableCodeObject> wanted;
    for (const auto& code : codes)
        if (std::find(types_.begin(), types_.end(), code.type) != types_.end()) wanted.push_back(code);
    auto listener = delegate_.lock();
    if (listener && !wanted.empty()) listener->captureOutput(*this, wanted);
}

}  // namespace platform
