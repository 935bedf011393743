/*
 * Declares the multi-line text view together with its editing state and its fixed text insets. The
 * text, font and traits are plain stored values, and the delegate is held weakly. The selection is
 * kept in UTF-16 units and is clamped by setSelectedRange, and the sizing constants are public so
 * that layout code can use the same insets.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextInputTraits.h"
#include "platform/foundation/TextRange.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/TextViewDelegate.h"
#include "platform/ui/View.h"

namespace platform {

// A multi-line text input with the same typing model as TextField; return inserts "\n".
class TextView : public View {
  public:
    // These are posted with the view itself as the notification object.
    static constexpr const char* TextDidBeginEditingNotification = "TextViewTextDidBeginEditingNotification";
    static constexpr const char* TextDidChangeNotification = "TextViewTextDidChangeNotification";
    static constexpr const char* TextDidEndEditingNotification = "TextViewTextDidEndEditingNotification";

    TextView();
    explicit TextView(const Rect& frame);

    // Setting the text from code asks nobody and sends no change notification.
    const std::string& text() const { return text_; }
    // Virtual, so a subclass can intercept programmatic text changes; it puts the caret at the
    // end.
    virtual void setText(std::string text);
    const Font& font() const { return font_; }
    void setFont(const Font& font) { font_ = font; }
    const Color& textColor() const { return textColor_; }
    void setTextColor(const Color& color) { textColor_ = color; }
    TextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(TextAlignment a) { alignment_ = a; }
    bool isEditable() const { return editable_; }
    // Also ends editing when switched off, if the delegate allows it.
    void setEditable(bool on);
    bool isSelectable() const { return selectable_; }
    void setSelectable(bool on) { selectable_ = on; }
    // Whether the text scrolls inside the view rather than the view growing with it.
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool on) { scrollEnabled_ = on; }
    KeyboardType keyboardType() const { return keyboardType_; }
    void setKeyboardType(KeyboardType type) { keyboardType_ = type; }
    ReturnKeyType returnKeyType() const { return returnKeyType_; }
    void setReturnKeyType(ReturnKeyType type) { returnKeyType_ = type; }
    const std::shared_ptr<View>& inputView() const { return inputView_; }
    void setInputView(std::shared_ptr<View> view) { inputView_ = std::move(view); }
    const std::shared_ptr<View>& inputAccessoryView() const { return inputAccessoryView_; }
    void setInputAccessoryView(std::shared_ptr<View> view) { inputAccessoryView_ = std::move(view); }

    // Null once the weakly held delegate is gone, and then every change is allowed.
    std::shared_ptr<TextViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<TextViewDelegate> delegate) { delegate_ = std::move(delegate); }

    bool isEditing() const { return editing_; }
    TextRange selectedRange() const { return selection_; }
    // Clamps to the current text, so any range is accepted.
    void setSelectedRange(TextRange range);

    // Offers the whole text as one replacement of the selection; returns false when the text is
    // empty, the view is not editable, or the change is refused.
    bool insertText(const std::string& text);
    // Offers one character at a time and returns true only if every character was taken.
    bool typeText(const std::string& text);
    // Deletes the selection, or else the character before the caret; returns false when there is
    // nothing to delete.
    bool deleteBackward();
    // Return is an ordinary insertion of "\n", which the delegate sees as a change and may refuse.
    bool pressReturn() { return insertText("\n"); }

    // Space around the text, as the phone's text view leaves it.
    static constexpr double kInsetTop = 8;
    static constexpr double kInsetBottom = 8;
    // This is applied on both the left and the right, so the width grows by twice this value.
    static constexpr double kLinePadding = 5;
    // The text's size at the given width (insets included).
    Size sizeThatFits(Size size) const override;

    // Only an editable view can take focus.
    bool canBecomeFirstResponder() const override { return editable_; }
    bool showsKeyboard() const override { return true; }
    double keyboardHeight() const override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    // Only touchesEnded acts; the other touch phases do nothing.
    void touchesBegan(const Touches&) override {}
    void touchesMoved(const Touches&) override {}
    void touchesEnded(const Touches& touches) override;
    void touchesCancelled(const Touches&) override {}

  protected:
    void didBecomeFirstResponder() override;
    void didResignFirstResponder() override;

  private:
    bool change(TextRange range, const std::string& replacement);

    std::string text_;
    // The default is 12 points, which is smaller than the field's 17.
    Font font_ = Font::systemFont(12);
    Color textColor_ = Color::black();
    TextAlignment alignment_ = TextAlignment::Left;
    bool editable_ = true;
    bool selectable_ = true;
    KeyboardType keyboardType_ = KeyboardType::Default;
    bool scrollEnabled_ = true;
    ReturnKeyType returnKeyType_ = ReturnKeyType::Default;
    std::shared_ptr<View> inputView_;
    std::shared_ptr<View> inputAccessoryView_;
    std::weak_ptr<TextViewDelegate> delegate_;
    bool editing_ = false;
    // The caret or selection in UTF-16 units; change leaves it as an empty range just after the
    // inserted text.
    TextRange selection_;
};

}  // namespace platform
