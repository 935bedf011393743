/*
 * Keeps one process-wide list of shown popups, each paired with the screen-sized window that holds
 * it. The list is in show order, and the back entry is the top. add builds a dimmed window around
 * the popup and records the pair. remove and reset take entries out of the list before detaching
 * the popups from their windows.
 */
#include "platform/ui/PopupRegistry.h"

#include <algorithm>

#include "platform/foundation/Device.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Window.h"

namespace platform {

namespace {

struct Shown {
    std::shared_ptr<View> popup;
    std::shared_ptr<Window> window;
};

std::vector<Shown>& entries() {
    // A function-local static, built on first use, so the list exists before any popup is added.
    static std::vector<Shown> shown;
    return shown;
}

template <class T>
std::vector<std::shared_ptr<T>> shownOfKind() {
    std::vector<std::shared_ptr<T>> result;
    for (const auto& e : entries())
        if (auto p = std::dynamic_pointer_cast<T>(e.popup)) result.push_back(p);
    return result;
}

}  // namespace

std::vector<std::shared_ptr<View>> PopupRegistry::shown() {
    std::vector<std::shared_ptr<View>> result;
    for (const auto& e : entries()) result.push_back(e.popup);
    return result;
}

std::vector<std::shared_ptr<AlertView>> PopupRegistry::alerts() {
    return shownOfKind<AlertView>();
}

std::vector<std::shared_ptr<ActionSheet>> PopupRegistry::actionSheets() {
    return shownOfKind<ActionSheet>();
}

std::shared_ptr<View> PopupRegistry::top() {
    return entries().empty() ? nullptr : entries().back().popup;
}

std::shared_ptr<Window> PopupRegistry::add(const std::shared_ptr<View>& popup) {
    auto size = Device::current().screenSize();
    auto window = std::make_shared<Window>(Rect{0, 0, size.width, size.height});
    // A 40% black backdrop dims whatever lies under the popup's window.
    window->setBackgroundColor(Color::rgba(0, 0, 0, 0.4));
    window->addSubview(popup);
    window->setHidden(false);
    entries().push_back({popup, window});
    return window;
}

void PopupRegistry::remove(const View* popup) {
    auto& list = entries();
    auto it =
        std::find_if(list.begin(), list.end(), [popup](const Shown& e) { return e.popup.get() == popup; });
    // A popup that is not listed, or was already removed, is ignored.
    if (it == list.end()) return;
    // Kept until the entry is gone: the popup's own removal may be what runs this.
    Shown gone = std::move(*it);
    list.erase(it);
    gone.popup->removeFromSuperview();
}

void PopupRegistry::reset() {
    // Moving the list out first means a removal that re-enters remove() finds nothing to erase.
    // The clear then leaves the moved-from vector empty.
    auto gone = std::move(entries());
    entries().clear();
    for (const auto& e : gone) e.popup->removeFromSuperview();
}

}  // namespace platform
