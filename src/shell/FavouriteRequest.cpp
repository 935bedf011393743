/*
 * Sends the favourite requests. add posts ManageFavorites through ScreenRequest, which shows the
 * overlay and handles refusals and failures. loadLiked and loadAnyLiked build the same
 * GetFavoriteProduct parameters, with or without a product id, and hand them to askLiked, which
 * posts straight to the API client. Every request reads the logged-in customer id at the moment it
 * is sent.
 */
#include "shell/FavouriteRequest.h"

#include <optional>
#include <utility>

#include "model/LoginInfo.h"
#include "model/RecordReader.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Log.h"
#include "service/APIClient.h"
#include "service/LoginSession.h"
#include "shell/ScreenRequest.h"
#include "shell/SysFunction.h"

using namespace platform;

namespace quorvi {

namespace {

std::string favouriteCustomerId() {
    auto login = LoginSession::loginInfo();
    // When nobody is logged in, the customer id sent is "0".
    return std::to_string(login ? login->customerId : 0);
}

Json favouriteLikedParameters(const std::string& productType, std::optional<int> productId) {
    Json parameters = Json::object();
    parameters["customerid"] = favouriteCustomerId();
    if (productId) parameters["productid"] = std::to_string(*productId);
    parameters["producttype"] = productType;
    // Only the first page of ten is asked for; askLiked looks at nothing but "info".
    parameters["pageindex"] = "1";
    parameters["pagesize"] = "10";
    return parameters;
}

}  // namespace

void FavouriteRequest::add(BaseViewController& screen, const std::string& id, const std::string& type,
                           std::function<void()> liked, RefusalAlert refusal) {
    Json parameters = Json::object();
    parameters["customerid"] = favouriteCustomerId();
    parameters["id"] = id;
    parameters["type"] = type;
    parameters["optype"] = "1";
    // For Untitled, ScreenRequest shows the refusal alert itself. BlankTitle turns that notice
    // off, and the refusal handler below shows the alert instead.
    ScreenRequest::send(screen, kAddAction, parameters,
                        ScreenRequest::Style{.overlayText = "提交中...",
                                             .rule = AnswerRule::ResponseState,
                                             .refusal = refusal == RefusalAlert::Untitled
                                                            ? ScreenRequest::RefusalNotice::Alert
                                                            : ScreenRequest::RefusalNotice::None,
                                             .failure = ScreenRequest::FailureNotice::Toast,
                                             .failureText = "网络不给力！"},
                        [liked = std::move(liked)](const Json&) {
                            if (liked) liked();
                        },
                        [refusal](const Json& answer) {
                            // With BlankTitle, a missing "notice" still raises an alert, with
                            // empty text.
                            if (refusal == RefusalAlert::BlankTitle)
                                SysFunction::AlertWithMessage(readText(answer, "notice").value_or(""));
                        });
}

void FavouriteRequest::loadLiked(int productId, const std::string& productType, std::function<void(bool liked)> done) {
    askLiked(favouriteLikedParameters(productType, productId), std::move(done));
}

void FavouriteRequest::loadAnyLiked(const std::string& productType, std::function<void(bool liked)> done) {
    askLiked(favouriteLikedParameters(productType, std::nullopt), std::move(done));
}

void FavouriteRequest::askLiked(const Json& parameters, std::function<void(bool liked)> done) {
    APIClient::sharedClient().postAction(
        kLikedAction, parameters,
        [done = std::move(done)](const APIOperation&, const std::optional<Json>& answer) {
            // The result is true only for an object answer with an "info" key whose value is not
            // null. A missing answer, a non-object answer or a null "info" all give false.
            const bool liked = answer && answer->is_object() && answer->contains("info") && !(*answer)["info"].is_null();
            if (done) done(liked);
        },
        [](const APIOperation&, const APIError& error) { QLOG("failed:%s", error.description.c_str()); });
}

}  // namespace quorvi
