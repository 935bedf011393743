/*
 * Shows a reply form for either a letter or a review's author and sends its text through
 * LetterService as a letter. Outlets and actions are bound by name to the views that the layout
 * block builds. viewDidLoad must run before sending, since it fits the text limiter and
 * background. sendAction picks the recipient, posts the request, and on success shows a toast and
 * pops the screen after kCloseDelay.
 */
#include "more/ReplyViewController.h"

#include "model/CommentInfo.h"
#include "model/Message.h"
#include "more/LetterService.h"
#include "more/MessageTextLimit.h"
#include "more/MoreLayout.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Timer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "shell/ScreenRequest.h"
#include "shell/TKPlaceHolderTextView.h"

using namespace platform;

namespace quorvi {

void ReplyViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    using C = ReplyViewController;
    b.outlet("contentTextView", &C::contentTextView)
        .outlet("contentBgImageView", &C::contentBgImageView)
        .action("sendAction:", &C::sendAction)
        .action<View>("resignFirstResponder:", &C::resignFirstResponder)
        .action("goBack", &C::goBack);
}

void ReplyViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // The input background is stretched from a fixed picture so it fills the text box's frame.
    contentBgImageView->setImage(Image::named("login_inputbg_max.png")->stretchableImage(50, 7));
    contentTextView->placeholder = "说两句吧...";
    // The limiter is kept in a member so the controller holds it for as long as the screen lives.
    textLimit_ = std::make_shared<MessageTextLimit>();
    contentTextView->setDelegate(textLimit_);
}

void ReplyViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // The keyboard opens as soon as the form appears.
    contentTextView->becomeFirstResponder();
}

void ReplyViewController::resignFirstResponder(View&) {
    contentTextView->resignFirstResponder();
}

void ReplyViewController::goBack() {
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

void ReplyViewController::sendAction(Button&) {
    contentTextView->resignFirstResponder();
    std::string touserId, tonickname;
    // A letter takes priority when both are set. With neither set, nothing is sent and the
    // keyboard only closes.
    if (letter) {
        touserId = std::to_string(letter->messageId);
        tonickname = letter->nickName.value_or("");
    } else if (commentInfo) {
        touserId = commentInfo->customerId.value_or("");
        tonickname = commentInfo->nickName.value_or("");
    } else {
        return;
    }
    // The request handler holds the controller strongly, so it survives until the answer arrives
    // even if the user leaves.
    auto self = sharedAs<ReplyViewController>();
    ScreenRequest::send(
        *this, LetterService::kSendAction,
        LetterService::sendParameters(LetterService::kLetters, contentTextView->text(), touserId, tonickname),
        ScreenRequest::Style{.overlayText = std::string("提交中..."),
                             .rule = AnswerRule::ResponseState,
                             .refusal = ScreenRequest::RefusalNotice::Alert,
                             .refusalTitle = std::string("提示")},
        [self](const Json&) {
            self->showToast("回复成功");
            // The close timer holds only a weak pointer, so a screen already popped is not kept
            // alive and goBack is not called on it.
            std::weak_ptr<ReplyViewController> weak = self;
            // kCloseDelay is 0.5 seconds, long enough for the success toast to be seen before the
            // pop.
            self->closeTimer_ = Timer::scheduledTimer(kCloseDelay, false, weak, [weak](Timer&) {
                if (auto screen = weak.lock()) screen->goBack();
            });
        });
}

// The bar with back and send; the text box on its background.
PLATFORM_LAYOUT(ReplyViewController, "ReplyViewController", b) {
    auto parts = MoreLayout::withBar(b, "回复", "goBack", "");
    MoreLayout::addBarButton(b, parts, "发送", "sendAction:", "");
    auto background = std::make_shared<ImageView>(Rect{10, 54, 300, 150});
    auto text = std::make_shared<TKPlaceHolderTextView>(Rect{15, 59, 290, 140});
    parts.root->addSubview(background);
    parts.root->addSubview(text);
    b.outlet("contentBgImageView", background);
    b.outlet("contentTextView", text);
}

}  // namespace quorvi
