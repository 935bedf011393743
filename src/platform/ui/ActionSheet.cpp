/*
 * Builds and runs the action sheet that rises from the bottom of the screen. Titles live in
 * buttonTitles_, and each change to them rebuilds the Button subviews, whose taps reach
 * tapButtonAtIndex through their superview. Showing registers the sheet with PopupRegistry and
 * fits it to the bottom of its superview. A tap or dismissal goes through finishDismissal, which
 * unregisters the sheet and tells the delegate willDismiss at once and didDismiss then or
 * kDismissDuration later. sizeThatFits and layoutSubviews share one vertical plan: the title, the
 * non-cancel buttons stacked, then the cancel button after an extra kMargin gap.
 */
#include "platform/ui/ActionSheet.h"

#include <algorithm>

#include "platform/foundation/Device.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopupRegistry.h"

namespace platform {

namespace {

constexpr double kTitleMargin = 10;

// An empty title gives zero, so no margins are spent on it; otherwise the height is the wrapped
// text height plus kTitleMargin above and below.
double titleHeight(const std::shared_ptr<Label>& label, double width) {
    if (label->text().empty()) return 0;
    return label->sizeThatFits({width, 0}).height + 2 * kTitleMargin;
}

}  // namespace

// The sheet starts as wide as the device screen and zero high; fitToScreen gives it its real frame
// once it is shown.
ActionSheet::ActionSheet() : View(Rect{0, 0, Device::current().screenSize().width, 0}) {
    titleLabel_ = std::make_shared<Label>();
    titleLabel_->setFont(Font::systemFont(13));
    titleLabel_->setTextColor(Color::gray());
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setTextAlignment(TextAlignment::Center);
    titleLabel_->setLineBreakMode(LineBreakMode::WordWrap);
    addSubview(titleLabel_);
    setBackgroundColor(Color::gray(0.95));
}

ActionSheet::ActionSheet(std::optional<std::string> title, std::weak_ptr<ActionSheetDelegate> delegate,
                         std::optional<std::string> cancelButtonTitle,
                         std::optional<std::string> destructiveButtonTitle,
                         std::vector<std::string> otherButtonTitles)
    : ActionSheet() {
    setTitle(std::move(title));
    delegate_ = std::move(delegate);
    // Adding in this order gives the destructive button, then the others, then cancel, each index
    // taken from addButtonWithTitle; a destructive button, two others and a cancel button get
    // indices 0, 1, 2 and 3.
    if (destructiveButtonTitle) destructiveButtonIndex_ = addButtonWithTitle(*destructiveButtonTitle);
    for (const auto& t : otherButtonTitles) addButtonWithTitle(t);
    if (cancelButtonTitle) cancelButtonIndex_ = addButtonWithTitle(*cancelButtonTitle);
}

ActionSheet::~ActionSheet() = default;

void ActionSheet::setTitle(std::optional<std::string> title) {
    title_ = std::move(title);
    titleLabel_->setText(title_.value_or(""));
    setNeedsLayout();
    fitToScreen();
}

int ActionSheet::addButtonWithTitle(const std::string& title) {
    buttonTitles_.push_back(title);
    rebuildButtons();
    // Rebuilding replaces every Button, so a button got earlier from buttonAtIndex is no longer in
    // the sheet.
    return numberOfButtons() - 1;
}

std::string ActionSheet::buttonTitleAtIndex(int index) const {
    if (index < 0 || index >= numberOfButtons()) return {};
    return buttonTitles_[static_cast<size_t>(index)];
}

void ActionSheet::setCancelButtonIndex(int index) {
    cancelButtonIndex_ = index;
    setNeedsLayout();
}

int ActionSheet::firstOtherButtonIndex() const {
    // With destructive at 0, others at 1 and 2 and cancel at 3, this returns 1; it returns -1 when
    // every button is cancel or destructive.
    for (int i = 0; i < numberOfButtons(); ++i)
        if (i != cancelButtonIndex_ && i != destructiveButtonIndex_) return i;
    return -1;
}

std::shared_ptr<Button> ActionSheet::buttonAtIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(buttons_.size())) return nullptr;
    return buttons_[static_cast<size_t>(index)];
}

void ActionSheet::rebuildButtons() {
    for (const auto& b : buttons_) b->removeFromSuperview();
    buttons_.clear();
    for (int i = 0; i < numberOfButtons(); ++i) {
        auto button = std::make_shared<Button>(ButtonType::System);
        button->setTitle(buttonTitles_[static_cast<size_t>(i)]);
        button->setBackgroundColor(Color::white());
        button->addAction(
            // Found through the button's superview: buttons are made while the sheet is built,
            // before it can be referred to weakly.
            [i](Control& sender) {
                auto self = std::dynamic_pointer_cast<ActionSheet>(sender.superview());
                if (self) self->tapButtonAtIndex(i);
            },
            ControlEvents::TouchUpInside);
        addSubview(button);
        buttons_.push_back(button);
    }
    setNeedsLayout();
}

