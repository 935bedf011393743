/*
 * Sends the three merchant-page requests through the shared API client and turns each answer into
 * a callback. The record request shows a loading overlay and reports a refusal as a null answer.
 * The products request hands over a parsed list, and the favourite request reduces its answer to
 * one flag. Each screen-bound callback captures the screen's shared pointer, so the screen lives
 * until its answer or failure arrives. mergeProducts is separate from the requests; the caller
 * runs it once both the record and the products are present, in whichever order they came.
 */
#include "merchants/PartnerDetailsLoad.h"

#include <cstdlib>
#include <map>
#include <utility>

#include "model/GroupPurchaseInfo.h"
#include "model/LoginInfo.h"
#include "model/PartnerDetail.h"
#include "model/ProductInfo.h"
#include "model/RecordReader.h"
#include "model/ResponseState.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Log.h"
#include "service/APIClient.h"
#include "service/CoordinateText.h"
#include "service/DeviceParameters.h"
#include "service/LoginSession.h"
#include "shell/BaseViewController.h"

using namespace platform;

namespace quorvi {

namespace {

// The answer's "partnerid" of one listed favourite, a text or a number.
std::optional<long long> listedPartnerId(const Json& entry) {
    // A non-object entry or a missing or empty "partnerid" gives no id, and an absent id never
    // equals any merchant below; a text that is not a number reads as 0 through atoll.
    if (!entry.is_object()) return std::nullopt;
    auto text = readText(entry, "partnerid");
    if (!text || text->empty()) return std::nullopt;
    return std::atoll(text->c_str());
}

// Liked only when the answer is accepted and lists this merchant; a lone record under "info"
// (not a list) still reads as the merchant itself.
bool answerListsFavourite(const Json& answer, int partnerId) {
    // The service's state is checked before anything else, so a refused answer is never liked,
    // whatever its "info" holds.
    if (!ResponseState::responseStateWithDic(answer)->success() || !answer.is_object()) return false;
    auto info = answer.find("info");
    if (info == answer.end() || info->is_null()) return false;
    // Any non-null "info" that is not a list counts as liked without any id check.
    if (!info->is_array()) return true;
    for (const Json& entry : *info) {
        // The optional is compared with the int only when it holds a value; e.g. entries "12" and
        // "40" with partnerId 40 match on the second.
        if (listedPartnerId(entry) == partnerId) return true;
    }
    return false;
}

// A missing answer counts as refused too, so the callbacks below can read acceptedAnswer as
// "present and successful".
bool acceptedAnswer(const std::optional<Json>& answer) {
    return answer && ResponseState::responseStateWithDic(*answer)->success();
}

}  // namespace

void PartnerDetailsLoad::loadDetail(BaseViewController& screen, int partnerId, double longitude, double latitude,
                                    std::function<void(const Json*)> answered, std::function<void()> failed) {
    screen.showLoadingViewWithMessage(std::string("加载中..."));
    auto login = LoginSession::loginInfo();
    Json parameters = Json::object();
    // Logged out, or logged in without a phone number, still sends the key, with an empty value.
    parameters["msisdn"] = login ? login->phonenum.value_or("") : "";
    parameters["imei"] = DeviceParameters::parameters()["imei"];
    parameters["partnerid"] = std::to_string(partnerId);
    parameters["longitude"] = formatCoordinate(longitude);
    parameters["latitude"] = formatCoordinate(latitude);
    // The shared pointer keeps the screen alive while the request is in flight, so the overlay can
    // be hidden on every path.
    auto self = screen.sharedAs<BaseViewController>();
    APIClient::sharedClient().postAction(
        kDetailAction, parameters,
        [self, answered = std::move(answered)](const APIOperation&, const std::optional<Json>& answer) {
            // The overlay is hidden first, whether the answer is accepted or not.
            self->hideLoadingView();
            if (!acceptedAnswer(answer)) {
                self->showToast("加载失败");
                answered(nullptr);
            } else {
                // Reached only when the answer holds a value; the pointer points into the answer
                // the client passed in, which this code does not own past the call.
                answered(&*answer);
            }
        },
        [self, failed = std::move(failed)](const APIOperation&, const APIError& error) {
            self->hideLoadingView();
            // `failed` runs before the toast, so the caller's own reaction (the page disables its
            // buttons) happens first.
            failed();
            self->showToast("网络不给力！");
            QLOG("Response error is %s", error.description.c_str());
        });
}

void PartnerDetailsLoad::loadProducts(BaseViewController& screen, int partnerId,
                                      std::function<void(std::vector<std::shared_ptr<ProductInfo>>)> loaded) {
    auto login = LoginSession::loginInfo();
    Json parameters = Json::object();
    parameters["partnerid"] = std::to_string(partnerId);
    // A logged-out customer asks with level 0.
    parameters["customerlevel"] = std::to_string(login ? login->customerLevel : 0);
    parameters["customerid"] = LoginSession::customerIdText();
    // Only the first page, of four products, is asked for.
    parameters["pagesize"] = "4";
    parameters["pageindex"] = "1";
    auto self = screen.sharedAs<BaseViewController>();
    APIClient::sharedClient().postAction(
        kProductsAction, parameters,
        [self, loaded = std::move(loaded)](const APIOperation&, const std::optional<Json>& answer) {
            if (!acceptedAnswer(answer)) {
                // Without any answer the alert has an empty message; `loaded` is never called on a
                // refusal, so the caller's list stays as it was.
                const std::string notice =
                    answer ? ResponseState::responseStateWithDic(*answer)->responseMessage.value_or("") : "";
                self->showAlertWithTitle("提示", notice);
                return;
            }
            // An accepted answer whose list cannot be read still calls `loaded`, with an empty
            // vector.
            loaded(ProductInfo::productListWithDic(*answer).value_or(std::vector<std::shared_ptr<ProductInfo>>{}));
        },
        [](const APIOperation&, const APIError& error) {
            QLOG("Response error is %s", error.description.c_str());
        });
}

void PartnerDetailsLoad::loadFavouriteState(int partnerId, std::function<void(bool liked)> answered) {
    Json parameters = Json::object();
    parameters["customerid"] = LoginSession::customerIdText();
    // This request spells the key "partnerId", unlike "partnerid" in the two requests above.
    parameters["partnerId"] = std::to_string(partnerId);
    parameters["pageindex"] = "1";
    // Only the first ten favourites are asked for, and only the listed entries are checked, so a
    // merchant further down the customer's list reads as not liked.
    parameters["pagesize"] = "10";
    APIClient::sharedClient().postAction(
        kFavoriteStateAction, parameters,
        [partnerId, answered = std::move(answered)](const APIOperation&, const std::optional<Json>& answer) {
            // A missing answer reads as not liked; the captured id is what the answer is checked
            // against.
            answered(answer && answerListsFavourite(*answer, partnerId));
        },
        [](const APIOperation&, const APIError& error) {
            QLOG("Response error is %s", error.description.c_str());
        });
}

// A product the record itself lists keeps the record's entry, which has the prices and picture
// the row draws; the products answer carries only id, name and type.
void PartnerDetailsLoad::mergeProducts(PartnerDetail& detail, const std::vector<std::shared_ptr<ProductInfo>>& products) {
    // Products the record already describes, keyed by id and collected before the lists are
    // replaced; the map's shared pointers keep those entries alive after the old vectors go.
    std::map<int, std::shared_ptr<GroupPurchaseInfo>> described;
    // Coupons are scanned first and emplace keeps the first entry per id, so an id found in both
    // lists resolves to the coupon's entry.
    for (const auto* list : {&detail.couponArray, &detail.groupPurchaseArray}) {
        if (!*list) continue;
        for (const auto& entry : **list)
            if (const auto* deal = std::get_if<std::shared_ptr<GroupPurchaseInfo>>(&entry); deal && *deal)
                described.emplace((*deal)->productId, *deal);
    }
    // emplace replaces each list with an empty vector, so any product the answer does not list is
    // dropped from the record.
    auto& coupons = detail.couponArray.emplace();
    auto& deals = detail.groupPurchaseArray.emplace();
    for (const auto& product : products) {
        if (!product) continue;
        auto& list = product->productType == 0 || product->productType == 1 ? coupons : deals;
        // E.g. a record with deal 7 and products {7, type 2} and {9, type 0}: deals becomes the
        // record's own entry 7, coupons the bare product 9.
        if (auto found = described.find(product->productId); found != described.end()) {
            list.emplace_back(found->second);
        } else {
            list.emplace_back(product);
        }
    }
}

}  // namespace quorvi
