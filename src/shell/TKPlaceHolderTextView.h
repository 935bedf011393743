#pragma once

#include <memory>
#include <string>

#include "platform/ui/Color.h"
#include "platform/ui/TextView.h"

namespace platform {
class Image;
class Label;
struct Notification;
}  // namespace platform

namespace quorvi {

// The multi-line text field of the review and message forms: a stretchable picture behind the
// text and a grey hint while the text is empty, fading in and out as the user types.
class TKPlaceHolderTextView : public platform::TextView {
  public:
    static constexpr int kPlaceHolderLabelTag = 999;
    static constexpr double kFadeDuration = 0.25;

    TKPlaceHolderTextView();
    explicit TKPlaceHolderTextView(const platform::Rect& frame);
    ~TKPlaceHolderTextView() override;

    // Sets the text, then updates the hint.
    void setText(std::string text) override;
    // Fades the hint in when the text is empty and out when it is not.
    void textChanged(const platform::Notification* notification = nullptr);
    // Drops the background picture.
    void setbackgroudImage() { backgroundImage.reset(); }

    // Makes the hint label on the first drawing with a hint, and shows it while the text is empty.
    void drawRect(const platform::Rect& rect) override;

    // Takes effect at the next drawing.
    std::string placeholder;
    platform::Color placeholderColor = platform::Color::lightGray();
    std::shared_ptr<platform::Image> backgroundImage;
    std::shared_ptr<platform::Label> placeHolderLabel;

  private:
    void setUp();
    std::shared_ptr<platform::View> hintLabel();
};

}  // namespace quorvi
