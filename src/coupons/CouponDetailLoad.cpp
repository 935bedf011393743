/*
 * Issues the two requests a coupon page makes on opening, both through ScreenRequest under the
 * response-state rule. loadCoupon sends the coupon id with the device's current longitude and
 * latitude and hands an accepted answer to the caller untouched; a refusal or a network failure
 * runs notLoaded and then takes down the loading overlay shown at the start. loadComments asks for
 * the first page of reviews and hides the overlay on every outcome, so the overlay from loadCoupon
 * also ends when the reviews answer.
 */
#include "coupons/CouponDetailLoad.h"

#include <optional>
#include <string>
#include <utility>

#include "model/CommentInfo.h"
#include "platform/foundation/Log.h"
#include "service/TTDistanceRange.h"
#include "service/TTLocationService.h"
#include "shell/BaseViewController.h"
#include "shell/ScreenRequest.h"

using namespace platform;

namespace quorvi {

Json CouponDetailLoad::couponParameters(int couponId) {
    // Reads the location at the moment the parameters are built.
    const Location position = TTLocationService::sharedService()->location();
    Json parameters = Json::object();
    parameters["productid"] = couponId;  // a number here, unlike the other coupon requests
    // Coordinates go as strings formatted by TTDistanceRange.
    parameters["longitude"] = TTDistanceRange::stringFromDouble(position.longitude);
    parameters["latitude"] = TTDistanceRange::stringFromDouble(position.latitude);
    return parameters;
}

void CouponDetailLoad::loadCoupon(const std::shared_ptr<BaseViewController>& page, int couponId,
                                  std::function<void(const Json& answer)> accepted,
                                  std::function<void()> notLoaded) {
    // The overlay outlives an accepted coupon: the reviews' answer takes it down.
    page->showLoadingViewWithMessage(std::string("加载中..."));
    QLOG("couponid = %d", couponId);
    ScreenRequest::send(
        *page, "GetProductDetail", couponParameters(couponId),
        {.overlayText = std::nullopt,
         .rule = AnswerRule::ResponseState,
         .refusal = ScreenRequest::RefusalNotice::TextToast,
         .refusalText = "加载失败",
         .failure = ScreenRequest::FailureNotice::Toast,
         .failureText = "网络不给力！"},
        std::move(accepted),
        [page, notLoaded](const Json&) {
            // Refusals and failures are handled alike: notLoaded runs first, then the overlay is
            // hidden.
            notLoaded();
            page->hideLoadingView();
        },
        [page, notLoaded] {
            notLoaded();
            page->hideLoadingView();
        });
}

void CouponDetailLoad::loadComments(const std::shared_ptr<BaseViewController>& page, int couponId,
                                    std::function<void(std::vector<std::shared_ptr<CommentInfo>>)> loaded) {
    Json parameters = Json::object();
    parameters["productid"] = std::to_string(couponId);
    parameters["partnerid"] = "0";
    parameters["commenttype"] = "3";
    // At most four reviews, taken from the first page.
    parameters["pagesize"] = "4";
    parameters["pageindex"] = "1";
    // Any answer or failure ends the coupon's overlay.
    ScreenRequest::send(
        *page, "GetCommentList", parameters,
        {.overlayText = std::nullopt,
         .rule = AnswerRule::ResponseState,
         .refusal = ScreenRequest::RefusalNotice::TextToast,
         .refusalText = "加载失败",
         .failure = ScreenRequest::FailureNotice::None},
        [page, loaded = std::move(loaded)](const Json& body) {
            page->hideLoadingView();
            // An answer with no readable list gives the caller an empty list.
            loaded(CommentInfo::commentListWithdic(body).value_or(std::vector<std::shared_ptr<CommentInfo>>{}));
        },
        [page](const Json&) { page->hideLoadingView(); },
        [page] { page->hideLoadingView(); });
}
}  // namespace quorvi
