#pragma once

namespace platform {
class View;
}  // namespace platform

namespace quorvi {

// System versions 7 and 8 draw the status bar over the screen; only the major number counts.
// The one test of it: screens call this rather than read the system version themselves.
bool drawsUnderStatusBar();

// On those versions: the bar background becomes 64 points tall and the content, when given,
// moves 20 points down and, when asked, loses those 20 points of height.
void fitBelowStatusBar(platform::View* navBgView, platform::View* content, bool shortenContent);

// On those versions: each view inside the bar moves 20 points down, out from under the status bar.
void lowerBarContents(platform::View* navBgView);

// On those versions: the bar background becomes 64 points tall and every item on it moves 20
// points down, below the status bar.
void fitBarBelowStatusBar(platform::View* navBgView);

}  // namespace quorvi
