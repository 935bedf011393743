/*
 * Runs paged list requests for a screen. load can show a loading overlay, posts the action through
 * APIClient, and on an accepted answer passes it to take and updates hasMore_ and pageIndex_. On a
 * refusal or a failure it shows whichever toast, alert or notice the style sets. Every request
 * gets an increasing ticket, and answers whose ticket isCurrent rejects are dropped without
 * touching any state.
 */
#include "shell/PageLoader.h"

#include <utility>

#include "model/RecordReader.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Log.h"
#include "platform/ui/AlertView.h"
#include "service/APIClient.h"
#include "shell/BaseViewController.h"

using namespace platform;

namespace quorvi {

uint64_t PageLoader::ticket(int32_t page) {
    // Each call takes the next number; a first-page request (page ≤ 1) records its own number as
    // ticketFloor_, so for page 2 as ticket 5 and then page 1 as ticket 6, the floor becomes 6.
    const uint64_t ticket = nextTicket_++;
    if (page <= 1) ticketFloor_ = ticket;
    return ticket;
}

void PageLoader::load(const std::shared_ptr<BaseViewController>& screen, const std::string& action,
                      const Json& parameters, int32_t page, const Style& style, Take take, End end,
                      Failed failed) {
    if (style.overlayText)
        screen->showLoadingViewWithMessage(style.overlayText->empty() ? std::nullopt : style.overlayText);
    loading_ = true;
    const uint64_t ticket = this->ticket(page);
    // Both paths run this shared step last, after their result has been handled.
    auto finish = [this, end] {
        loading_ = false;
        if (end) end();
    };
    APIClient::sharedClient().postAction(
        action, parameters,
        [this, screen, page, ticket, rule = style.rule, refusalToast = style.refusalToast,
         refusalAlert = style.refusalAlert, keepsHasMore = style.keepsHasMoreWithoutList, take = std::move(take),
         finish](const APIOperation&, const std::optional<Json>& answer) {
            // A dropped answer skips finish, so loading_ stays as the newer request set it.
            if (!isCurrent(ticket)) {
                QLOG("dropped the outdated answer for page %d", page);
                return;
            }
            screen->hideLoadingView();
            if (answer && isAcceptedBy(rule, *answer)) {
                if (take) take(*answer, page);
                const Json* list = valueForKeyNotNull(*answer, "info");
                // With keepsHasMoreWithoutList, hasMore_ changes only when "info" is an array.
                if (!keepsHasMore || (list && list->is_array())) hasMore_ = readBool(*answer, "hasmore");
                // pageIndex_ moves only on accepted answers.
                pageIndex_ = page;
            } else {
                // A missing answer takes this refusal path as well.
                if (refusalToast) screen->showToast(*refusalToast);
                if (refusalAlert) {
                    auto alert = std::make_shared<AlertView>(std::nullopt, *refusalAlert,
                                                             std::weak_ptr<AlertViewDelegate>(), "确定");
                    alert->show();
                }
            }
            finish();
        },
        [this, screen, page, ticket, failureToast = style.failureToast,
         networkNotice = style.failureShowsNetworkNotice, finish,
         failed = std::move(failed)](const APIOperation&, const APIError& error) {
            if (!isCurrent(ticket)) {
                QLOG("dropped the outdated failure for page %d", page);
                return;
            }
            screen->hideLoadingView();
            QLOG("Response error is %s", error.description.c_str());
            if (failureToast) screen->showToast(*failureToast);
            if (networkNotice) screen->showNetworkNotAvailable();
            // failed receives the page whose request failed.
            if (failed) failed(page);
            finish();
        });
}

}  // namespace quorvi
