#pragma once

namespace quorvi {

// The login screen, in a container without a bar, presented from the window's root screen: what
// a review screen shows instead of acting when nobody is logged in. Nothing is reported back.
void presentLoginScreen();

}  // namespace quorvi
