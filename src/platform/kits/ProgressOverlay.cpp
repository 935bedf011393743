/*
 * An overlay that covers a view and shows a dark rounded box with an indicator or custom view and
 * up to two labels, centred by layoutSubviews. show and hide switch its alpha and touch handling.
 * A counter bumped by show and by each hide invalidates hides already scheduled, so only the
 * latest request takes effect. finishHiding makes the overlay invisible, removes it when asked and
 * tells the delegate.
 */
#include "platform/kits/ProgressOverlay.h"

#include <algorithm>

#include "platform/foundation/RunLoop.h"
#include "platform/ui/Label.h"

namespace platform {

namespace {

// Box inset, smallest box side, space kept for the indicator, and gap between stacked items, all
// in points.
constexpr double kBoxPadding = 20;
constexpr double kMinBoxSide = 100;
constexpr double kIndicatorSide = 37;
constexpr double kGap = 8;

std::shared_ptr<Label> makeLabel(const Font& font) {
    auto label = std::make_shared<Label>();
    label->setFont(font);
    label->setTextColor(Color::white());
    label->setTextAlignment(TextAlignment::Center);
    label->setHidden(true);
    return label;
}

void setText(const std::shared_ptr<Label>& label, const std::optional<std::string>& text) {
    label->setText(text.value_or(""));
    // An unset or empty text hides the label, and layout then leaves no room for it.
    label->setHidden(label->text().empty());
}

}  // namespace

// Takes the view's bounds and resizes with it. It starts transparent and ignoring touches until
// show.
ProgressOverlay::ProgressOverlay(const std::shared_ptr<View>& view) : View(view ? view->bounds() : Rect{}) {
    setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
    setBackgroundColor(Color::clear());
    setOpaque(false);
    setAlpha(0);
    setUserInteractionEnabled(false);
    box_ = std::make_shared<View>();
    box_->setBackgroundColor(Color::rgba(0, 0, 0, 0.8));
    box_->setCornerRadius(9);
    label_ = makeLabel(Font::boldSystemFont(16));
    detailsLabel_ = makeLabel(Font::boldSystemFont(12));
    box_->addSubview(label_);
    box_->addSubview(detailsLabel_);
    addSubview(box_);
}

std::shared_ptr<ProgressOverlay> ProgressOverlay::showInView(const std::shared_ptr<View>& view,
                                                             bool animated) {
    if (!view) return nullptr;
    auto overlay = std::make_shared<ProgressOverlay>(view);
    view->addSubview(overlay);
    overlay->show(animated);
    return overlay;
}

std::shared_ptr<ProgressOverlay> ProgressOverlay::overlayForView(const std::shared_ptr<View>& view) {
    if (!view) return nullptr;
    const auto& subviews = view->subviews();
    // Searches from the last subview back, so the topmost showing overlay is found first.
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) {
        auto overlay = std::dynamic_pointer_cast<ProgressOverlay>(*it);
        if (overlay && overlay->isShowing()) return overlay;
    }
    return nullptr;
}

bool ProgressOverlay::hideOverlayForView(const std::shared_ptr<View>& view, bool animated) {
    auto overlay = overlayForView(view);
    if (!overlay) return false;
    overlay->setRemoveFromSuperViewOnHide(true);
    overlay->hide(animated);
    return true;
}

void ProgressOverlay::setLabelText(std::optional<std::string> text) {
    labelText_ = std::move(text);
    setText(label_, labelText_);
    setNeedsLayout();
}

void ProgressOverlay::setDetailsLabelText(std::optional<std::string> text) {
    detailsText_ = std::move(text);
    setText(detailsLabel_, detailsText_);
    setNeedsLayout();
}

void ProgressOverlay::setCustomView(std::shared_ptr<View> view) {
    if (customView_) customView_->removeFromSuperview();
    customView_ = std::move(view);
    if (customView_) box_->addSubview(customView_);
    setNeedsLayout();
}

void ProgressOverlay::setDimBackground(bool dim) {
    dimBackground_ = dim;
    setBackgroundColor(dim ? Color::rgba(0, 0, 0, 0.5) : Color::clear());
}

void ProgressOverlay::show(bool) {
    // Bumping the counter cancels any hide or finishHiding already scheduled. The animated flag is
    // unused: the overlay appears at once.
    ++hideGeneration_;
    showing_ = true;
    setAlpha(1);
    setUserInteractionEnabled(true);
    setNeedsLayout();
    layoutIfNeeded();
}

void ProgressOverlay::hide(bool animated) {
    if (!showing_) return;
    showing_ = false;
    setUserInteractionEnabled(false);
    // The scheduled finishing step runs only if no show or other hide bumps the counter in the
    // meantime.
    int generation = ++hideGeneration_;
    if (!animated) {
        finishHiding();
        return;
    }
    auto self = std::static_pointer_cast<ProgressOverlay>(shared_from_this());
    RunLoop::main().performAfterDelay(self, kAnimationDuration, [self, generation] {
        if (self->hideGeneration_ == generation) self->finishHiding();
    });
}

void ProgressOverlay::hide(bool animated, double delay) {
    auto self = std::static_pointer_cast<ProgressOverlay>(shared_from_this());
    // Not bumped here, so the delayed hide runs only if nothing shows or hides the overlay before
    // it fires.
    int generation = hideGeneration_;
    RunLoop::main().performAfterDelay(self, delay, [self, animated, generation] {
        if (self->hideGeneration_ == generation) self->hide(animated);
    });
}

void ProgressOverlay::finishHiding() {
    // Keeps the overlay alive through removal and the delegate call.
    auto keep = shared_from_this();
    setAlpha(0);
    if (removeOnHide_) removeFromSuperview();
    if (auto d = delegate_.lock()) d->hudWasHidden(*this);
}

void ProgressOverlay::layoutSubviews() {
    // Starts at 60 so the box is at least 100 wide. The content height starts with the indicator
    // or custom view unless the mode is Text.
    double width = kMinBoxSide - 2 * kBoxPadding;
    double height = mode_ == Mode::Text ? 0 : (customView_ ? customView_->frame().height() : kIndicatorSide);
    for (const auto& label : {label_, detailsLabel_}) {
        if (label->isHidden()) continue;
        Size size = label->sizeThatFits({0, 0});
        width = std::max(width, size.width);
        height += (height > 0 ? kGap : 0) + size.height;
    }
    // Box width is at most the bounds less 40, which leaves at least 20 points on each side.
    width = std::min(width, std::max(0.0, bounds().width() - 4 * kBoxPadding));
    Size box{width + 2 * kBoxPadding, std::max(kMinBoxSide, height + 2 * kBoxPadding)};
    box_->setFrame(
        {(bounds().width() - box.width) / 2, (bounds().height() - box.height) / 2, box.width, box.height});

    // Example: default indicator and one label measuring 120 x 19 give width 120, height 37 + 8 +
    // 19 = 64 and a box of 160 x 104. Content then starts at y 20, and the label goes at y 65.
    double y = (box.height - height) / 2;
    if (mode_ != Mode::Text) {
        // Without a custom view, only the indicator's space is kept here; this method frames no
        // indicator.
        double side = customView_ ? customView_->frame().height() : kIndicatorSide;
        if (customView_)
            customView_->setFrame(
                {(box.width - customView_->frame().width()) / 2, y, customView_->frame().width(), side});
        y += side + kGap;
    }
    for (const auto& label : {label_, detailsLabel_}) {
        if (label->isHidden()) continue;
        double h = label->sizeThatFits({0, 0}).height;
        label->setFrame({kBoxPadding, y, width, h});
        y += h + kGap;
    }
}

}  // namespace platform
