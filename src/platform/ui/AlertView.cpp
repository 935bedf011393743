/*
 * Builds and runs the centred alert: a title and message label, zero to two text fields chosen by
 * the style, and buttons. The buttons are rebuilt from buttonTitles_ on each addition, and their
 * taps reach tapButtonAtIndex through their superview. Showing registers the alert with
 * PopupRegistry and centres it in its superview. A tap or dismissal goes through finishDismissal,
 * which unregisters the alert and tells the delegate willDismiss at once and didDismiss then or
 * kDismissDuration later. sizeThatFits and layoutSubviews share one vertical plan: exactly two
 * buttons sit side by side on one row, and any other count is stacked.
 */
#include "platform/ui/AlertView.h"

#include <algorithm>

#include "platform/foundation/RunLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopupRegistry.h"
#include "platform/ui/TextField.h"

namespace platform {

namespace {

constexpr double kMargin = 16;
constexpr double kTopMargin = 20;
constexpr double kFieldHeight = 30;
constexpr double kFieldGap = 10;

std::shared_ptr<Label> makeLabel(const Font& font) {
    auto label = std::make_shared<Label>();
    label->setFont(font);
    label->setNumberOfLines(0);
    label->setTextAlignment(TextAlignment::Center);
    label->setLineBreakMode(LineBreakMode::WordWrap);
    return label;
}

// Empty text gives zero, so an alert with no title or no message spends no height on it.
double textHeight(const std::shared_ptr<Label>& label, double width) {
    if (label->text().empty()) return 0;
    return label->sizeThatFits({width, 0}).height;
}

}  // namespace

// The alert is zero high until shown; fitToScreen then sizes it from its content.
AlertView::AlertView() : View(Rect{0, 0, kWidth, 0}) {
    titleLabel_ = makeLabel(Font::boldSystemFont(17));
    messageLabel_ = makeLabel(Font::systemFont(14));
    addSubview(titleLabel_);
    addSubview(messageLabel_);
    setCornerRadius(7);
    setBackgroundColor(Color::white());
}

AlertView::AlertView(std::optional<std::string> title, std::optional<std::string> message,
                     std::weak_ptr<AlertViewDelegate> delegate, std::optional<std::string> cancelButtonTitle,
                     std::vector<std::string> otherButtonTitles)
    : AlertView() {
    setTitle(std::move(title));
    setMessage(std::move(message));
    delegate_ = std::move(delegate);
    // Unlike the action sheet, the cancel button comes first here: a cancel button and two others
    // get indices 0, 1 and 2.
    if (cancelButtonTitle) cancelButtonIndex_ = addButtonWithTitle(*cancelButtonTitle);
    for (const auto& t : otherButtonTitles) addButtonWithTitle(t);
}

AlertView::~AlertView() = default;

void AlertView::setTitle(std::optional<std::string> title) {
    title_ = std::move(title);
    titleLabel_->setText(title_.value_or(""));
    setNeedsLayout();
    fitToScreen();
}

void AlertView::setMessage(std::optional<std::string> message) {
    message_ = std::move(message);
    messageLabel_->setText(message_.value_or(""));
    setNeedsLayout();
    fitToScreen();
}

int AlertView::addButtonWithTitle(const std::string& title) {
    buttonTitles_.push_back(title);
    rebuildButtons();
    return numberOfButtons() - 1;
}

std::string AlertView::buttonTitleAtIndex(int index) const {
    if (index < 0 || index >= numberOfButtons()) return {};
    return buttonTitles_[static_cast<size_t>(index)];
}

int AlertView::firstOtherButtonIndex() const {
    for (int i = 0; i < numberOfButtons(); ++i)
        if (i != cancelButtonIndex_) return i;
    return -1;
}

void AlertView::setAlertViewStyle(Style style) {
    style_ = style;
    // Changing the style discards the old fields and whatever was typed in them.
    for (const auto& f : textFields_) f->removeFromSuperview();
    textFields_.clear();
    // Default has no field, LoginAndPasswordInput has two (the second one secure), and each other
    // style has one.
    int count = style == Style::Default ? 0 : style == Style::LoginAndPasswordInput ? 2 : 1;
    for (int i = 0; i < count; ++i) {
        auto field = std::make_shared<TextField>();
        field->setBorderStyle(TextBorderStyle::Line);
        bool secure = style == Style::SecureTextInput || (style == Style::LoginAndPasswordInput && i == 1);
        field->setSecureTextEntry(secure);
        // Fields sit between the message and the buttons.
        std::shared_ptr<View> above =
            textFields_.empty() ? std::shared_ptr<View>(messageLabel_) : textFields_.back();
        // This only orders the subviews; layoutSubviews gives the fields their frames below the
        // message.
        insertSubviewAbove(field, above);
        textFields_.push_back(field);
    }
    setNeedsLayout();
}

std::shared_ptr<TextField> AlertView::textFieldAtIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(textFields_.size())) return nullptr;
    return textFields_[static_cast<size_t>(index)];
}

std::shared_ptr<Button> AlertView::buttonAtIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(buttons_.size())) return nullptr;
    return buttons_[static_cast<size_t>(index)];
}

