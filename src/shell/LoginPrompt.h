#pragma once

namespace quorvi {

// Actions that need an account ask here first. Without a login (or with one whose customer id is
// 0) the login screen is presented in a navigation container of its own, its bar hidden, over the
// window's root or the screen presented topmost over it, and the action stops: the user taps again once logged in.
class LoginPrompt {
  public:
    static bool loggedInOrPresent();
};

}  // namespace quorvi
