/*
 * Validates the point and records it in MapServicesController's shared state under its mutex,
 * unless that state refuses requests. It then posts the lookup to the main run loop with only a
 * weak pointer to the search. answer passes the result on only while the delegate exists.
 */
#include "platform/kits/GeoCodeSearch.h"

#include "platform/foundation/RunLoop.h"
#include "platform/kits/MapServicesController.h"

namespace platform {

bool GeoCodeSearch::reverseGeocode(const Coordinate& point) {
    if (!point.isValid()) return false;
    auto& state = MapServicesController::state();
    {
        std::lock_guard lock(state.mutex);
        if (!state.accepts) return false;
        state.requests.push_back(point);
    }
    std::weak_ptr<GeoCodeSearch> self = weak_from_this();
    RunLoop::main().post([self, point] { MapServicesController::handle(self, point); });
    return true;
}

void GeoCodeSearch::answer(const std::optional<ReverseGeoCodeResult>& result, int error) {
    if (auto delegate = delegate_.lock()) delegate->onGetReverseGeoCodeResult(*this, result, error);
}

}  // namespace platform
