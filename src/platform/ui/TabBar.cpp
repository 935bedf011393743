/*
 * Shows a list of tab bar items as a row of equal-width custom buttons, each carrying a badge
 * label. setItems moves the change handlers to the new items and rebuild recreates the buttons.
 * refresh then copies each item's title, images, badge and selected state onto its button, and
 * runs again whenever an item reports a change. A tap passes its index to the tap action; the
 * bar's selection changes only through setSelectedIndex.
 */
#include "platform/ui/TabBar.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TabBarItem.h"

namespace platform {

namespace {

constexpr double kBadgeHeight = 18;

}  // namespace

TabBar::TabBar() : TabBar(Rect{0, 0, 320, kHeight}) {}

TabBar::TabBar(const Rect& frame) : View(frame) {}

TabBar::~TabBar() {
    watchItems(false);
}

void TabBar::setItems(std::vector<std::shared_ptr<TabBarItem>> items) {
    // Old items lose their handler first, so an item dropped from the list no longer refreshes
    // this bar.
    watchItems(false);
    items_ = std::move(items);
    watchItems(true);
    // A selection past the new end resets to 0, or to -1 when empty; an index still in range is
    // kept even if it now names another item.
    if (selectedIndex_ >= static_cast<int>(items_.size())) selectedIndex_ = items_.empty() ? -1 : 0;
    rebuild();
}

void TabBar::setSelectedIndex(int index) {
    selectedIndex_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
    refresh();
}

std::shared_ptr<TabBarItem> TabBar::selectedItem() const {
    // Relies on selectedIndex_ being -1 or in range, which setItems and setSelectedIndex keep.
    return selectedIndex_ < 0 ? nullptr : items_[static_cast<size_t>(selectedIndex_)];
}

std::shared_ptr<Button> TabBar::buttonAtIndex(size_t index) const {
    return index < buttons_.size() ? buttons_[index] : nullptr;
}

std::shared_ptr<Label> TabBar::badgeAtIndex(size_t index) const {
    return index < badges_.size() && !badges_[index]->isHidden() ? badges_[index] : nullptr;
}

void TabBar::watchItems(bool on) {
    for (const auto& item : items_) {
        if (!on) {
            item->setChangeHandler(nullptr);
            continue;
        }
        // The handler holds the bar weakly and does nothing once it is gone; the cast is from the
        // base type that weak_from_this gives.
        item->setChangeHandler([weak = weak_from_this()] {
            if (auto self = weak.lock()) static_cast<TabBar*>(self.get())->refresh();
        });
    }
}

void TabBar::rebuild() {
    // Badges are subviews of the buttons, so they leave with them.
    for (const auto& b : buttons_) b->removeFromSuperview();
    buttons_.clear();
    badges_.clear();
    for (size_t i = 0; i < items_.size(); ++i) {
        auto button = std::make_shared<Button>(ButtonType::Custom);
        button->addAction(
            [weak = weak_from_this(), i](Control&) {
                auto self = weak.lock();
                auto* bar = static_cast<TabBar*>(self.get());
                if (bar && bar->tapAction_) bar->tapAction_(static_cast<int>(i));
            },
            ControlEvents::TouchUpInside);
        auto badge = std::make_shared<Label>();
        badge->setFont(Font::systemFont(13));
        badge->setTextAlignment(TextAlignment::Center);
        badge->setTextColor(Color::white());
        badge->setBackgroundColor(Color::red());
        badge->setCornerRadius(kBadgeHeight / 2);
        button->addSubview(badge);
        addSubview(button);
        buttons_.push_back(button);
        badges_.push_back(badge);
    }
    refresh();
}

void TabBar::refresh() {
    for (size_t i = 0; i < buttons_.size(); ++i) {
        const auto& item = items_[i];
        const auto& button = buttons_[i];
        button->setTitle(item->title());
        button->setAccessibilityLabel(item->accessibilityLabel());
        button->setImage(item->imageName().empty() ? nullptr : Image::named(item->imageName()));
        button->setImage(
            item->selectedImageName().empty() ? nullptr : Image::named(item->selectedImageName()),
            ControlState::Selected);
        button->setSelected(static_cast<int>(i) == selectedIndex_);
        const auto& badge = badges_[i];
        // A badge shows whenever badgeValue holds a value, even an empty string.
        badge->setHidden(!item->badgeValue());
        badge->setText(item->badgeValue().value_or(""));
    }
    setNeedsLayout();
    // Layout runs at once, so the badge frames fit the new texts without waiting for a later pass.
    layoutSubviews();
}

void TabBar::layoutSubviews() {
    if (buttons_.empty()) return;
    Rect b = bounds();
    // Example: 320 wide with four items gives buttons 80 wide at x 0, 80, 160 and 240.
    double width = b.width() / static_cast<double>(buttons_.size());
    for (size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setFrame({width * static_cast<double>(i), 0, width, b.height()});
        const auto& badge = badges_[i];
        // At least as wide as tall, otherwise the text width plus 8: text 20 wide gives 28. The
        // badge sits 8 right of the button's middle.
        double badgeWidth = std::max(kBadgeHeight, badge->sizeThatFits({0, 0}).width + 8);
        badge->setFrame({width / 2 + 8, 2, badgeWidth, kBadgeHeight});
    }
}

}  // namespace platform
