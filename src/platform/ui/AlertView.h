#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/View.h"

namespace platform {

class AlertView;
class Button;
class Label;
class TextField;

class AlertViewDelegate {
  public:
    virtual ~AlertViewDelegate() = default;
    virtual void clickedButtonAtIndex(AlertView& /*alertView*/, int /*buttonIndex*/) {}
    virtual void willDismissWithButtonIndex(AlertView& /*alertView*/, int /*buttonIndex*/) {}
    virtual void didDismissWithButtonIndex(AlertView& /*alertView*/, int /*buttonIndex*/) {}
};

// The system alert: a title (none, or possibly empty), a message, buttons and a weakly held
// delegate. Buttons are numbered as on the phone: the cancel button 0 when there is one, the
// other buttons after it in order; buttons added later come last. Shown alerts are listed by
// PopupRegistry, each in a window of its own, which keeps it alive until it is dismissed.
class AlertView : public View {
  public:
    enum class Style { Default, SecureTextInput, PlainTextInput, LoginAndPasswordInput };
    static constexpr double kWidth = 270;
    static constexpr double kButtonHeight = 44;
    // Time from a tap or an animated dismissal to didDismissWithButtonIndex.
    static constexpr double kDismissDuration = 0.3;

    AlertView();
    AlertView(std::optional<std::string> title, std::optional<std::string> message,
              std::weak_ptr<AlertViewDelegate> delegate, std::optional<std::string> cancelButtonTitle,
              std::vector<std::string> otherButtonTitles = {});
    ~AlertView() override;

    const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title);
    const std::optional<std::string>& message() const { return message_; }
    void setMessage(std::optional<std::string> message);
    std::shared_ptr<AlertViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<AlertViewDelegate> delegate) { delegate_ = std::move(delegate); }

    // Returns the new button's index.
    int addButtonWithTitle(const std::string& title);
    int numberOfButtons() const { return static_cast<int>(buttonTitles_.size()); }
    // Empty for an index out of range.
    std::string buttonTitleAtIndex(int index) const;
    // -1 when there is none.
    int cancelButtonIndex() const { return cancelButtonIndex_; }
    void setCancelButtonIndex(int index) { cancelButtonIndex_ = index; }
    int firstOtherButtonIndex() const;

    // Text inputs: one field for the plain and the secure styles, two (the second secure) for
    // login and password. Set the style before showing.
    Style alertViewStyle() const { return style_; }
    void setAlertViewStyle(Style style);
    std::shared_ptr<TextField> textFieldAtIndex(int index) const;

    bool isVisible() const { return visible_; }
    virtual void show();

    // A finger on a button: clickedButtonAtIndex, willDismiss, then didDismiss once the alert has
    // gone (kDismissDuration later). Ignored when not shown or out of range.
    void tapButtonAtIndex(int index);
    // The first button with that title; false when there is none.
    bool tapButtonTitled(const std::string& title);
    // Dismissal as if that button had been chosen: willDismiss and didDismiss (no click).
    void dismissWithClickedButtonIndex(int index, bool animated);
    // Takes the alert away without telling the delegate.
    void dismiss();

    // The shown parts.
    const std::shared_ptr<Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<Label>& messageLabel() const { return messageLabel_; }
    std::shared_ptr<Button> buttonAtIndex(int index) const;

    Size sizeThatFits(Size size) const override;
    void layoutSubviews() override;

  private:
    void fitToScreen();
    void rebuildButtons();
    void finishDismissal(int index, bool animated, bool tellDelegate);

    std::optional<std::string> title_;
    std::optional<std::string> message_;
    std::weak_ptr<AlertViewDelegate> delegate_;
    std::vector<std::string> buttonTitles_;
    int cancelButtonIndex_ = -1;
    Style style_ = Style::Default;
    bool visible_ = false;
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<Label> messageLabel_;
    std::vector<std::shared_ptr<TextField>> textFields_;
    std::vector<std::shared_ptr<Button>> buttons_;
};

}  // namespace platform
