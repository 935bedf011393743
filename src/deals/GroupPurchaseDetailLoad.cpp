/*
 * Sends the two requests that fill the deal page and turns their JSON answers into what the screen
 * uses. loadDeal sends the product id with the user's current position, then passes on a Deal, or
 * none after a refusal. loadComments asks for the first page of comments. Either of its answers
 * clears the loading overlay, and only a readable answer reaches `loaded`.
 */
#include "deals/GroupPurchaseDetailLoad.h"

#include <utility>

#include "model/CommentInfo.h"
#include "model/GroupPurchaseDetailInfo.h"
#include "model/RecordReader.h"
#include "model/RecordText.h"
#include "platform/foundation/Log.h"
#include "service/TTLocationService.h"
#include "shell/BaseViewController.h"
#include "shell/ScreenRequest.h"

using namespace platform;

namespace quorvi {

void GroupPurchaseDetailLoad::loadDeal(BaseViewController& screen, int productId,
                                       std::function<void(std::optional<Deal>)> answered,
                                       std::function<void()> failed) {
    // The position is read once, when the call is made; std::to_string writes each coordinate with
    // six decimals.
    const Location location = TTLocationService::sharedService()->location();
    Json parameters = Json::object();
    parameters["productid"] = std::to_string(productId);
    parameters["longitude"] = std::to_string(location.longitude);
    parameters["latitude"] = std::to_string(location.latitude);
    QLOG("request params %s", consoleJson(parameters).c_str());
    ScreenRequest::send(
        screen, "GetProductDetail", parameters,
        {.overlayText = "加载中...",
         .rule = AnswerRule::ResponseState,
         .refusal = ScreenRequest::RefusalNotice::TextToast,
         .refusalText = "加载失败",
         .failure = ScreenRequest::FailureNotice::Toast,
         .failureText = "网络不给力！",
         .hold = ScreenRequest::ScreenHold::Weak},
        [answered](const Json& dic) {
            QLOG("response:%s", consoleJson(dic).c_str());
            // otherProducts is set only when the answer is an object holding "otherproductlist"; a
            // missing "productshow" becomes the empty string.
            Deal deal{.info = GroupPurchaseDetailInfo::groupPurchaseDetailInfoWithDic(dic),
                      .otherProducts = dic.is_object() && dic.contains("otherproductlist")
                                           ? std::optional<Json>(dic["otherproductlist"])
                                           : std::nullopt,
                      .productshow = readText(dic, "productshow").value_or("")};
            answered(std::move(deal));
        },
        [answered](const Json& dic) {
            QLOG("response:%s", consoleJson(dic).c_str());
            answered(std::nullopt);
        },
        std::move(failed));
}

void GroupPurchaseDetailLoad::loadComments(
    BaseViewController& screen, int productId,
    std::function<void(std::vector<std::shared_ptr<CommentInfo>>)> loaded) {
    Json parameters = Json::object();
    parameters["productid"] = std::to_string(productId);
    parameters["partnerid"] = "0";
    parameters["commenttype"] = "2";
    // A page holds four comments, while the cell shows at most kMaxShownComments of them.
    parameters["pagesize"] = "4";
    parameters["pageindex"] = "1";
    std::weak_ptr<BaseViewController> weakPage = screen.sharedAs<BaseViewController>();
    ScreenRequest::send(
        screen, "GetCommentList", parameters,
        {.overlayText = std::nullopt,
         .rule = AnswerRule::ResponseState,
         .refusal = ScreenRequest::RefusalNotice::TextToast,
         .refusalText = "加载失败",
         .failure = ScreenRequest::FailureNotice::None,
         .hold = ScreenRequest::ScreenHold::Weak},
        [weakPage, loaded = std::move(loaded)](const Json& dic) {
            auto page = weakPage.lock();
            // A closed page returns here, so `loaded` is never called for it.
            if (!page) return;
            // The deal's overlay goes too, should its answer still be on the way.
            page->hideLoadingView();
            // A list that does not read comes through as empty rather than as no call.
            loaded(
                CommentInfo::commentListWithdic(dic).value_or(std::vector<std::shared_ptr<CommentInfo>>{}));
        },
        [weakPage](const Json&) {
            // A refusal only clears the overlay; `loaded` is not called, so the screen keeps the
            // comments it had.
            if (auto page = weakPage.lock()) page->hideLoadingView();
        });
}

}  // namespace quorvi
