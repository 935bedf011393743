/*
 * Keeps what the bar shows for one screen and reports every change through one handler. Each
 * setter stores its value and then calls changed(). setChangeHandler installs the handler and
 * hooks the left, right and back bar button items so that their own changes reach it too. A button
 * setter first unhooks the item it replaces.
 */
#include "platform/ui/NavigationItem.h"

#include "platform/ui/BarButtonItem.h"

namespace platform {

void NavigationItem::setTitle(std::string title) {
    title_ = std::move(title);
    changed();
}

void NavigationItem::setTitleView(std::shared_ptr<View> view) {
    titleView_ = std::move(view);
    changed();
}

// The animated flag is not read; the change is reported at once.
void NavigationItem::setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item, bool) {
    // The replaced item stops reporting to this navigation item, even if it is still shown
    // elsewhere.
    if (left_) left_->setChangeHandler(nullptr);
    left_ = std::move(item);
    watch(left_);
    changed();
}

void NavigationItem::setRightBarButtonItem(std::shared_ptr<BarButtonItem> item, bool) {
    if (right_) right_->setChangeHandler(nullptr);
    right_ = std::move(item);
    watch(right_);
    changed();
}

void NavigationItem::setBackBarButtonItem(std::shared_ptr<BarButtonItem> item) {
    if (back_) back_->setChangeHandler(nullptr);
    back_ = std::move(item);
    watch(back_);
    changed();
}

void NavigationItem::setHidesBackButton(bool hides, bool) {
    hidesBackButton_ = hides;
    changed();
}

// Items set while there was no handler were left unhooked by watch, so all three are hooked again
// now. A null handler unhooks them all.
void NavigationItem::setChangeHandler(std::function<void()> handler) {
    changed_ = std::move(handler);
    watch(left_);
    watch(right_);
    watch(back_);
}

void NavigationItem::changed() {
    if (changed_) changed_();
}

void NavigationItem::watch(const std::shared_ptr<BarButtonItem>& item) {
    if (!item) return;
    // With no handler there is nothing to forward to, so the item is left without one rather than
    // holding a lambda.
    if (!changed_) {
        item->setChangeHandler(nullptr);
        return;
    }
    // Weak: a bar button item may outlive the navigation item.
    item->setChangeHandler([weak = weak_from_this()] {
        if (auto self = weak.lock()) self->changed();
    });
}

}  // namespace platform
