/*
 * Builds and sends the short merchant review form. viewDidLoad loads one GeneralRatingView per
 * star row into the star area and gives both text views their placeholders and background.
 * sendComment requires some review text and then calls startSend from CommentPhotoViewController.
 * This file's sendCommentConent override packs the scores, price, text and the base class's
 * commentPhotoList into an "AddComment" request. Each end of that request hides the loading
 * overlay and calls sendFinished; success also tells the delegate, posts kSentNotification and
 * closes the form.
 */
#include "reviews/PreCommentViewController.h"

#include <cmath>
#include <cstdio>

#include "model/LoginInfo.h"
#include "model/ResponseState.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "reviews/CommentDelegate.h"
#include "service/LocalCalendar.h"
#include "service/LoginSession.h"
#include "service/WallClock.h"
#include "shell/GeneralRatingView.h"
#include "shell/ScreenLayout.h"
#include "shell/ScreenRequest.h"
#include "shell/SysFunction.h"
#include "shell/TKPlaceHolderTextView.h"

using namespace platform;

namespace quorvi {

namespace {

// The star rows stack at x -50 and y = 15 + 44·i, so row 3 sits at y 147 inside the star area.
constexpr double kRowLeft = -50;
constexpr double kRowTop = 15;
constexpr double kRowStep = 44;

std::shared_ptr<Image> inputBackground() {
    // The caps of 50 and 7 points keep the image's edges intact while it stretches to each field's
    // size.
    return Image::named("login_inputbg_max.png")->stretchableImage(50, 7);
}

}  // namespace

void PreCommentViewController::bindings(LayoutBindings& b) {
    CommentPhotoViewController::bindings(b);
    b.outlet("navBgView", &PreCommentViewController::navBgView)
        .outlet("commentBgView", &PreCommentViewController::commentBgView)
        .outlet("starRatingView", &PreCommentViewController::starRatingView)
        .outlet("commentTextView", &PreCommentViewController::commentTextView)
        .outlet("priceTextView", &PreCommentViewController::priceTextView)
        .action("sendComment:", &PreCommentViewController::sendComment)
        .action("back:", &PreCommentViewController::back);
}

void PreCommentViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), commentBgView.get(), true);
    CommentPhotoViewController::viewDidLoad();
    // Only rows that actually load are kept. If a resource fails, starRows holds fewer than four
    // entries, and the send pads the missing scores with 0.
    starRows.clear();
    for (int i = 0; i < kStarRows; ++i) {
        auto row = LayoutResource::loadFirst<GeneralRatingView>("GeneralRatingView");
        if (!row) continue;
        // The caption is cleared because the layout draws its own caption labels beside the rows.
        row->scoreNameLabel->setText("");
        const Rect frame = row->frame();
        row->setFrame(Rect{kRowLeft, kRowTop + kRowStep * i, frame.width(), frame.height()});
        starRatingView->addSubview(row);
        starRows.push_back(row);
    }
    priceTextView->placeholder = "请输入人均价格";
    commentTextView->placeholder = "请给本次团购做出评价";
    priceTextView->backgroundImage = inputBackground();
    commentTextView->backgroundImage = inputBackground();
}

void PreCommentViewController::sendComment(Button&) {
    commentTextView->resignFirstResponder();
    // Only the review text is required; an empty price is sent as "0".
    if (commentTextView->text().empty()) {
        showAlertWithTitle("提示", "请输入点评内容");
        return;
    }
    startSend();
}

void PreCommentViewController::back(Button&) {
    auto container = navigationController();
    // Pops when the form was pushed over another screen, and dismisses when it was presented. When
    // neither holds, the button does nothing.
    if (container && container->viewControllers().size() > 1) {
        container->popViewControllerAnimated(true);
    } else if (presentingViewController()) {
        // Shown as a pop-up, alone or at the root of its own container: 返回 closes it.
        dismissViewControllerAnimated(true);
    }
}

void PreCommentViewController::showCommentList() {
    if (presentingViewController()) dismissViewControllerAnimated(true);
}

std::string PreCommentViewController::getTodayString() {
    const LocalCalendar::Fields today = LocalCalendar::fields(WallClock::now());
    char text[32];
    // Fields are printed without padding, so month 3 and day 7 end the string with "-3-7".
    std::snprintf(text, sizeof text, "%d-%d-%d", today.year, today.month, today.day);
    return text;
}

// The mean is rounded with lround, halves away from zero. Scores 4,4,3,3 average 3.5, round to 4
// and give "1"; scores 3,3,3,2 average 2.75, round to 3 and give "2"; no scores give "3".
std::string PreCommentViewController::overallScoreFor(const std::vector<int>& scores) {
    if (scores.empty()) return "3";
    double sum = 0;
    for (int score : scores) sum += score;
    const long mean = std::lround(sum / static_cast<double>(scores.size()));
    if (mean >= 4) return "1";
    if (mean == 3) return "2";
    return "3";
}

