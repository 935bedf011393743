/*
 * Builds the PreferenceViewCell2 layout: the icon-and-title row on a PreferenceViewCell2, under
 * that class's own identifier.
 */
#include "more/PreferenceViewCell2.h"

#include "platform/ui/LayoutResource.h"

using namespace platform;

namespace quorvi {

PLATFORM_LAYOUT(void, "PreferenceViewCell2", b) {
    PreferenceViewCell::layOut(b, std::make_shared<PreferenceViewCell2>(), PreferenceViewCell2::kIdentifier);
}

}  // namespace quorvi
