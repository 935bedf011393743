/*
 * Builds the parameters for the two requests of the order detail and hands them to ScreenRequest.
 * Each request goes with a style that sets its overlay, its answer rule and how refusals and
 * failures are announced. The order request carries the logged-in customer and the order id. The
 * product request carries the product id and the device's current coordinates. An accepted answer
 * goes to the caller's callback, as raw JSON for the order and parsed into a product for the
 * product.
 */
#include "orders/OrderDetailLoad.h"

#include <utility>

#include "model/GroupPurchaseDetailInfo.h"
#include "model/LoginInfo.h"
#include "platform/foundation/Json.h"
#include "service/CoordinateText.h"
#include "service/LoginSession.h"
#include "service/TTLocationService.h"
#include "shell/BaseViewController.h"
#include "shell/ScreenRequest.h"

using namespace platform;

namespace quorvi {

void OrderDetailLoad::loadOrder(BaseViewController& screen, const std::optional<std::string>& orderId,
                                std::function<void(const Json& answer)> loaded) {
    Json parameters = Json::object();
    parameters["customerid"] = LoginSession::customerIdText();
    // A missing order id is sent as an empty string; the key is still present.
    parameters["orderid"] = orderId.value_or("");
    // The refusal callback holds this shared reference, which keeps the screen alive until the
    // toast is shown.
    auto self = screen.sharedAs<BaseViewController>();
    ScreenRequest::send(screen, "GetOrderDetail", parameters,
                        ScreenRequest::Style{.overlayText = std::string("加载中..."),
                                             .rule = AnswerRule::ResponseState,
                                             .refusal = ScreenRequest::RefusalNotice::None,
                                             .refusalText = "",
                                             .failure = ScreenRequest::FailureNotice::Toast,
                                             .failureText = "网络不给力！"},
                        std::move(loaded),
                        // The same words whatever the service's notice says.
                        [self](const Json&) { self->showToast("获取订单详情失败"); });
}

void OrderDetailLoad::loadProduct(BaseViewController& screen, int productId,
                                  std::function<void(std::shared_ptr<GroupPurchaseDetailInfo>)> loaded) {
    // The location is read once, when the request is built.
    const Location here = TTLocationService::sharedService()->location();
    Json parameters = Json::object();
    // Numbers are sent as text: product 42 goes as "42".
    parameters["productid"] = std::to_string(productId);
    parameters["longitude"] = formatCoordinate(here.longitude);
    parameters["latitude"] = formatCoordinate(here.latitude);
    // Both notices are None and no refusal handler is passed, so only an accepted answer reaches
    // `loaded`.
    ScreenRequest::send(screen, "GetProductDetail", parameters,
                        ScreenRequest::Style{.overlayText = std::nullopt,
                                             .rule = AnswerRule::ResponseState,
                                             .refusal = ScreenRequest::RefusalNotice::None,
                                             .refusalText = "",
                                             .failure = ScreenRequest::FailureNotice::None,
                                             .failureText = ""},
                        [loaded = std::move(loaded)](const Json& answer) {
                            // Parsing happens here, so callers receive a product object rather
                            // than JSON.
                            loaded(GroupPurchaseDetailInfo::groupPurchaseDetailInfoWithDic(answer));
                        });
}

}  // namespace quorvi
