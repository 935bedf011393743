/*
 * Places a dark rounded box holding a wrapped label over a view, then removes it after a delay on
 * the main run loop. show() builds the toast and sizes the label to the view's width less margins
 * and padding. It then places the toast at the top, middle or bottom, adds it and schedules its
 * removal. A process-wide list of weak references lets visibleToasts() report the toasts still
 * attached to a view, in the order they were shown.
 */
#include "platform/kits/Toast.h"

#include <algorithm>

#include "platform/foundation/RunLoop.h"
#include "platform/ui/Label.h"

namespace platform {

namespace {

// Space between the box's edges and its label, on each of the four sides.
constexpr double kPadding = 10;

// Held weakly: a toast lives in its view, and goes with it.
std::vector<std::weak_ptr<Toast>>& shownToasts() {
    static std::vector<std::weak_ptr<Toast>> toasts;
    return toasts;
}

}  // namespace

Toast::Toast(std::string text, double duration, Position position)
    : text_(std::move(text)), duration_(duration), position_(position) {
    // Taps pass through the toast to the views beneath it.
    setUserInteractionEnabled(false);
    setBackgroundColor(Color::rgba(0, 0, 0, 0.8));
    setCornerRadius(10);
    label_ = std::make_shared<Label>();
    label_->setText(text_);
    label_->setFont(Font::systemFont(16));
    label_->setTextColor(Color::white());
    label_->setNumberOfLines(0);
    label_->setTextAlignment(TextAlignment::Center);
    label_->setLineBreakMode(LineBreakMode::WordWrap);
    addSubview(label_);
}

std::shared_ptr<Toast> Toast::show(const std::shared_ptr<View>& view, const std::string& text,
                                   double duration, Position position) {
    if (!view) return nullptr;
    auto toast = std::make_shared<Toast>(text, duration, position);
    Rect area = view->bounds();
    // Example: a 375-wide view leaves 375 - 40 - 20 = 315 for the text, and a view narrower than
    // 60 gives 0 rather than a negative width.
    double maxWidth = std::max(0.0, area.width() - 2 * kMargin - 2 * kPadding);
    Size textSize = toast->label_->sizeThatFits({maxWidth, 0});
    textSize.width = std::min(textSize.width, maxWidth);
    Size size{textSize.width + 2 * kPadding, textSize.height + 2 * kPadding};
    double y = position == Position::Top      ? area.minY() + kMargin
               : position == Position::Center ? area.minY() + (area.height() - size.height) / 2
                                              : area.maxY() - kMargin - size.height;
    toast->setFrame({area.minX() + (area.width() - size.width) / 2, y, size.width, size.height});
    toast->label_->setFrame({kPadding, kPadding, textSize.width, textSize.height});
    view->addSubview(toast);

    auto& toasts = shownToasts();
    // Expired entries are pruned on each show so the list does not grow with every toast ever
    // shown.
    std::erase_if(toasts, [](const auto& t) { return t.expired(); });
    toasts.push_back(toast);
    // The block holds only a weak reference, so the pending removal does not keep a toast alive
    // after its view lets it go.
    RunLoop::main().performAfterDelay(toast, duration, [weak = std::weak_ptr<Toast>(toast)] {
        if (auto t = weak.lock()) t->removeFromSuperview();
    });
    return toast;
}

std::vector<std::shared_ptr<Toast>> Toast::visibleToasts() {
    std::vector<std::shared_ptr<Toast>> result;
    for (const auto& weak : shownToasts())
        if (auto t = weak.lock(); t && t->superview()) result.push_back(t);
    return result;
}

}  // namespace platform