void ActionSheet::showInView(const std::shared_ptr<View>& view) {
    // A second show while shown does nothing, so the sheet is never registered twice.
    if (visible_) return;
    visible_ = true;
    shownInView_ = view;
    PopupRegistry::add(std::static_pointer_cast<ActionSheet>(shared_from_this()));
    // fitToScreen does nothing without a superview, so this sizes the sheet only once it has one.
    fitToScreen();
}

void ActionSheet::fitToScreen() {
    auto screen = superview();
    if (!visible_ || !screen) return;
    Rect area = screen->bounds();
    Size size = sizeThatFits({area.width(), 0});
    setFrame({0, area.height() - size.height, area.width(), size.height});
    setNeedsLayout();
    layoutIfNeeded();
}

void ActionSheet::tapButtonAtIndex(int index) {
    if (!visible_ || index < 0 || index >= numberOfButtons()) return;
    // Holds the sheet across the delegate call and the dismissal, which takes it out of
    // PopupRegistry.
    auto keep = shared_from_this();
    if (auto d = delegate_.lock()) d->clickedButtonAtIndex(*this, index);
    finishDismissal(index, true, true);
}

bool ActionSheet::tapButtonTitled(const std::string& title) {
    // With duplicate titles the first match is tapped; false when no title matches or the sheet is
    // not shown.
    auto it = std::find(buttonTitles_.begin(), buttonTitles_.end(), title);
    if (it == buttonTitles_.end() || !visible_) return false;
    tapButtonAtIndex(static_cast<int>(it - buttonTitles_.begin()));
    return true;
}

void ActionSheet::dismissWithClickedButtonIndex(int index, bool animated) {
    finishDismissal(index, animated, true);
}

void ActionSheet::dismiss() {
    finishDismissal(-1, false, false);
}

void ActionSheet::finishDismissal(int index, bool animated, bool tellDelegate) {
    // A delegate may already have dismissed the sheet while told of the click, so a second
    // dismissal tells nothing.
    if (!visible_) return;
    auto self = std::static_pointer_cast<ActionSheet>(shared_from_this());
    if (tellDelegate) {
        if (auto d = delegate_.lock()) d->willDismissWithButtonIndex(*this, index);
    }
    visible_ = false;
    PopupRegistry::remove(this);
    if (!tellDelegate) return;
    // The lambda holds the sheet, so didDismiss can still reach it after PopupRegistry has let it
    // go.
    auto didDismiss = [self, index] {
        if (auto d = self->delegate_.lock()) d->didDismissWithButtonIndex(*self, index);
    };
    if (animated) {
        RunLoop::main().performAfterDelay(self, kDismissDuration, didDismiss);
    } else {
        didDismiss();
    }
}

Size ActionSheet::sizeThatFits(Size size) const {
    // A width of zero or less takes the current bounds width. For example, width 320, no title and
    // three buttons with one cancel give 0 + 8, plus 3 × 44 = 132, plus the 8 cancel gap, plus the
    // closing 8, for 156.
    double width = size.width > 0 ? size.width : bounds().width();
    double height = titleHeight(titleLabel_, width - 2 * kMargin) + kMargin;
    height += static_cast<double>(buttons_.size()) * kButtonHeight;
    if (cancelButtonIndex_ >= 0 && cancelButtonIndex_ < numberOfButtons())
        height += kMargin;  // the cancel gap
    return {width, height + kMargin};
}

void ActionSheet::layoutSubviews() {
    double width = bounds().width();
    double th = titleHeight(titleLabel_, width - 2 * kMargin);
    titleLabel_->setFrame(
        {kMargin, th > 0 ? kTitleMargin : 0, width - 2 * kMargin, th > 0 ? th - 2 * kTitleMargin : 0});
    // In the same example the two other buttons sit at y 8 and 52, and the cancel button at 96 + 8
    // = 104, ending at 148 with 8 left below.
    double y = th + kMargin;
    // The cancel button stands apart, below the others.
    for (int i = 0; i < numberOfButtons(); ++i) {
        if (i == cancelButtonIndex_) continue;
        buttons_[static_cast<size_t>(i)]->setFrame({kMargin, y, width - 2 * kMargin, kButtonHeight});
        y += kButtonHeight;
    }
    // A cancel index out of range gives no button here, and the loop above has then stacked every
    // button.
    if (auto cancel = buttonAtIndex(cancelButtonIndex_))
        cancel->setFrame({kMargin, y + kMargin, width - 2 * kMargin, kButtonHeight});
}

}  // namespace platform
