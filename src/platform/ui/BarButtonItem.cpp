/*
 * Builds bar items from a title, an image or a custom view, runs the change handler after each
 * content or enabled change, and keeps one target-action that fires only while enabled.
 */
#include "platform/ui/BarButtonItem.h"

#include "platform/ui/Image.h"
#include "platform/ui/View.h"

namespace platform {

BarButtonItem::BarButtonItem(std::string title, Style style, std::weak_ptr<void> target, Action action)
    : title_(std::move(title)), style_(style) {
    setTarget(std::move(target), std::move(action));
}

BarButtonItem::BarButtonItem(std::shared_ptr<Image> image, Style style, std::weak_ptr<void> target,
                             Action action)
    : image_(std::move(image)), style_(style) {
    setTarget(std::move(target), std::move(action));
}

BarButtonItem::BarButtonItem(std::shared_ptr<View> customView) : customView_(std::move(customView)) {}

void BarButtonItem::setTitle(std::string title) {
    title_ = std::move(title);
    changed();
}

void BarButtonItem::setImage(std::shared_ptr<Image> image) {
    image_ = std::move(image);
    changed();
}

void BarButtonItem::setCustomView(std::shared_ptr<View> view) {
    customView_ = std::move(view);
    changed();
}

void BarButtonItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    changed();
}

void BarButtonItem::setTarget(std::weak_ptr<void> target, Action action) {
    // Cleared first, so a new target replaces any earlier one instead of being added beside it.
    actions_ = {};
    actions_.add(std::move(target), std::move(action));
}

void BarButtonItem::sendAction() {
    // A disabled item ignores taps silently.
    if (enabled_) actions_.send(*this, 1);
}

}  // namespace platform
