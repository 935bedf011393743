/*
 * Declares the spinner view and its three styles; the style decides the fitted size and, through
 * the style constructor, the starting color.
 */
#pragma once

#include "platform/ui/View.h"

namespace platform {

enum class ActivityIndicatorStyle { WhiteLarge, White, Gray };

// A spinner. While hidesWhenStopped (the default) it is hidden whenever it is not animating.
class ActivityIndicator : public View {
  public:
    explicit ActivityIndicator(ActivityIndicatorStyle style = ActivityIndicatorStyle::White);
    explicit ActivityIndicator(const Rect& frame);

    ActivityIndicatorStyle style() const { return style_; }
    // Changes only the stored style; the size and color stay as they were.
    void setStyle(ActivityIndicatorStyle style) { style_ = style; }
    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return animating_; }
    bool hidesWhenStopped() const { return hidesWhenStopped_; }
    void setHidesWhenStopped(bool on);
    const Color& color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }

    Size sizeThatFits(Size) const override;

  private:
    ActivityIndicatorStyle style_;
    bool animating_ = false;
    bool hidesWhenStopped_ = true;
    // White unless the spinner was built with the Gray style or given another color.
    Color color_ = Color::white();
};

}  // namespace platform
