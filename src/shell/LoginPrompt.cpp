/*
 * Checks for a logged-in customer and otherwise presents the login screen on top of everything
 * already presented, returning false.
 */
#include "shell/LoginPrompt.h"

#include "model/LoginInfo.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "service/LoginSession.h"
#include "shell/AppDelegate.h"
#include "shell/routes/LoginRoute.h"

namespace quorvi {

bool LoginPrompt::loggedInOrPresent() {
    auto login = LoginSession::loginInfo();
    // A login whose customer id is 0 counts as no login.
    if (login && login->customerId != 0) return true;
    auto delegate = AppDelegate::shared();
    // The app's key window is used when the delegate has no window.
    auto window = delegate && delegate->window() ? delegate->window() : platform::Application::sharedApplication().keyWindow();
    auto root = window ? window->rootViewController() : nullptr;
    // With no root to present on, it returns false and shows nothing.
    if (!root) return false;
    auto container = std::make_shared<platform::NavigationController>(Route<LoginRoute>::make({}));
    container->setNavigationBarHidden(true);
    // Over whatever is presented already: a screen presents one other at a time.
    auto top = root;
    while (auto presented = top->presentedViewController()) top = presented;
    top->presentViewController(container, true, [] {});
    return false;
}

}  // namespace quorvi
