/*
 * Drives the share composer. It prefills a text from the opener's fields, keeps the count label
 * and send button in step with each edit under a 140-unit UTF-16 limit, and posts the text with
 * the app icon through ShareKit. forSheetItem and platformFor map a share-sheet index to a share
 * type, and a type with the delegate's scene to one platform. viewDidLoad fits the frames and sets
 * itself as the text delegate before filling the text. The posting callback shows the result in an
 * alert.
 */
#include "more/ShareViewController.h"

#include "more/MoreLayout.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Utf16.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/ScrollView.h"
#include "shell/AppDelegate.h"
#include "shell/ScreenMode.h"
#include "shell/StatusBar.h"
#include "shell/TKPlaceHolderTextView.h"

using namespace platform;

namespace quorvi {

namespace {

void shareComposerAlert(std::optional<std::string> title, const std::string& message, const std::string& button) {
    // An empty delegate means the button press is reported to no one.
    auto alert = std::make_shared<AlertView>(std::move(title), message, std::weak_ptr<AlertViewDelegate>(), button);
    alert->show();
}

}  // namespace

void ShareViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    using C = ShareViewController;
    b.outlet("navBgView", &C::navBgView)
        .outlet("scrollView", &C::scrollView)
        .outlet("shareTextView", &C::shareTextView)
        .outlet("countLabel", &C::countLabel)
        .outlet("sendButton", &C::sendButton)
        .action("shareAction:", &C::shareAction);
}

std::string ShareViewController::prefilledText() const {
    switch (flag) {
        case 0:
            return "  ";
        case 1:
            // Fields are joined as shown, with contentUrl directly after the phone. For flag 2 and
            // shareName "X", the result is the two blanks, the recommendation prefix and "X".
            return "  Quorvi精彩推荐:" + shareName + "; 地址:" + address + "; 电话:" + phone + contentUrl;
        case 2:
            return "  Quorvi精彩推荐:" + shareName;
        default:
            return "  " + shareName + contentUrl;
    }
}

std::shared_ptr<ShareViewController> ShareViewController::forSheetItem(int index) {
    // Indices 2 and 3 both give type 3. They differ only in the chat scene set below: 0 for 2, 1
    // for 3. Indices 0 and 1 leave the scene untouched.
    static constexpr int kShareTypes[] = {1, 2, 3, 3};
    if (index < 0 || index > 3) return nullptr;
    auto composer = std::make_shared<ShareViewController>();
    composer->shareType = kShareTypes[index];
    if (index >= 2)
        if (auto app = AppDelegate::shared()) app->setScene(index == 2 ? 0 : 1);
    return composer;
}

std::optional<SharePlatform> ShareViewController::platformFor(int shareType, int scene) {
    switch (shareType) {
        case 1:
            return SharePlatform::MicroBlog;
        case 2:
            return SharePlatform::SecondMicroBlog;
        case 3:
            // Scene 0 picks the chat session; any other scene picks the timeline.
            return scene == 0 ? SharePlatform::ChatSession : SharePlatform::ChatTimeline;
        case 4:
            return SharePlatform::Messenger;
        default:
            // Types outside 1 to 4, including the default 0, yield none, and shareAction then
            // posts nothing.
            return std::nullopt;
    }
}

std::string ShareViewController::countText(std::size_t length) {
    // The subtraction is signed, so a longer text would give a negative count. Callers pass only
    // lengths up to kMaxLength: 30 gives 110.
    const long remaining = static_cast<long>(kMaxLength) - static_cast<long>(length);
    return "还可以输入" + std::to_string(remaining) + "字";
}

std::string ShareViewController::trimmedBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t");
    // For "  ab ", first is 2 and last is 3, so substr(2, 2) gives "ab". An all-blank text returns
    // empty above.
    return text.substr(first, last - first + 1);
}

void ShareViewController::viewDidLoad() {
    // Frames are fitted before the base viewDidLoad, and the delegate is set before the text is
    // filled.
    fitLayout();
    shareTextView->backgroundImage = Image::named("login_inputbg_max.png")->stretchableImage(50, 7);
    shareTextView->placeholder = "说两句吧...";
    shareTextView->setDelegate(sharedAs<ShareViewController>());
    BaseViewController::viewDidLoad();
    setTextView();
}

