#include "platform/ui/LayerShadow.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/View.h"

namespace platform {

namespace {

// Main thread only, as views are. Entries of views that have gone are dropped on the next write.
std::vector<std::pair<std::weak_ptr<View>, LayerShadow>>& layerShadows() {
    static std::vector<std::pair<std::weak_ptr<View>, LayerShadow>> shadows;
    return shadows;
}

}  // namespace

void LayerShadow::set(View& view, const LayerShadow& shadow) {
    auto& shadows = layerShadows();
    std::erase_if(shadows, [](const auto& entry) { return entry.first.expired(); });
    for (auto& entry : shadows) {
        if (entry.first.lock().get() == &view) {
            entry.second = shadow;
            return;
        }
    }
    shadows.emplace_back(view.weak_from_this(), shadow);
}

std::optional<LayerShadow> LayerShadow::of(const View& view) {
    for (const auto& entry : layerShadows())
        if (entry.first.lock().get() == &view) return entry.second;
    return std::nullopt;
}

}  // namespace platform
