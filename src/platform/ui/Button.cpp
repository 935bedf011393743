/*
 * Keeps per-state title, title colour, image and background image values in maps keyed by the
 * state's number and shows the current state's values in a title label and an image view. Every
 * setter and every state change goes through updateContent, which copies the resolved values into
 * the subviews and asks for layout. layoutSubviews then places the image and the title side by
 * side inside the content insets, following the alignments. Reads fall back to the normal state's
 * value through lookup.
 */
#include "platform/ui/Button.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/TextMeasure.h"

namespace platform {

namespace {
unsigned key(ControlState s) {
    return static_cast<unsigned>(s);
}
}  // namespace

Button::Button() : Button(ButtonType::Custom) {}

Button::Button(const Rect& frame) : Button(ButtonType::Custom) {
    setFrame(frame);
}

Button::Button(ButtonType type) : type_(type) {
    imageView_ = std::make_shared<ImageView>();
    titleLabel_ = std::make_shared<Label>();
    titleLabel_->setFont(Font::systemFont(15));
    titleLabel_->setLineBreakMode(LineBreakMode::TruncateMiddle);
    titleLabel_->setTextAlignment(TextAlignment::Center);
    addSubview(imageView_);
    addSubview(titleLabel_);
    // Custom buttons get a white normal title; every other type gets a coloured normal title plus
    // a disabled colour of its own.
    if (type_ == ButtonType::Custom) {
        titleColors_[key(ControlState::Normal)] = Color::white();
    } else {
        titleColors_[key(ControlState::Normal)] = Color::rgb255(0, 122, 255);
        titleColors_[key(ControlState::Disabled)] = Color::white(0.5, 0.5);
    }
    // Run here so both subviews start hidden, as there is no title or image yet.
    updateContent();
}

std::shared_ptr<Button> Button::buttonWithType(ButtonType type) {
    return std::make_shared<Button>(type);
}

template <class T>
const T* Button::lookup(const std::map<unsigned, T>& values, ControlState state) {
    // The state's own entry wins, then Normal's; e.g. a title set only for Normal is what a
    // highlighted button shows. nullptr when neither exists.
    auto it = values.find(key(state));
    if (it == values.end()) it = values.find(key(ControlState::Normal));
    return it == values.end() ? nullptr : &it->second;
}

void Button::setTitle(std::optional<std::string> title, ControlState state) {
    // Removing a state's own value makes it fall back to Normal; removing Normal's value leaves
    // states without their own value showing nothing.
    if (title)
        titles_[key(state)] = std::move(*title);
    else
        titles_.erase(key(state));
    updateContent();
}

void Button::setTitleColor(std::optional<Color> color, ControlState state) {
    if (color)
        titleColors_[key(state)] = *color;
    else
        titleColors_.erase(key(state));
    updateContent();
}

void Button::setImage(std::shared_ptr<Image> image, ControlState state) {
    if (image)
        images_[key(state)] = std::move(image);
    else
        images_.erase(key(state));
    updateContent();
}

void Button::setBackgroundImage(std::shared_ptr<Image> image, ControlState state) {
    if (image)
        backgroundImages_[key(state)] = std::move(image);
    else
        backgroundImages_.erase(key(state));
    updateContent();
}

std::optional<std::string> Button::titleForState(ControlState state) const {
    const std::string* t = lookup(titles_, state);
    return t ? std::optional<std::string>(*t) : std::nullopt;
}

std::optional<Color> Button::titleColorForState(ControlState state) const {
    const Color* c = lookup(titleColors_, state);
    return c ? std::optional<Color>(*c) : std::nullopt;
}

std::shared_ptr<Image> Button::imageForState(ControlState state) const {
    auto p = lookup(images_, state);
    return p ? *p : nullptr;
}

std::shared_ptr<Image> Button::backgroundImageForState(ControlState state) const {
    auto p = lookup(backgroundImages_, state);
    return p ? *p : nullptr;
}

std::string Button::currentTitle() const {
    return titleForState(state()).value_or("");
}

Color Button::currentTitleColor() const {
    // White when neither the state nor Normal has a colour.
    return titleColorForState(state()).value_or(Color::white());
}

std::shared_ptr<Image> Button::currentImage() const {
    return imageForState(state());
}

std::shared_ptr<Image> Button::currentBackgroundImage() const {
    return backgroundImageForState(state());
}

void Button::setContentEdgeInsets(const EdgeInsets& insets) {
    // Insets only move things, so layout is requested without refreshing content.
    contentEdgeInsets_ = insets;
    setNeedsLayout();
}

void Button::setTitleEdgeInsets(const EdgeInsets& insets) {
    titleEdgeInsets_ = insets;
    setNeedsLayout();
}

void Button::setImageEdgeInsets(const EdgeInsets& insets) {
    imageEdgeInsets_ = insets;
    setNeedsLayout();
}

void Button::stateDidChange() {
    // Re-resolves every value for the new state, e.g. switching to the disabled title colour.
    updateContent();
}

void Button::updateContent() {
    std::string title = currentTitle();
    titleLabel_->setText(title);
    titleLabel_->setTextColor(currentTitleColor());
    // An empty title hides the label and a missing image hides the image view.
    titleLabel_->setHidden(title.empty());
    auto image = currentImage();
    imageView_->setImage(image);
    imageView_->setHidden(!image);
    setNeedsLayout();
}

Size Button::sizeThatFits(Size) const {
    std::string title = currentTitle();
    auto image = currentImage();
    // The label already holds the current title, kept in step by updateContent, so its natural
    // size is the title's.
    Size t = title.empty() ? Size{} : titleLabel_->sizeThatFits({});
    Size i = image ? image->size() : Size{};
    // With neither title nor image the background image's size is the answer, without content
    // insets, and zero when there is none.
    if (t.width == 0 && i.width == 0) {
        auto bg = currentBackgroundImage();
        return bg ? bg->size() : Size{};
    }
    // Widths add, heights take the larger, and only content insets are added: a title 40x18, an
    // image 20x20 and insets of 5 on each side give 70 by 30.
    return {t.width + i.width + contentEdgeInsets_.left + contentEdgeInsets_.right,
            std::max(t.height, i.height) + contentEdgeInsets_.top + contentEdgeInsets_.bottom};
}

void Button::layoutSubviews() {
    Rect content = bounds().inset(contentEdgeInsets_);
    auto image = currentImage();
    Size i = image ? image->size() : Size{};
    std::string title = currentTitle();
    Size t = title.empty() ? Size{} : titleLabel_->sizeThatFits({});
    // The title gets what is left beside the image.
    double room = content.size.width - i.width - titleEdgeInsets_.left - titleEdgeInsets_.right;
    // Clamped to the room and never negative: content 100 wide, an image 20 wide, a title 120 wide
    // and no title insets give a title 80 wide.
    t.width = std::max(0.0, std::min(t.width, room));
    t.height = std::min(t.height,
                        std::max(0.0, content.size.height - titleEdgeInsets_.top - titleEdgeInsets_.bottom));
    double group = i.width + t.width;

    double x0 = content.minX();
    // Center and Fill both centre the image-plus-title group; Right ends it at the content's right
    // edge.
    switch (contentHorizontalAlignment()) {
        case ContentHorizontalAlignment::Center:
        case ContentHorizontalAlignment::Fill:
            x0 = content.midX() - group / 2;
            break;
        case ContentHorizontalAlignment::Left:
            break;
        case ContentHorizontalAlignment::Right:
            x0 = content.maxX() - group;
            break;
    }
    // Top and Bottom hold the inset edge against the content edge; any other vertical alignment
    // centres the part, shifted by half of top minus bottom inset.
    auto yFor = [&](double h, const EdgeInsets& in) {
        switch (contentVerticalAlignment()) {
            case ContentVerticalAlignment::Top:
                return content.minY() + in.top;
            case ContentVerticalAlignment::Bottom:
                return content.maxY() - h - in.bottom;
            default:
                return content.midY() - h / 2 + (in.top - in.bottom) / 2;
        }
    };
    // Centred placement shifts by half the inset difference, e.g. an image left inset of 10 and
    // right of 0 moves the image 5 to the right; Left and Right alignment below use the full left
    // or right inset instead.
    double imageX = x0 + (imageEdgeInsets_.left - imageEdgeInsets_.right) / 2;
    // The title always starts right after the image's width.
    double titleX = x0 + i.width + (titleEdgeInsets_.left - titleEdgeInsets_.right) / 2;
    if (contentHorizontalAlignment() == ContentHorizontalAlignment::Left) {
        imageX = x0 + imageEdgeInsets_.left;
        titleX = x0 + i.width + titleEdgeInsets_.left;
    } else if (contentHorizontalAlignment() == ContentHorizontalAlignment::Right) {
        imageX = x0 - imageEdgeInsets_.right;
        titleX = x0 + i.width - titleEdgeInsets_.right;
    }
    imageView_->setFrame({imageX, yFor(i.height, imageEdgeInsets_), i.width, i.height});
    titleLabel_->setFrame({titleX, yFor(t.height, titleEdgeInsets_), t.width, t.height});
}

}  // namespace platform
