/*
 * Builds the request parameters for the stylist like and comment action, and sends a like through
 * ScreenRequest. Both builders start from hairManLikeKeys, which fills in the customer, the
 * stylist, the photo and a fixed liketype. A like sets iscomment "2" and takes addtype from the
 * Like. A comment sets iscomment "1" and addtype "0", then adds the text and the name. The
 * builders only make Json, so a caller builds the parameters first and then hands them to
 * sendLike.
 */
#include "shell/HairManLikeRequest.h"

#include <utility>

#include "model/ReserveHairManListInfo.h"
#include "platform/foundation/Json.h"
#include "service/LoginSession.h"
#include "shell/BaseViewController.h"
#include "shell/ScreenRequest.h"

using namespace platform;

namespace quorvi {

namespace {

// These keys are shared by every request: the logged-in customer's id as text, the stylist, the
// photo and liketype "1". The two callers pass addType and isComment as strings.
Json hairManLikeKeys(const std::string& stylistId, const std::string& photoId, const char* addType,
                     const char* isComment) {
    Json parameters = Json::object();
    parameters["customerid"] = LoginSession::customerIdText();
    parameters["partnercustomerid"] = stylistId;
    parameters["photoid"] = photoId;
    parameters["liketype"] = "1";
    parameters["addtype"] = addType;
    parameters["iscomment"] = isComment;
    return parameters;
}

}  // namespace

Json HairManLikeRequest::likeParameters(const std::string& stylistId, const std::string& photoId, Like like) {
    // TakeBack sends addtype "1" and Add sends "0". iscomment "2" tells a like apart from a
    // comment, which sends "1".
    return hairManLikeKeys(stylistId, photoId, like == Like::TakeBack ? "1" : "0", "2");
}

Json HairManLikeRequest::likeParameters(const ReserveHairManListInfo& stylist) {
    // productId serves as the stylist id, and a missing photoid becomes an empty string. For
    // example, isFavoured 1 gives TakeBack and so addtype "1".
    return likeParameters(std::to_string(stylist.productId), stylist.photoid.value_or(""),
                          likeFor(stylist.isFavoured));
}

Json HairManLikeRequest::commentParameters(const std::string& stylistId, const std::string& photoId,
                                           const std::string& comment, const std::string& customerName) {
    // A comment never takes a like back, so addtype is always "0" here.
    Json parameters = hairManLikeKeys(stylistId, photoId, "0", "1");
    parameters["comment"] = comment;
    parameters["customername"] = customerName;
    return parameters;
}

void HairManLikeRequest::sendLike(BaseViewController& screen, const Json& parameters,
                                  std::function<void()> accepted) {
    // The answer's body is ignored: only the fact that it was accepted reaches the callback.
    ScreenRequest::send(screen, kAction, parameters,
                        ScreenRequest::Style{.overlayText = "加载中...",
                                             .rule = AnswerRule::AcceptedAnswer,
                                             .refusal = ScreenRequest::RefusalNotice::Toast,
                                             .failure = ScreenRequest::FailureNotice::None},
                        [accepted = std::move(accepted)](const Json&) {
                            // An empty callback is allowed and does nothing.
                            if (accepted) accepted();
                        });
}

}  // namespace quorvi
