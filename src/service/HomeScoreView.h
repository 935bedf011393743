#pragma once

#include <string>

namespace quorvi {

// What the points line of the Home screen needs of it. The Home screen
// implements it, so the context can rewrite the line without knowing screens.
class HomeScoreView {
  public:
    virtual ~HomeScoreView() = default;
    virtual void setScoreLabelText(const std::string& text) = 0;  // scoreLabel
    virtual void setLoginLinkHidden(bool hidden) = 0;             // dengluchakan
};

}  // namespace quorvi
