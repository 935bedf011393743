#include "app/WayBack.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "app/ViewNames.h"
#include "checkout/BuySuccessViewController.h"
#include "platform/testing/ScreenScope.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

namespace quorvi {

namespace {

using platform::ViewController;

// One stack of screens over the tabs: those pushed on the outer container, or what one
// presentation put on screen (its container's screens, or the one screen it presented).
struct WayBackStack {
    std::vector<std::shared_ptr<ViewController>> screens;
    // Presented in a navigation container of its own: `back` does not close its first screen.
    bool container = false;
};

// The tap on a screen's own button that leaves it ("tap 返回", "tap 取消"); empty when it shows none.
std::string wayBackButton(const ViewController& screen) {
    std::string found;
    std::function<void(const std::shared_ptr<platform::View>&)> look = [&](const std::shared_ptr<platform::View>& v) {
        if (!found.empty() || v->isHidden() || v->alpha() < 0.01) return;
        if (auto button = std::dynamic_pointer_cast<platform::Button>(v)) {
            for (const std::string& name : {button->currentTitle(), button->accessibilityLabel()})
                if (name == "返回" || name == "取消") {
                    found = name;
                    return;
                }
        }
        for (const auto& child : v->subviews()) look(child);
    };
    if (auto view = screen.viewIfLoaded()) look(view);
    return found.empty() ? "" : "tap " + ViewNames::asWord(found);
}

// Where the screen is in the stacks: the stack and how many of its screens are left with it on
// top; none when it is in none of them.
bool wayBackFind(const std::vector<WayBackStack>& stacks, const std::shared_ptr<ViewController>& screen,
                 size_t* stack, size_t* left) {
    for (size_t s = 0; s < stacks.size(); ++s) {
        const auto& screens = stacks[s].screens;
        const auto at = std::find(screens.begin(), screens.end(), screen);
        if (at == screens.end()) continue;
        *stack = s;
        *left = static_cast<size_t>(at - screens.begin()) + 1;
        return true;
    }
    return false;
}

}  // namespace

std::string WayBack::toTabs(const platform::ScreenScope& scope) {
    std::shared_ptr<platform::TabBarController> tabs;
    for (const auto& c : scope.allControllers())
        if ((tabs = std::dynamic_pointer_cast<platform::TabBarController>(c))) break;
    auto outer = tabs ? tabs->navigationController() : nullptr;
    if (!outer) return "";
    const auto& outerScreens = outer->viewControllers();
    const auto at = std::find(outerScreens.begin(), outerScreens.end(), tabs);
    if (at == outerScreens.end()) return "";
    std::vector<WayBackStack> stacks{{{at + 1, outerScreens.end()}, false}};
    const auto root = scope.window() ? scope.window()->rootViewController() : nullptr;
    std::vector<std::shared_ptr<ViewController>> seen;
    for (auto c = root ? root->presentedViewController() : nullptr;
         c && std::find(seen.begin(), seen.end(), c) == seen.end(); c = c->presentedViewController()) {
        seen.push_back(c);
        if (auto nav = std::dynamic_pointer_cast<platform::NavigationController>(c))
            stacks.push_back({nav->viewControllers(), true});
        else
            stacks.push_back({{c}, false});
    }
    size_t over = 0;
    for (const auto& stack : stacks) over += stack.screens.size();
    if (over == 0) return "";

    size_t stack = stacks.size() - 1;
    size_t left = stacks[stack].screens.size();
    const auto top = stacks[stack].screens.back();
    std::vector<std::string> steps;
    // The success screen's own back leaves the payment and its form behind in one tap.
    if (auto success = std::dynamic_pointer_cast<BuySuccessViewController>(top)) {
        const std::string tap = wayBackButton(*success);
        if (auto to = success->backDestination(); to && !tap.empty()) {
            if (to == tabs) {
                steps.push_back(tap);
                stack = 0;
                left = 0;
            } else if (wayBackFind(stacks, to, &stack, &left)) {
                steps.push_back(tap);
            }
        }
    }
    for (;; left = stacks[--stack].screens.size()) {
        const WayBackStack& here = stacks[stack];
        // Each `back` leaves one screen pushed in the stack.
        for (size_t i = 1; i < left; ++i) steps.push_back("back");
        if (stack == 0) {
            if (left > 0) steps.push_back("back");
            break;
        }
        if (!here.container) {
            steps.push_back("back");
            continue;
        }
        const std::string close = wayBackButton(*here.screens.front());
        steps.push_back(close.empty() ? "the button that closes " + here.screens.front()->className() : close);
    }

    std::string what;
    if (over == 1)
        what = top->className() + (stacks.size() == 1 ? " is pushed" : " is presented") + " over the tabs";
    else
        what = std::to_string(over) + " screens are " + (stacks.size() == 1 ? "pushed " : "") + "over the tabs (" +
               top->className() + " on top)";
    std::string way;
    for (const auto& step : steps) way += (way.empty() ? "" : ", ") + step;
    return "no tab bar is on screen: " + what + "; to return to them: " + way;
}

}  // namespace quorvi
