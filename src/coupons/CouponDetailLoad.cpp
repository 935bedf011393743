#include "coupons/CouponDetailLoad.h"

#include <optional>
#include <string>
#include <utility>

#include "model/CommentInfo.h"
#include "model/ResponseState.h"
#include "platform/foundation/Log.h"
#include "service/APIClient.h"
#include "service/TTDistanceRange.h"
#include "service/TTLocationService.h"
#include "shell/BaseViewController.h"

using namespace platform;

namespace quorvi {

Json CouponDetailLoad::couponParameters(int couponId) {
    const Location position = TTLocationService::sharedService()->location();
    Json parameters = Json::object();
    parameters["productid"] = couponId;  // a number here, unlike the other coupon requests
    parameters["longitude"] = TTDistanceRange::stringFromDouble(position.longitude);
    parameters["latitude"] = TTDistanceRange::stringFromDouble(position.latitude);
    return parameters;
}

void CouponDetailLoad::loadCoupon(const std::shared_ptr<BaseViewController>& page, int couponId,
                                  std::function<void(const Json& answer)> accepted,
                                  std::function<void()> notLoaded) {
    page->showLoadingViewWithMessage(std::string("加载中..."));
    QLOG("couponid = %d", couponId);
    APIClient::sharedClient().postAction(
        "GetProductDetail", couponParameters(couponId),
        [page, accepted, notLoaded](const APIOperation&, const std::optional<Json>& answer) {
            const Json body = answer.value_or(Json());
            if (ResponseState::responseStateWithDic(body)->success()) {
                accepted(body);
                return;
            }
            notLoaded();
            page->hideLoadingView();
            page->showToast("加载失败");
        },
        [page, notLoaded](const APIOperation&, const APIError& error) {
            notLoaded();
            page->hideLoadingView();
            page->showToast("网络不给力！");
            QLOG("failed:%s", error.description.c_str());
        });
}

void CouponDetailLoad::loadComments(const std::shared_ptr<BaseViewController>& page, int couponId,
                                    std::function<void(std::vector<std::shared_ptr<CommentInfo>>)> loaded) {
    Json parameters = Json::object();
    parameters["productid"] = std::to_string(couponId);
    parameters["partnerid"] = "0";
    parameters["commenttype"] = "3";
    parameters["pagesize"] = "4";
    parameters["pageindex"] = "1";
    APIClient::sharedClient().postAction(
        "GetCommentList", parameters,
        [page, loaded = std::move(loaded)](const APIOperation&, const std::optional<Json>& answer) {
            page->hideLoadingView();
            const Json body = answer.value_or(Json());
            if (!ResponseState::responseStateWithDic(body)->success()) {
                page->showToast("加载失败");
                return;
            }
            loaded(CommentInfo::commentListWithdic(body).value_or(std::vector<std::shared_ptr<CommentInfo>>{}));
        },
        [page](const APIOperation&, const APIError&) {
            page->hideLoadingView();
            QLOG("load comment failed!");
        });
}

}  // namespace quorvi
