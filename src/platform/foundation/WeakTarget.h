#pragma once

#include <memory>

namespace platform {

// True for a target that was never set (a default weak pointer), as opposed to
// one that was set and has since gone away.
inline bool isUnset(const std::weak_ptr<void>& target) {
    std::weak_ptr<void> none;
    return !target.owner_before(none) && !none.owner_before(target);
}

}  // namespace platform