void AlertView::rebuildButtons() {
    for (const auto& b : buttons_) b->removeFromSuperview();
    buttons_.clear();
    for (int i = 0; i < numberOfButtons(); ++i) {
        auto button = std::make_shared<Button>(ButtonType::System);
        button->setTitle(buttonTitles_[static_cast<size_t>(i)]);
        button->addAction(
            // Found through the button's superview: buttons are made while the alert is built,
            // before it can be referred to weakly.
            [i](Control& sender) {
                auto self = std::dynamic_pointer_cast<AlertView>(sender.superview());
                if (self) self->tapButtonAtIndex(i);
            },
            ControlEvents::TouchUpInside);
        addSubview(button);
        buttons_.push_back(button);
    }
    setNeedsLayout();
}

void AlertView::show() {
    // A second show while shown does nothing, so the alert is never registered twice.
    if (visible_) return;
    visible_ = true;
    PopupRegistry::add(std::static_pointer_cast<AlertView>(shared_from_this()));
    fitToScreen();
}

void AlertView::fitToScreen() {
    auto screen = superview();
    if (!visible_ || !screen) return;
    // sizeThatFits ignores what is passed, so the alert is always kWidth wide, centred in the
    // superview's bounds.
    Size size = sizeThatFits({kWidth, 0});
    Rect area = screen->bounds();
    setFrame({(area.width() - size.width) / 2, (area.height() - size.height) / 2, size.width, size.height});
    setNeedsLayout();
    layoutIfNeeded();
}

void AlertView::tapButtonAtIndex(int index) {
    if (!visible_ || index < 0 || index >= numberOfButtons()) return;
    // Holds the alert across the delegate call and the dismissal, which takes it out of
    // PopupRegistry.
    auto keep = shared_from_this();
    if (auto d = delegate_.lock()) d->clickedButtonAtIndex(*this, index);
    finishDismissal(index, true, true);
}

bool AlertView::tapButtonTitled(const std::string& title) {
    // With duplicate titles the first match is tapped; false when no title matches or the alert is
    // not shown.
    auto it = std::find(buttonTitles_.begin(), buttonTitles_.end(), title);
    if (it == buttonTitles_.end() || !visible_) return false;
    tapButtonAtIndex(static_cast<int>(it - buttonTitles_.begin()));
    return true;
}

void AlertView::dismissWithClickedButtonIndex(int index, bool animated) {
    finishDismissal(index, animated, true);
}

void AlertView::dismiss() {
    finishDismissal(-1, false, false);
}

void AlertView::finishDismissal(int index, bool animated, bool tellDelegate) {
    // A delegate may have dismissed it already while told of the click.
    if (!visible_) return;
    auto self = std::static_pointer_cast<AlertView>(shared_from_this());
    if (tellDelegate) {
        if (auto d = delegate_.lock()) d->willDismissWithButtonIndex(*this, index);
    }
    visible_ = false;
    PopupRegistry::remove(this);
    if (!tellDelegate) return;
    // The lambda holds the alert, so didDismiss can still reach it after PopupRegistry has let it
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

Size AlertView::sizeThatFits(Size) const {
    double inner = kWidth - 2 * kMargin;
    double titleHeight = textHeight(titleLabel_, inner);
    double messageHeight = textHeight(messageLabel_, inner);
    // For example, a 20-high title, a 34-high message, one field and two buttons give 20 + 20 + 4
    // + 34 + 40 + 20 = 138, plus one kButtonHeight row; three buttons would add three rows
    // instead.
    double height = kTopMargin + titleHeight + (titleHeight > 0 && messageHeight > 0 ? 4 : 0) + messageHeight;
    height += static_cast<double>(textFields_.size()) * (kFieldGap + kFieldHeight);
    height += kTopMargin;
    size_t rows = buttons_.size() == 2 ? 1 : buttons_.size();
    height += static_cast<double>(rows) * kButtonHeight;
    return {kWidth, height};
}

void AlertView::layoutSubviews() {
    double width = bounds().width();
    double inner = width - 2 * kMargin;
    double y = kTopMargin;
    double titleHeight = textHeight(titleLabel_, inner);
    titleLabel_->setFrame({kMargin, y, inner, titleHeight});
    y += titleHeight;
    double messageHeight = textHeight(messageLabel_, inner);
    if (titleHeight > 0 && messageHeight > 0) y += 4;
    messageLabel_->setFrame({kMargin, y, inner, messageHeight});
    y += messageHeight;
    for (const auto& field : textFields_) {
        y += kFieldGap;
        field->setFrame({kMargin, y, inner, kFieldHeight});
        y += kFieldHeight;
    }
    y += kTopMargin;
    // The two buttons share one row with index 0 on the left, which is the cancel button when one
    // was given to the constructor.
    if (buttons_.size() == 2) {
        buttons_[0]->setFrame({0, y, width / 2, kButtonHeight});
        buttons_[1]->setFrame({width / 2, y, width / 2, kButtonHeight});
        return;
    }
    // Any other count stacks the buttons full width, one row each, in index order.
    for (const auto& button : buttons_) {
        button->setFrame({0, y, width, kButtonHeight});
        y += kButtonHeight;
    }
}

}  // namespace platform
