#include "reviews/LoginPrompt.h"

#include "account/LoginViewController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "shell/AppDelegate.h"

namespace quorvi {

// Presents the login screen, in a navigation container with no bar, over the window's root screen.
void presentLoginScreen() {
    auto delegate = AppDelegate::shared();
    // Without an app delegate, a window or a root screen, nothing is presented and the caller is
    // not told.
    if (!delegate || !delegate->window() || !delegate->window()->rootViewController()) return;
    auto login = std::make_shared<LoginViewController>();
    auto container = std::make_shared<platform::NavigationController>(login);
    container->setNavigationBarHidden(true);
    delegate->window()->rootViewController()->presentViewController(container, true);
}

}  // namespace quorvi
