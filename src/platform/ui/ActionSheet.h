#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/View.h"

namespace platform {

class ActionSheet;
class Button;
class Label;

class ActionSheetDelegate {
  public:
    virtual ~ActionSheetDelegate() = default;
    virtual void clickedButtonAtIndex(ActionSheet& /*actionSheet*/, int /*buttonIndex*/) {}
    virtual void willDismissWithButtonIndex(ActionSheet& /*actionSheet*/, int /*buttonIndex*/) {}
    virtual void didDismissWithButtonIndex(ActionSheet& /*actionSheet*/, int /*buttonIndex*/) {}
};

// The system action sheet, rising from the bottom of the screen: a title, buttons and a weakly
// held delegate. Buttons are numbered as on the phone: the destructive button first, then the
// other buttons, then the cancel button; buttons added later come after the cancel button.
// Subclasses may add views of their own, which the sheet leaves where they are put. Shown sheets
// are listed by PopupRegistry, each in a window of its own, which keeps it alive while shown.
class ActionSheet : public View {
  public:
    enum class Style { Automatic, Default, BlackTranslucent, BlackOpaque };
    static constexpr double kButtonHeight = 44;
    static constexpr double kMargin = 8;
    // Time from a tap or an animated dismissal to didDismissWithButtonIndex.
    static constexpr double kDismissDuration = 0.3;

    ActionSheet();
    ActionSheet(std::optional<std::string> title, std::weak_ptr<ActionSheetDelegate> delegate,
                std::optional<std::string> cancelButtonTitle,
                std::optional<std::string> destructiveButtonTitle,
                std::vector<std::string> otherButtonTitles = {});
    ~ActionSheet() override;

    const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title);
    std::shared_ptr<ActionSheetDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<ActionSheetDelegate> delegate) { delegate_ = std::move(delegate); }
    Style actionSheetStyle() const { return style_; }
    void setActionSheetStyle(Style style) { style_ = style; }

    int addButtonWithTitle(const std::string& title);
    int numberOfButtons() const { return static_cast<int>(buttonTitles_.size()); }
    std::string buttonTitleAtIndex(int index) const;
    // -1 when there is none.
    int cancelButtonIndex() const { return cancelButtonIndex_; }
    void setCancelButtonIndex(int index);
    int destructiveButtonIndex() const { return destructiveButtonIndex_; }
    void setDestructiveButtonIndex(int index) { destructiveButtonIndex_ = index; }
    int firstOtherButtonIndex() const;

    bool isVisible() const { return visible_; }
    // Shows the sheet over the screen; the view it was shown in is kept (weakly) for the record.
    virtual void showInView(const std::shared_ptr<View>& view);
    std::shared_ptr<View> shownInView() const { return shownInView_.lock(); }

    // A finger on a button: clickedButtonAtIndex, willDismiss, then didDismiss once the sheet has
    // gone (kDismissDuration later). Ignored when not shown or out of range.
    void tapButtonAtIndex(int index);
    bool tapButtonTitled(const std::string& title);
    // Dismissal as if that button had been chosen: willDismiss and didDismiss (no click).
    void dismissWithClickedButtonIndex(int index, bool animated);
    // Takes the sheet away without telling the delegate.
    void dismiss();

    const std::shared_ptr<Label>& titleLabel() const { return titleLabel_; }
    std::shared_ptr<Button> buttonAtIndex(int index) const;

    Size sizeThatFits(Size size) const override;
    void layoutSubviews() override;

  private:
    void fitToScreen();
    void rebuildButtons();
    void finishDismissal(int index, bool animated, bool tellDelegate);

    std::optional<std::string> title_;
    std::weak_ptr<ActionSheetDelegate> delegate_;
    Style style_ = Style::Automatic;
    std::vector<std::string> buttonTitles_;
    int cancelButtonIndex_ = -1;
    int destructiveButtonIndex_ = -1;
    bool visible_ = false;
    std::weak_ptr<View> shownInView_;
    std::shared_ptr<Label> titleLabel_;
    std::vector<std::shared_ptr<Button>> buttons_;
};

}  // namespace platform
