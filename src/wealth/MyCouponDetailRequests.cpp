/*
 * Sends the coupon page's three server calls through ScreenRequest. Each sends a JSON body of
 * string fields under the response-state answer rule, with a toast for network failures. Each
 * accepted answer is parsed into a record or an order id and handed to the caller's callback.
 * Handlers capture a shared pointer to the screen, so the screen stays alive while they are held.
 * The calls are independent of each other and can be made in any order.
 */
#include "wealth/MyCouponDetailRequests.h"

#include <optional>
#include <string>
#include <utility>

#include "model/CouponDetail.h"
#include "model/OrderDetailInfo.h"
#include "model/RecordReader.h"
#include "platform/foundation/Json.h"
#include "service/LoginSession.h"
#include "service/TTDistanceRange.h"
#include "service/TTLocationService.h"
#include "shell/BaseViewController.h"
#include "shell/CouponActions.h"
#include "shell/ScreenRequest.h"

using namespace platform;

namespace quorvi {

void MyCouponDetailRequests::loadProduct(BaseViewController& screen, int productId,
                                         std::function<void(std::shared_ptr<CouponDetail>)> loaded) {
    // The position is read once, when the request is made. Both coordinates are sent as text
    // through TTDistanceRange::stringFromDouble.
    const Location position = TTLocationService::sharedService()->location();
    // Held by the refusal handler so that showToast runs on a live screen.
    auto self = screen.sharedAs<BaseViewController>();
    ScreenRequest::send(
        screen, "GetProductDetail",
        Json{{"productid", std::to_string(productId)},
             {"longitude", TTDistanceRange::stringFromDouble(position.longitude)},
             {"latitude", TTDistanceRange::stringFromDouble(position.latitude)}},
        {.overlayText = std::nullopt,
         .rule = AnswerRule::ResponseState,
         .refusal = ScreenRequest::RefusalNotice::None,
         .failure = ScreenRequest::FailureNotice::Toast,
         .failureText = "网络不给力！"},
        [loaded = std::move(loaded)](const Json& answer) {
            // The whole answer goes to the parser, and the caller gets whatever
            // couponDetailWithdic returns.
            loaded(CouponDetail::couponDetailWithdic(answer));
        },
        [self](const Json&) { self->showToast("加载失败"); });
}

void MyCouponDetailRequests::loadOrder(BaseViewController& screen, int orderId, int couponId,
                                       std::function<void(std::shared_ptr<OrderDetailInfo>)> loaded) {
    auto self = screen.sharedAs<BaseViewController>();
    ScreenRequest::send(
        screen, "GetOrderDetail",
        Json{{"customerid", LoginSession::customerIdText()},
             {"orderid", std::to_string(orderId)},
             {"couponid", std::to_string(couponId)}},
        // A page that shows this screen inside its own has its own overlay and keeps its buttons.
        {.overlayText =
             screen.navigationController() ? std::optional<std::string>("加载中...") : std::nullopt,
         .rule = AnswerRule::ResponseState,
         .refusal = ScreenRequest::RefusalNotice::None,
         .failure = ScreenRequest::FailureNotice::Toast,
         .failureText = "网络不给力！"},
        [loaded = std::move(loaded)](const Json& answer) {
            // Same pattern as the product request: the parsed order record is passed on as it
            // stands.
            loaded(OrderDetailInfo::orderDetailWithdic(answer));
        },
        [self](const Json&) { self->showToast("获取订单详情失败"); });
}

// No refusal handler is passed here, so `created` runs only on an accepted answer.
void MyCouponDetailRequests::downloadAgain(BaseViewController& screen, int productId,
                                           std::function<void(int orderId)> created) {
    auto self = screen.sharedAs<BaseViewController>();
    ScreenRequest::send(screen, "CreateOrder",
                        Json{{"customerid", LoginSession::customerIdText()},
                             {"isonline", "true"},
                             {"productid", std::to_string(productId)},
                             {"count", "1"}},
                        {.overlayText = "加载中...",
                         .rule = AnswerRule::ResponseState,
                         .refusal = ScreenRequest::RefusalNotice::Alert,
                         .failure = ScreenRequest::FailureNotice::Toast,
                         .failureText = "网络不给力！"},
                        [self, created = std::move(created)](const Json& answer) {
                            // The toast shows on every accepted answer, before `created` runs.
                            self->showToast("收藏优惠券成功");
                            // The new order's id is read from the answer's "orderid" field with
                            // readInt; what to do with it is left to the caller.
                            created(readInt(answer, "orderid"));
                        });
}

}  // namespace quorvi
