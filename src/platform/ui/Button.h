/*
 * Declares the button control: a type, per-state title, colour, image and background image values,
 * a title label and an image view it owns, and three inset sets used in layout. Changes go through
 * the setters, which refresh the subviews, and reads fall back to the normal state's value.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Control.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace platform {

// Only Custom is told apart by Button; every other type gets the same non-custom title colours.
enum class ButtonType { Custom, System, DetailDisclosure, InfoLight, InfoDark, ContactAdd };

// A button with a title, title colour, image and background image per state. A state with
// no value of its own shows the normal state's value.
class Button : public Control {
  public:
    // A Custom button.
    Button();
    explicit Button(const Rect& frame);
    explicit Button(ButtonType type);
    static std::shared_ptr<Button> buttonWithType(ButtonType type);

    ButtonType buttonType() const { return type_; }

    // std::nullopt / nullptr removes the state's own value.
    void setTitle(std::optional<std::string> title, ControlState state = ControlState::Normal);
    void setTitleColor(std::optional<Color> color, ControlState state = ControlState::Normal);
    void setImage(std::shared_ptr<Image> image, ControlState state = ControlState::Normal);
    void setBackgroundImage(std::shared_ptr<Image> image, ControlState state = ControlState::Normal);

    // The value the state shows (its own, else the normal state's).
    std::optional<std::string> titleForState(ControlState state) const;
    std::optional<Color> titleColorForState(ControlState state) const;
    std::shared_ptr<Image> imageForState(ControlState state) const;
    std::shared_ptr<Image> backgroundImageForState(ControlState state) const;

    // What the button shows now; the title is empty when there is none.
    std::string currentTitle() const;
    Color currentTitleColor() const;
    std::shared_ptr<Image> currentImage() const;
    std::shared_ptr<Image> currentBackgroundImage() const;

    // Text, colour and visibility are rewritten by each setter and state change, so set titles
    // through setTitle rather than on the label.
    const std::shared_ptr<Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ImageView>& imageView() const { return imageView_; }

    const EdgeInsets& contentEdgeInsets() const { return contentEdgeInsets_; }
    // Content insets shrink the area laid out and add to the size that fits; title and image
    // insets move those parts, and the title's also narrow its room.
    void setContentEdgeInsets(const EdgeInsets& insets);
    const EdgeInsets& titleEdgeInsets() const { return titleEdgeInsets_; }
    void setTitleEdgeInsets(const EdgeInsets& insets);
    const EdgeInsets& imageEdgeInsets() const { return imageEdgeInsets_; }
    void setImageEdgeInsets(const EdgeInsets& insets);
    bool adjustsImageWhenHighlighted() const { return adjustsImageWhenHighlighted_; }
    void setAdjustsImageWhenHighlighted(bool on) { adjustsImageWhenHighlighted_ = on; }
    bool showsTouchWhenHighlighted() const { return showsTouchWhenHighlighted_; }
    void setShowsTouchWhenHighlighted(bool on) { showsTouchWhenHighlighted_ = on; }

    // Ignores the given size and returns the content's natural size.
    Size sizeThatFits(Size size) const override;
    void layoutSubviews() override;

  protected:
    void stateDidChange() override;

  private:
    template <class T>
    static const T* lookup(const std::map<unsigned, T>& values, ControlState state);
    // Resolves the current state's values into the subviews; called by the constructor, every
    // content setter and stateDidChange.
    void updateContent();

    ButtonType type_ = ButtonType::Custom;
    // Keyed by a ControlState's unsigned value; a missing key means that state shows Normal's
    // value.
    std::map<unsigned, std::string> titles_;
    std::map<unsigned, Color> titleColors_;
    std::map<unsigned, std::shared_ptr<Image>> images_;
    std::map<unsigned, std::shared_ptr<Image>> backgroundImages_;
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<ImageView> imageView_;
    EdgeInsets contentEdgeInsets_;
    EdgeInsets titleEdgeInsets_;
    EdgeInsets imageEdgeInsets_;
    bool adjustsImageWhenHighlighted_ = true;
    bool showsTouchWhenHighlighted_ = false;
};

}  // namespace platform
