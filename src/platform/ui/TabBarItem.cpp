/*
 * Each setter stores its new value and then calls changed(), which runs the registered change
 * handler, if there is one, so the tab bar showing the item can refresh.
 */
#include "platform/ui/TabBarItem.h"

namespace platform {

void TabBarItem::setTitle(std::string title) {
    title_ = std::move(title);
    changed();
}

void TabBarItem::setImageName(std::string name) {
    imageName_ = std::move(name);
    changed();
}

void TabBarItem::setSelectedImageName(std::string name) {
    selectedImageName_ = std::move(name);
    changed();
}

void TabBarItem::setBadgeValue(std::optional<std::string> badge) {
    badge_ = std::move(badge);
    changed();
}

}  // namespace platform
