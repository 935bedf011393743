#pragma once

#include <optional>
#include <string>

namespace platform {

class View;

// The name a view showing a picture and no text goes by: a button's current picture when its
// title is empty (a downloaded picture by the end of its address). The screen text prints such a button by it; the console finds it by it.
class PictureName {
  public:
    static std::optional<std::string> of(const View& view);
};

}  // namespace platform
