/*
 * Sends the customer's feedback text to the reviewers and reports the outcome in an alert. The
 * text box gets its placeholder, background and length limiter on load. Shortly after each
 * appearance a timer focuses it. On success the alert is tagged kSentAlertTag with this controller
 * as its delegate, and clickedButtonAtIndex goes back once it is answered. The failure alert has
 * no delegate, so the screen stays.
 */
#include "more/FeedBackViewController.h"

#include "more/LetterService.h"
#include "more/MessageTextLimit.h"
#include "more/MoreLayout.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Timer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutResource.h"
#include "shell/ScreenRequest.h"
#include "shell/StatusBar.h"
#include "shell/TKPlaceHolderTextView.h"

using namespace platform;

namespace quorvi {

namespace {

// The tag lets clickedButtonAtIndex tell the success alert apart; a null delegate means no
// callback comes.
void feedbackAlert(const std::string& message, std::weak_ptr<AlertViewDelegate> delegate, int tag) {
    auto alert = std::make_shared<AlertView>(std::string("意见反馈"), message, std::move(delegate), std::string("确定"));
    alert->setTag(tag);
    alert->show();
}

}  // namespace

void FeedBackViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    using C = FeedBackViewController;
    b.outlet("navBgView", &C::navBgView)
        .outlet("textView", &C::textView)
        .action("feedback", &C::feedback)
        .action<View>("resignFirstResponder:", &C::resignFirstResponder);
}

void FeedBackViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), textView.get(), false);
    BaseViewController::viewDidLoad();
    initSubview();
}

void FeedBackViewController::initSubview() {
    textView->placeholder = "意见反馈...";
    textView->backgroundImage = Image::named("login_inputbg_max.png")->stretchableImage(50, 7);
    textLimit_ = std::make_shared<MessageTextLimit>();
    // The limiter is held in a member so it lives as long as the screen.
    textView->setDelegate(textLimit_);
}

void FeedBackViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    std::weak_ptr<FeedBackViewController> weak = sharedAs<FeedBackViewController>();
    // The timer holds only a weak reference, so a screen closed within the 0.1-second delay is not
    // kept alive and is simply skipped. Each appearance replaces the stored timer.
    keyboardTimer_ = Timer::scheduledTimer(kKeyboardDelay, false, weak, [weak](Timer&) {
        if (auto self = weak.lock()) self->textView->becomeFirstResponder();
    });
}

void FeedBackViewController::resignFirstResponder(View&) {
    textView->resignFirstResponder();
}

void FeedBackViewController::feedback(Button&) {
    textView->resignFirstResponder();
    const std::string content = textView->text();
    // An empty text stops here with an untitled alert and sends nothing.
    if (content.empty()) {
        auto alert = std::make_shared<AlertView>(std::string(""), std::string("内容不能为空！"),
                                                 std::weak_ptr<AlertViewDelegate>(), std::string("确定"));
        alert->show();
        return;
    }
    auto self = sharedAs<FeedBackViewController>();
    ScreenRequest::send(
        *this, LetterService::kSendAction,
        LetterService::sendParameters(LetterService::kFeedback, content, LetterService::kReviewersId,
                                      LetterService::kReviewersName),
        ScreenRequest::Style{.overlayText = std::string("提交中"), .rule = AnswerRule::AcceptedAnswer},
        [self](const Json&) { feedbackAlert("你的意见反馈成功！", self, kSentAlertTag); },
        // A refusal keeps the screen and the text, so the comment can be sent again.
        [](const Json&) { feedbackAlert("由于系统原因，意见反馈失败，请稍后重试！", {}, 0); });
}

void FeedBackViewController::clickedButtonAtIndex(AlertView& alertView, int) {
    // Any button of the tagged alert goes back; the index is not read.
    if (alertView.tag() == kSentAlertTag) backAction();
}

// The bar with back and send; the text box below it, a tap beside it hides the keyboard.
PLATFORM_LAYOUT(FeedBackViewController, "FeedBackViewController", b) {
    auto parts = MoreLayout::withBar(b, "意见反馈", "backAction:");
    MoreLayout::addBarButton(b, parts, "发送", "feedback", "");
    // The button covers the whole area under the bar, 44 + 524 = 568.
    auto background = std::make_shared<Button>(Rect{0, 44, 320, 524});
    // Nothing shows on it: it goes by what a tap beside the text box does.
    background->setAccessibilityLabel("收起键盘");
    // At index 0 it lies behind the text box, so only taps outside the box reach it.
    parts.root->insertSubview(background, 0);
    b.action(background, "resignFirstResponder:");
    auto text = std::make_shared<TKPlaceHolderTextView>(Rect{10, 54, 300, 150});
    text->setFont(Font::systemFont(15));
    parts.root->addSubview(text);
    b.outlet("textView", text);
}

}  // namespace quorvi
