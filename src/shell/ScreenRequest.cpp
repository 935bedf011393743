/*
 * Sends one action through the shared API client and routes its outcome back to a screen by a
 * Style. send shows the overlay, then posts; the answer block judges the body with isAcceptedBy
 * and goes to accepted, or to showRefusal and then refused; the failure block goes to showFailure
 * and then failed. Both blocks hide the overlay and reach the screen only through a weak pointer.
 */
#include "shell/ScreenRequest.h"

#include <memory>
#include <optional>
#include <utility>

#include "model/RecordReader.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Log.h"
#include "platform/ui/AlertView.h"
#include "service/APIClient.h"
#include "shell/BaseViewController.h"

using namespace platform;

namespace quorvi {

namespace {

void showRefusal(BaseViewController& screen, const ScreenRequest::Style& style, const Json& answer) {
    std::optional<std::string> notice = readText(answer, "notice");
    // The style's refusalText stands in when the answer carries no notice or an empty one; an
    // empty refusalText leaves the notice as it was.
    if ((!notice || notice->empty()) && !style.refusalText.empty()) notice = style.refusalText;
    switch (style.refusal) {
        case ScreenRequest::RefusalNotice::None:
            return;
        case ScreenRequest::RefusalNotice::Alert: {
            auto alert =
                std::make_shared<AlertView>(style.refusalTitle, notice, std::weak_ptr<AlertViewDelegate>(), "确定");
            alert->show();
            return;
        }
        case ScreenRequest::RefusalNotice::Toast:
            // With neither a notice nor a refusalText the toast shows an empty string.
            screen.showToast(notice.value_or(""), style.toastSeconds);
            return;
        case ScreenRequest::RefusalNotice::TextToast:
            screen.showToast(style.refusalText, style.toastSeconds);
            return;
    }
}

void showFailure(BaseViewController& screen, const ScreenRequest::Style& style, const APIError& error) {
    switch (style.failure) {
        case ScreenRequest::FailureNotice::None:
            return;
        case ScreenRequest::FailureNotice::NetworkNotAvailable:
            screen.showNetworkNotAvailable();
            return;
        case ScreenRequest::FailureNotice::Toast:
            screen.showToast(style.failureText, style.toastSeconds);
            return;
        case ScreenRequest::FailureNotice::ErrorAlert:
            screen.showAlertWithTitle("提示", error.description);
            return;
    }
}

}  // namespace

void ScreenRequest::send(BaseViewController& screen, const std::string& action, const Json& parameters,
                         const Style& style, Accepted accepted, Refused refused, Failed failed) {
    if (style.overlayText) screen.showLoadingViewWithMessage(*style.overlayText);
    std::shared_ptr<BaseViewController> strong = screen.sharedAs<BaseViewController>();
    std::weak_ptr<BaseViewController> weak = strong;
    // Held strongly, the screen outlives the request and `weak` always finds it.
    std::shared_ptr<BaseViewController> held = style.hold == ScreenRequest::ScreenHold::Strong ? strong : nullptr;
    // held is captured only to keep the screen alive until a block runs; with ScreenHold::Weak it
    // is null, and a closed screen makes both blocks return before any notice or callback.
    APIClient::sharedClient().postAction(
        action, parameters,
        [held, weak, style, accepted = std::move(accepted), refused](const APIOperation&,
                                                                     const std::optional<Json>& answer) {
            auto self = weak.lock();
            if (!self) return;
            if (style.overlayText) self->hideLoadingView();
            // A missing answer becomes a null Json, which is what refused then receives.
            const Json body = answer.value_or(Json());
            if (!isAcceptedBy(style.rule, body)) {
                // The notice is shown before refused runs, so the callback acts after it.
                showRefusal(*self, style, body);
                if (refused) refused(body);
                return;
            }
            if (accepted) accepted(body);
        },
        [held, weak, style, failed = std::move(failed)](const APIOperation&, const APIError& error) {
            // Logged before the screen check, so a failure is recorded even for a screen already
            // gone.
            QLOG("Response error is %s", error.description.c_str());
            auto self = weak.lock();
            if (!self) return;
            if (style.overlayText) self->hideLoadingView();
            showFailure(*self, style, error);
            if (failed) failed();
        });
}

}  // namespace quorvi
