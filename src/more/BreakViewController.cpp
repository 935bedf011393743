/*
 * Collects a new tip-off in a scrolling form and sends it as one message to the reviewers.
 * bindings() wires the name field, both text views, the scroll view and the two buttons that the
 * layout block names. viewDidLoad then styles them and makes one MessageTextLimit the delegate of
 * all three inputs. On submit the fields are checked, joined and sent through ScreenRequest. The
 * camera picker is shown and dismissed from the key window's root controller, and whatever it
 * returns is dropped.
 */
#include "more/BreakViewController.h"

#include "more/LetterService.h"
#include "more/MessageTextLimit.h"
#include "more/MoreLayout.h"
#include "platform/foundation/Json.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"
#include "shell/ScreenRequest.h"
#include "shell/TKPlaceHolderTextView.h"

using namespace platform;

namespace quorvi {

namespace {

// The alert has no title and no delegate, and its only button is "确定".
void breakFormAlert(const std::string& message) {
    auto alert = std::make_shared<AlertView>(std::nullopt, message, std::weak_ptr<AlertViewDelegate>(), std::string("确定"));
    alert->show();
}

std::shared_ptr<ViewController> breakFormRoot() {
    // With no key window this gives null, so neither presenting nor dismissing the picker does
    // anything.
    auto window = Application::sharedApplication().keyWindow();
    return window ? window->rootViewController() : nullptr;
}

}  // namespace

void BreakViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    using C = BreakViewController;
    b.outlet("partnerNameField", &C::partnerNameField)
        .outlet("partnerInfoTextView", &C::partnerInfoTextView)
        .outlet("breakReasonTextView", &C::breakReasonTextView)
        .outlet("containerView", &C::containerView)
        .action("submitAction:", &C::submitAction)
        .action("photoAction:", &C::photoAction);
}

void BreakViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    additionalInit();
}

void BreakViewController::additionalInit() {
    // A zero content size is what the form starts with.
    containerView->setContentSize(Size{0, 0});
    for (const auto& box : {partnerInfoTextView, breakReasonTextView})
        box->backgroundImage = Image::named("login_inputbg_max.png")->stretchableImage(50, 7);
    partnerInfoTextView->placeholder = "商家地址、电话等信息";
    breakReasonTextView->placeholder = "爆料理由";
    // One limiter serves all three inputs, and the member keeps it alive as long as the screen.
    textLimit_ = std::make_shared<MessageTextLimit>();
    partnerNameField->setDelegate(textLimit_);
    partnerInfoTextView->setDelegate(textLimit_);
    breakReasonTextView->setDelegate(textLimit_);
}

void BreakViewController::submitAction(Button&) {
    // All three inputs give up focus, so the keyboard closes whichever one was active.
    partnerNameField->resignFirstResponder();
    partnerInfoTextView->resignFirstResponder();
    breakReasonTextView->resignFirstResponder();
    const std::string name = partnerNameField->text();
    const std::string info = partnerInfoTextView->text();
    const std::string reason = breakReasonTextView->text();
    // The fields are checked in order, name, then information, then reason, and only the first
    // empty one gets its alert.
    if (name.empty()) return breakFormAlert("请输入商家名称！");
    if (info.empty()) return breakFormAlert("请输入商家信息！");
    if (reason.empty()) return breakFormAlert("请输入爆料理由！");
    auto self = sharedAs<BreakViewController>();
    // The three texts travel joined by "&": name "A", information "B" and reason "C" send "A&B&C".
    ScreenRequest::send(
        *this, LetterService::kSendAction,
        LetterService::sendParameters(LetterService::kTipOffs, name + "&" + info + "&" + reason,
                                      LetterService::kReviewersId, LetterService::kReviewersName),
        ScreenRequest::Style{.overlayText = std::string("提交中..."), .rule = AnswerRule::ResponseState},
        [self](const Json&) {
            // The strong capture keeps the form alive until the answer comes. On success the
            // inputs are emptied but the form stays open for another tip-off.
            self->partnerNameField->setText("");
            self->partnerInfoTextView->setText("");
            self->breakReasonTextView->setText("");
            self->showToast("爆料发送成功!");
        },
        [self](const Json&) { self->showToast("爆料发送失败!"); });
}

// The picture is neither kept nor sent: a tip-off carries text only.
void BreakViewController::photoAction(Button&) {
    // Without a camera only the alert shows and no picker is made.
    if (!ImagePickerController::isSourceTypeAvailable(ImagePickerSourceType::Camera))
        return breakFormAlert("您的设备没有可用的摄像头");
    auto picker = std::make_shared<ImagePickerController>();
    picker->setSourceType(ImagePickerSourceType::Camera);
    picker->setDelegate(sharedAs<BreakViewController>());
    if (auto root = breakFormRoot()) root->presentViewController(picker, true, {});
}

void BreakViewController::didFinishPickingMediaWithInfo(ImagePickerController&, const ImagePickerMediaInfo&) {
    // The picked media is never read: the picker is only closed.
    dismissPicker();
}

void BreakViewController::imagePickerControllerDidCancel(ImagePickerController&) {
    dismissPicker();
}

void BreakViewController::dismissPicker() {
    if (auto root = breakFormRoot()) root->dismissViewControllerAnimated(true);
}

// The bar with back; the name, information and reason, the photo and submit buttons.
PLATFORM_LAYOUT(BreakViewController, "BreakViewController", b) {
    // The fields are stacked with 10-point gaps. The name ends at 46, so the information starts at
    // 56; that ends at 136, so the reason starts at 146; that ends at 246, so the buttons sit at
    // 256.
    auto parts = MoreLayout::withBar(b, "我要爆料", "backAction:", "");
    auto container = std::make_shared<ScrollView>(Rect{0, 44, 320, 524});
    auto name = std::make_shared<TextField>(Rect{10, 10, 300, 36});
    name->setPlaceholder("商家名称");
    auto info = std::make_shared<TKPlaceHolderTextView>(Rect{10, 56, 300, 80});
    auto reason = std::make_shared<TKPlaceHolderTextView>(Rect{10, 146, 300, 100});
    auto photo = std::make_shared<Button>(Rect{10, 256, 80, 36});
    photo->setTitle(std::string("拍照"));
    // Submit spans x 100 to 310, beside the photo button's 10 to 90.
    auto submit = std::make_shared<Button>(Rect{100, 256, 210, 36});
    submit->setTitle(std::string("提交"));
    for (const std::shared_ptr<View>& part : std::initializer_list<std::shared_ptr<View>>{name, info, reason, photo, submit})
        container->addSubview(part);
    parts.root->addSubview(container);
    // These outlet names must match the ones in bindings(), or the members stay null.
    b.outlet("containerView", container);
    b.outlet("partnerNameField", name);
    b.outlet("partnerInfoTextView", info);
    b.outlet("breakReasonTextView", reason);
    b.action(photo, "photoAction:");
    b.action(submit, "submitAction:");
}

}  // namespace quorvi
