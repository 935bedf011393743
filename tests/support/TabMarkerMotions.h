#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/MotionReading.h"

namespace platform {
class Button;
class View;
}  // namespace platform

namespace quorvi {

// The tabs a marker is read under, each named for the row it gives, in the order they are chosen.
using MarkedTabs = std::vector<std::pair<std::string, std::shared_ptr<platform::Button>>>;

// A row for each tab: `choose` picks it and the marker slides, in 0.25 s, from where it stands
// (under the tab before) until its centre is over the tab's centre.
std::vector<NamedMotion> tabMarkerMotions(const std::shared_ptr<platform::View>& marker, const MarkedTabs& tabs,
                                          const std::function<void(const std::shared_ptr<platform::Button>&)>& choose);

}  // namespace quorvi
