#pragma once

#include <memory>
#include <string>

#include "platform/ui/Color.h"
#include "platform/ui/Control.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextFieldDelegate.h"
#include "platform/ui/TextInputTraits.h"
#include "platform/foundation/TextRange.h"
#include "platform/ui/TextStyle.h"

namespace platform {

// A one-line text input. Typing goes through the delegate exactly as the keyboard's would:
// each change is offered as (UTF-16 range, replacement) and happens only when allowed.
class TextField : public Control {
  public:
    static constexpr const char* TextDidBeginEditingNotification = "TextFieldTextDidBeginEditingNotification";
    static constexpr const char* TextDidChangeNotification = "TextFieldTextDidChangeNotification";
    static constexpr const char* TextDidEndEditingNotification = "TextFieldTextDidEndEditingNotification";

    TextField();
    explicit TextField(const Rect& frame);

    // Setting the text from code asks nobody and sends no change events.
    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string text) { placeholder_ = std::move(text); }
    // What the field shows: the text (dots when secure), else the placeholder.
    std::string displayText() const;

    const Font& font() const { return font_; }
    void setFont(const Font& font) { font_ = font; }
    const Color& textColor() const { return textColor_; }
    void setTextColor(const Color& color) { textColor_ = color; }
    TextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(TextAlignment a) { alignment_ = a; }
    bool isSecureTextEntry() const { return secure_; }
    void setSecureTextEntry(bool on) { secure_ = on; }
    KeyboardType keyboardType() const { return keyboardType_; }
    void setKeyboardType(KeyboardType type) { keyboardType_ = type; }
    ReturnKeyType returnKeyType() const { return returnKeyType_; }
    void setReturnKeyType(ReturnKeyType type) { returnKeyType_ = type; }
    TextBorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(TextBorderStyle style) { borderStyle_ = style; }
    TextFieldViewMode clearButtonMode() const { return clearButtonMode_; }
    void setClearButtonMode(TextFieldViewMode mode) { clearButtonMode_ = mode; }
    bool clearsOnBeginEditing() const { return clearsOnBeginEditing_; }
    void setClearsOnBeginEditing(bool on) { clearsOnBeginEditing_ = on; }
    const std::shared_ptr<Image>& background() const { return background_; }
    void setBackground(std::shared_ptr<Image> image) { background_ = std::move(image); }

    // Side views are added as subviews while set.
    const std::shared_ptr<View>& leftView() const { return leftView_; }
    void setLeftView(std::shared_ptr<View> view);
    TextFieldViewMode leftViewMode() const { return leftViewMode_; }
    void setLeftViewMode(TextFieldViewMode mode) { leftViewMode_ = mode; }
    const std::shared_ptr<View>& rightView() const { return rightView_; }
    void setRightView(std::shared_ptr<View> view);
    TextFieldViewMode rightViewMode() const { return rightViewMode_; }
    void setRightViewMode(TextFieldViewMode mode) { rightViewMode_ = mode; }
    // Shown instead of the keyboard (a picker, say) and above it.
    const std::shared_ptr<View>& inputView() const { return inputView_; }
    void setInputView(std::shared_ptr<View> view) { inputView_ = std::move(view); }
    const std::shared_ptr<View>& inputAccessoryView() const { return inputAccessoryView_; }
    void setInputAccessoryView(std::shared_ptr<View> view) { inputAccessoryView_ = std::move(view); }

    std::shared_ptr<TextFieldDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<TextFieldDelegate> delegate) { delegate_ = std::move(delegate); }

    bool isEditing() const { return editing_; }
    // The caret or selection, in UTF-16 units; typing replaces it. At the end after setText.
    TextRange selectedRange() const { return selection_; }
    void setSelectedRange(TextRange range);

    // Keyboard entry points. insertText offers the whole text as one change (a paste or a
    // committed word); typeText offers it one character at a time, as keys would.
    // Both return whether everything offered was taken.
    bool insertText(const std::string& text);
    bool typeText(const std::string& text);
    // Deletes the selection, else the character before the caret.
    bool deleteBackward();
    // The return key: asks the delegate, then sends EditingDidEndOnExit; when anything
    // listens to that event, editing ends.
    void pressReturn();
    // The clear button.
    bool clear();

    bool canBecomeFirstResponder() const override { return isEnabled(); }
    bool showsKeyboard() const override { return true; }
    double keyboardHeight() const override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    Size sizeThatFits(Size size) const override;

  protected:
    void endTracking(const Touch& touch, bool inside) override;
    void didBecomeFirstResponder() override;
    void didResignFirstResponder() override;

  private:
    bool change(TextRange range, const std::string& replacement);
    void setSideView(std::shared_ptr<View>& slot, std::shared_ptr<View> view);

    std::string text_;
    std::string placeholder_;
    Font font_ = Font::systemFont(17);
    Color textColor_ = Color::black();
    TextAlignment alignment_ = TextAlignment::Left;
    bool secure_ = false;
    KeyboardType keyboardType_ = KeyboardType::Default;
    ReturnKeyType returnKeyType_ = ReturnKeyType::Default;
    TextBorderStyle borderStyle_ = TextBorderStyle::None;
    TextFieldViewMode clearButtonMode_ = TextFieldViewMode::Never;
    bool clearsOnBeginEditing_ = false;
    std::shared_ptr<Image> background_;
    std::shared_ptr<View> leftView_;
    TextFieldViewMode leftViewMode_ = TextFieldViewMode::Never;
    std::shared_ptr<View> rightView_;
    TextFieldViewMode rightViewMode_ = TextFieldViewMode::Never;
    std::shared_ptr<View> inputView_;
    std::shared_ptr<View> inputAccessoryView_;
    std::weak_ptr<TextFieldDelegate> delegate_;
    bool editing_ = false;
    TextRange selection_;
};

}  // namespace platform
