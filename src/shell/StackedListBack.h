#pragma once

#include <functional>

namespace platform {
class ViewController;
}  // namespace platform

namespace quorvi {

// Back from a list that may lie on copies of itself (a payment screen opens a new unpaid-order list
// over the old one): with fewer than 3 screens on the navigation stack it pops one; otherwise it
// pops, animated, to the topmost screen that is not of the list's kind, leaving all copies at once.
void popPastStackedCopies(platform::ViewController& screen,
                          const std::function<bool(const platform::ViewController&)>& isCopy);

template <class List>
void popPastStackedCopies(platform::ViewController& screen) {
    popPastStackedCopies(screen, [](const platform::ViewController& other) {
        return dynamic_cast<const List*>(&other) != nullptr;
    });
}

}  // namespace quorvi
