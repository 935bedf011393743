#pragma once

#include <memory>
#include <string>

namespace platform {
class Button;
class View;
}  // namespace platform

namespace quorvi {

// System versions 7 and 8 draw the status bar over the screen; only the major number counts.
bool drawsUnderStatusBar();

// On those versions: the bar background becomes 64 points tall and the content, when given,
// moves 20 points down and, when asked, loses those 20 points of height.
void fitBelowStatusBar(platform::View* navBgView, platform::View* content, bool shortenContent);

// Pieces the account screens' layouts share.
class AccountLayout {
  public:
    // The screen's view, as tall as the phone.
    static std::shared_ptr<platform::View> screenView();
    // The orange bar with its title in white; with `back`, a back button at its left.
    static std::shared_ptr<platform::View> navigationBar(const std::string& title,
                                                         std::shared_ptr<platform::Button>* back = nullptr);
};

}  // namespace quorvi