void PreCommentViewController::sendCommentConent() {
    showLoadingViewWithMessage(std::string("提交中..."));
    auto login = LoginSession::loginInfo();
    std::vector<int> scores;
    // There is one score per loaded star row, in the rows' order from top to bottom.
    for (const auto& row : starRows) scores.push_back(row->score);

    Json parameters = Json::object();
    parameters["transid"] = "0";
    parameters["customerid"] = std::to_string(login ? login->customerId : 0);
    parameters["nickname"] = login ? login->loginName.value_or("") : "";
    parameters["customerlevel"] = std::to_string(login ? login->customerLevel : 0);
    parameters["partnerid"] = std::to_string(partnerId);
    parameters["partnername"] = partnerName.value_or("");
    parameters["productid"] = std::to_string(productId);
    parameters["productname"] = productName.value_or("");
    parameters["source"] = "3";
    parameters["overalscore"] = overallScoreFor(scores);
    // Four score fields are always sent; a position with no loaded row is sent as 0.
    for (size_t i = 0; i < 4; ++i)
        parameters["score" + std::to_string(i + 1)] = std::to_string(i < scores.size() ? scores[i] : 0);
    parameters["period"] = getTodayString();
    const std::string price = priceTextView->text();
    // A non-empty price is sent exactly as typed.
    parameters["avgprice"] = price.empty() ? "0" : price;
    parameters["content"] = commentTextView->text();
    parameters["commenttype"] = "2";
    parameters["commentphotolist"] = commentPhotoList();

    auto self = sharedAs<PreCommentViewController>();
    // The overlay is the whole send's, photos included: each end hides it first.
    ScreenRequest::send(
        *this, kAction, parameters,
        ScreenRequest::Style{.overlayText = std::nullopt,
                             .rule = AnswerRule::ResponseState,
                             .refusal = ScreenRequest::RefusalNotice::None,
                             .failure = ScreenRequest::FailureNotice::None},
        [self](const Json&) {
            self->hideLoadingView();
            self->sendFinished();
            // The delegate and the notification listeners are told before the form closes, while
            // this controller is still held by the captured pointer.
            if (auto listener = self->mDelegate.lock()) listener->commentSend();
            self->showToast("发表成功", 1.0f);
            NotificationCenter::defaultCenter().postNotificationName(kSentNotification);
            // The delayed call dismisses the form only if it was presented; backAction runs right
            // away.
            RunLoop::main().performAfterDelay(self, 0.5, [self] { self->showCommentList(); });
            self->backAction();
        },
        [self](const Json&) {
            self->hideLoadingView();
            self->sendFinished();
            // A refused answer shows an alert and leaves the form open with its input.
            SysFunction::AlertWithMessage("发表失败！");
        },
        [self] {
            self->hideLoadingView();
            self->sendFinished();
            // A network failure shows a two-second toast and also leaves the form open, so the
            // user can send again.
            self->showToast("网络不给力！", 2.0f);
        });
}

// The bar with back and title; below it the star rows, the price, the text, the three photo slots
// and the send button.
PLATFORM_LAYOUT(PreCommentViewController, "PreCommentViewController", b) {
    auto root = ScreenLayout::withBar(b, "发表点评", "back:");
    root->setBackgroundColor(Color::rgb255(245, 245, 245));

    // The form starts at y 44, right under the bar, and is bound as commentBgView, which
    // viewDidLoad fits below the status bar.
    auto form = std::make_shared<View>(Rect{0, 44, 320, 524});
    root->addSubview(form);
    b.outlet("commentBgView", form);

    // The star area is 190 points tall, enough for four rows spaced 44 apart starting at y 15.
    auto stars = std::make_shared<View>(Rect{0, 0, 320, 190});
    const char* captions[] = {"口味", "环境", "服务", "性价比"};
    for (int i = 0; i < 4; ++i) {
        // The star rows stand at x -50: their stars begin at 45, so a caption ends before them.
        auto caption = std::make_shared<Label>(Rect{4, 20.0 + 44 * i, 40, 20});
        caption->setFont(Font::systemFont(13));
        caption->setText(captions[i]);
        stars->addSubview(caption);
    }
    form->addSubview(stars);
    b.outlet("starRatingView", stars);

    // Fields stack down the form: price at 195, text from 240 to 340, photo slots from 350 and the
    // send button at 425.
    auto price = std::make_shared<TKPlaceHolderTextView>(Rect{10, 195, 300, 36});
    form->addSubview(price);
    b.outlet("priceTextView", price);
    auto text = std::make_shared<TKPlaceHolderTextView>(Rect{10, 240, 300, 100});
    form->addSubview(text);
    b.outlet("commentTextView", text);

    CommentPhotoViewController::addPhotoSlots(b, *form, 350);

    auto send = std::make_shared<Button>(Rect{20, 425, 280, 40});
    send->setBackgroundImage(Image::named("btn_pink.png")->stretchableImage(25, 12));
    send->setTitle(std::string("发表"));
    send->setTitleColor(Color::white());
    form->addSubview(send);
    b.action(send, "sendComment:");
}

}  // namespace quorvi