// Under the status bar the text box is 40 points taller; the content area grows to the screen's
// height on screens other than 640 x 1136 pixels.
void ShareViewController::fitLayout() {
    const bool tall = screenModeIs640x1136();
    Rect content = scrollView->frame();
    if (drawsUnderStatusBar()) {
        fitBelowStatusBar(navBgView.get(), nullptr, false);
        content.origin.y += 20;
        // The content grows by 88 under the status bar on screens other than 640 x 1136, and by 62
        // or 148 otherwise. Starting from the layout's 200, a tall screen without the status bar
        // offset ends at 262.
        if (!tall) content.size.height += 88;
        Rect text = shareTextView->frame();
        text.size.height += 40;
        shareTextView->setFrame(text);
    } else {
        navBgView->setFrame(Rect{0, 0, 320, 44});
        content.size.height += tall ? 62 : 148;
    }
    scrollView->setFrame(content);
}

void ShareViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    shareTextView->becomeFirstResponder();
}

// Only the first load fills the text: a composer pushed again keeps what was left in it.
void ShareViewController::setTextView() {
    shareTextView->setText(prefilledText());
    // The count and send button are refreshed for the prefilled text as well.
    numberOfWord();
}

void ShareViewController::numberOfWord() {
    // Length is in UTF-16 units, so a character outside the basic plane counts as two.
    const std::size_t length = Utf16::length(shareTextView->text());
    sendButton->setEnabled(length > 0);
    // Over the limit, the label keeps its last text rather than showing a negative count.
    if (length <= kMaxLength) countLabel->setText(countText(length));
}

// An edit that would grow the text past the limit is refused whole. One that does not lengthen
// it is taken, so an over-long prefilled text can still be shortened.
bool ShareViewController::shouldChangeTextInRange(TextView& textView, TextRange range, const std::string& text) {
    const std::string& current = textView.text();
    const auto proposed = Utf16::replace(current, range, text);
    // An edit that Utf16::replace cannot apply is refused.
    if (!proposed) return false;
    const std::size_t before = Utf16::length(current);
    const std::size_t after = Utf16::length(*proposed);
    sendButton->setEnabled(after > 0);
    // From 140 units, typing one more gives 141 > 140 and is refused. From 150, deleting 5 gives
    // 145, which is not longer, so it is taken, though the label stays unchanged until the text
    // reaches 140.
    if (after > kMaxLength && after > before) return false;
    if (after <= kMaxLength) countLabel->setText(countText(after));
    return true;
}

void ShareViewController::shareAction(Button&) {
    QLOG("share");
    shareTextView->resignFirstResponder();
    const std::string content = shareTextView->text();
    // Text made only of blanks and tabs, such as the two blanks of flag 0, counts as empty.
    if (trimmedBlanks(content).empty()) {
        shareComposerAlert(std::nullopt, "分享内容为空哦～", "我知道了");
        return;
    }
    auto delegate = AppDelegate::shared();
    // Without an app delegate, the scene is taken as 0.
    auto platform = platformFor(shareType, delegate ? delegate->scene() : 0);
    if (!platform) return;
    shareTo(*platform, content);
}

void ShareViewController::shareTo(SharePlatform platform, const std::string& content) {
    // The callback captures nothing, so its alerts still appear after the composer has closed.
    ShareKit::shared().postShare(platform, content, kPicture, "", [](int responseCode) {
        if (responseCode == kShareResponseSuccess) {
            shareComposerAlert(std::string("成功"), "分享成功", "好");
        } else if (responseCode != kShareResponseCancel) {
            shareComposerAlert(std::string("失败"), "分享失败", "好");
        }
    });
}

// Bar with back and send; the text box and the count line below it.
PLATFORM_LAYOUT(ShareViewController, "ShareViewController", b) {
    auto parts = MoreLayout::withBar(b, "分享", "backAction:");
    MoreLayout::addBarButton(b, parts, "发送", "shareAction:", "sendButton");
    auto scroll = std::make_shared<ScrollView>(Rect{0, 44, 320, 200});
    auto text = std::make_shared<TKPlaceHolderTextView>(Rect{10, 10, 300, 140});
    text->setFont(Font::systemFont(15));
    auto count = std::make_shared<Label>(Rect{10, 156, 300, 20});
    count->setFont(Font::systemFont(13));
    count->setTextColor(Color::rgb255(128, 128, 128));
    count->setTextAlignment(TextAlignment::Right);
    scroll->addSubview(text);
    scroll->addSubview(count);
    parts.root->addSubview(scroll);
    b.outlet("scrollView", scroll);
    b.outlet("shareTextView", text);
    b.outlet("countLabel", count);
}

}  // namespace quorvi
