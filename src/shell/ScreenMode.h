#pragma once

namespace quorvi {

// The phone's screen mode is 640 x 1136 pixels, the one most layouts are drawn for.
bool screenModeIs640x1136();

}  // namespace quorvi
