#pragma once

#include <memory>

#include <string>

namespace platform {
class Button;
class ImageView;
class LayoutBuilder;
class View;
}  // namespace platform

namespace quorvi {

// The parts of Home's layout above its table, each bound to its outlets and actions where it is made.
class HomeLayout {
  public:
    static constexpr double kCityButtonWidth = 60;

    // The bar: city button with its arrow, the search bar and the scanner.
    static std::shared_ptr<platform::View> bar(platform::LayoutBuilder& b);
    // The points line below the bar, clear of the taller bar of systems 7 and 8: the points, the
    // log-in link and the map button, added to `root`.
    static void pointsLine(platform::LayoutBuilder& b, platform::View& root);
    // The city button 60 points wide, its text shrunk to fit, and the arrow beside it.
    static void showCityName(platform::Button& button, platform::ImageView* arrow, const std::string& name);
};

}  // namespace quorvi
