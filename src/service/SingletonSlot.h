#pragma once

#include <memory>

namespace quorvi {

// The one shared object of type T of the service layer; empty until first made,
// emptied again by ServiceSingletons::reset.
template <class T>
std::shared_ptr<T>& singletonSlot() {
    static std::shared_ptr<T> shared;
    return shared;
}

}  // namespace quorvi
