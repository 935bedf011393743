#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/kits/ShareKit.h"
#include "platform/ui/TextViewDelegate.h"
#include "shell/BaseViewController.h"

namespace platform {
class Button;
class Label;
class ScrollView;
class View;
}  // namespace platform

namespace quorvi {

class TKPlaceHolderTextView;

// The share composer: the user edits a prefilled text of at most 140 characters and posts it,
// with the app's icon, to the one platform the opener chose. Openers set `shareType`, `flag` and
// the fields of the form, set the delegate's scene for the chat platform, and push it.
class ShareViewController : public BaseViewController, public platform::TextViewDelegate {
    PLATFORM_CLASS(ShareViewController)

  public:
    static constexpr std::size_t kMaxLength = 140;
    static constexpr const char* kPicture = "Icon-120.png";

    static void bindings(platform::LayoutBindings& b);

    // The prefilled text of a form: two blanks, then the fields of `flag` (0, 1, 2, any other).
    std::string prefilledText() const;
    // The composer for item `index` of the share sheet (0 Sina, 1 Tencent, 2 chat friend, 3 chat
    // moments, the chat scene set for the last two); none for any other index.
    static std::shared_ptr<ShareViewController> forSheetItem(int index);
    // The platform of a share type, the chat app's by the scene; none posts nothing.
    static std::optional<platform::SharePlatform> platformFor(int shareType, int scene);
    // "还可以输入%d字".
    static std::string countText(std::size_t length);
    // Blanks and tabs off both ends; line breaks stay.
    static std::string trimmedBlanks(const std::string& text);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void setTextView();
    void fitLayout();
    void numberOfWord();
    bool textViewShouldBeginEditing(platform::TextView&) override { return true; }
    bool shouldChangeTextInRange(platform::TextView& textView, platform::TextRange range,
                                 const std::string& text) override;
    void shareAction(platform::Button& sender);
    void shareTo(platform::SharePlatform platform, const std::string& content);

    int shareType = 0;  // 1 Sina, 2 Tencent, 3 WeChat (friend or moments by the scene), 4 QQ
    int flag = 0;       // 1 merchant, 2 deal, 3 and others: the name followed by the link
    std::string shareName;
    std::string address;
    std::string phone;
    std::string contentUrl;
    std::string imageUrl;    // kept; the post carries the app's icon
    std::string couponName;  // kept

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::ScrollView> scrollView;
    std::shared_ptr<TKPlaceHolderTextView> shareTextView;
    std::shared_ptr<platform::Label> countLabel;
    std::shared_ptr<platform::Button> sendButton;
};

}  // namespace quorvi
