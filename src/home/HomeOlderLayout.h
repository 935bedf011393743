#pragma once

#include <memory>

namespace platform {
class Label;
class LayoutBuilder;
class View;
}  // namespace platform

namespace quorvi {

class HomeViewController;

// Home's older layout below the bar: the cover flow, the menu of eight buttons over their
// captions and the ad below it. It stays in the layout, hidden behind the table.
class HomeOlderLayout {
  public:
    // Binds the older outlets and the menu's three actions.
    static std::shared_ptr<platform::View> build(platform::LayoutBuilder& b);

    // On windows taller than 480 points the cover flow grows and the area below it moves down.
    static void fitTallWindow(HomeViewController& screen);
    // The points background under the cover flow, on 640 by 1136 screens.
    static void fitFourInchScreen(HomeViewController& screen);
    // Each button in its own column; the columns drift 4 points left.
    static void placeMenuButtons(HomeViewController& screen);
    // The captions follow their buttons' drift: the first 4 points right, the third 2 and the
    // fourth 6 points left.
    static void placeMenuLabel(HomeViewController& screen, platform::Label& label, bool secondRow);
};

}  // namespace quorvi
