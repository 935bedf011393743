#pragma once

namespace platform {

// The options of the last animation begun with View::animate, its curve among them; for tests
// that check a view moves the way the keyboard does.
unsigned lastAnimationOptions();

}  // namespace platform
