/*
 * Goes back from a list screen through its navigation controller, past every stacked copy that the
 * caller's test recognises. A screen outside any navigation stack does nothing.
 */
#include "shell/StackedListBack.h"

#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"

using namespace platform;

namespace quorvi {

void popPastStackedCopies(ViewController& screen, const std::function<bool(const ViewController&)>& isCopy) {
    auto navigation = screen.navigationController();
    if (!navigation) return;
    const auto& stack = navigation->viewControllers();
    if (stack.size() < 3) {
        navigation->popViewControllerAnimated(true);
        return;
    }
    // Checks from the top of the stack down. If every screen passes isCopy, nothing is popped.
    for (auto below = stack.rbegin(); below != stack.rend(); ++below) {
        if (!isCopy(**below)) {
            navigation->popToViewController(*below, true);
            return;
        }
    }
}

}  // namespace quorvi
