/*
 * Maps action names to service endpoints, builds form-encoded POST requests, and hands back
 * decoded answers. The constructor turns kActionTable into serviceMapping_ (action to URL). build
 * writes the req JSON, hashes it with the signing salt and assembles the form body. postAction
 * sends the request through HttpClient, decodes each response on one serial queue, and posts the
 * outcome to the main loop. requestWithAction builds the same request without the version rewrite.
 */
#include "service/APIClient.h"

#include <charconv>
#include <memory>
#include <string_view>
#include <variant>

#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SerialQueue.h"
#include "platform/net/HttpClient.h"
#include "service/AnswerDecoder.h"
#include "service/Deployment.h"
#include "service/JsonWriter.h"
#include "service/StringAdditions.h"

namespace quorvi {

namespace {

using platform::Json;

// Each service maps to one host constant in deployment.
enum class Service { BaseData, Customer, Partner, Movie, Product, Order, Payment, Letter, Behaviour };

std::string_view hostOf(Service service) {
    switch (service) {
        case Service::BaseData:
            return deployment::kBaseDataHost;
        case Service::Customer:
            return deployment::kCustomerHost;
        case Service::Partner:
            return deployment::kPartnerHost;
        case Service::Movie:
            return deployment::kMovieHost;
        case Service::Product:
            return deployment::kProductHost;
        case Service::Order:
            return deployment::kOrderHost;
        case Service::Payment:
            return deployment::kPaymentHost;
        case Service::Letter:
            return deployment::kLetterHost;
        case Service::Behaviour:
            return deployment::kBehaviourHost;
    }
    // Reached only for a value outside the enum, which then gets an empty host.
    return {};
}

// Names are matched exactly, case included. "CreateOrder" stands three times; the
// first pair wins, so orders go to the order service.
constexpr std::pair<std::string_view, Service> kActionTable[] = {
    {"GetWelcome", Service::BaseData},
    {"GetFile", Service::BaseData},
    {"UploadFile", Service::BaseData},
    {"CheckClientVersion", Service::BaseData},
    {"GetADList", Service::BaseData},
    {"GetNewADList", Service::BaseData},
    {"GetCityList", Service::BaseData},
    {"GetDistrictList", Service::BaseData},
    {"LoginClient", Service::Customer},
    {"RegisterClient", Service::Customer},
    {"GetVerificationCode", Service::Customer},
    {"CheckIn", Service::Customer},
    {"ModifyPassword", Service::Customer},
    {"GetGroupPurchaseList", Service::Customer},
    {"GetCustomerInfo", Service::Customer},
    {"ManageFavorites", Service::Customer},
    {"GetCustomerWealth", Service::Customer},
    {"GetCustomerWealthDetail", Service::Customer},
    {"GetFavoritePartner", Service::Customer},
    {"GetFavoriteProduct", Service::Customer},
    {"getlikepartnercustomer", Service::Customer},
    {"likeartnercustomeradd", Service::Customer},
    {"UpdateCustomerInfo", Service::Customer},
    {"GetCouponList", Service::Customer},
    {"GetConsumeCouponList", Service::Customer},
    {"GetCouponNewInterfaceList", Service::Customer},
    {"GetOrderList", Service::Customer},
    {"GetSubscribeOrderlist", Service::Customer},
    {"GetApp", Service::Customer},
    {"GetCategoryList", Service::Partner},
    {"GetPartnerList", Service::Partner},
    {"GetPartnerDetail", Service::Partner},
    {"GetMoviePlays", Service::Movie},
    {"GetMoviesPlacardInfos", Service::Movie},
    {"GetMoviesPartnerList", Service::Partner},
    {"GetMoviesNearbyPartnerList", Service::Movie},
    {"lockseat", Service::Movie},
    {"GetMovieDetail", Service::Movie},
    {"GetPartnerByProductID", Service::Product},
    {"GetProductList", Service::Product},
    {"GetPartnerCustomerList", Service::Customer},
    {"gethaillist", Service::Customer},
    {"GetProductIndexList", Service::Product},
    {"GetProductDetail", Service::Product},
    {"getyudingorderdetail", Service::Order},
    {"GetPartnerProduct", Service::Product},
    {"DeleteCoupon", Service::Product},
    {"DownloadCoupon", Service::Product},
    {"GetPartnersAllProduct", Service::Product},
    {"CreateOrder", Service::Order},
    {"GetOrderDetail", Service::Order},
    {"CancelOrder", Service::Order},
    {"CreateOrder", Service::Order},
    {"PayOrder", Service::Payment},
    {"CoGetMessageList", Service::Letter},
    {"CoSendMessage", Service::Letter},
    {"CoManageMessage", Service::Letter},
    {"CreateOrder", Service::Letter},
    {"GetCommentList", Service::Partner},
    {"AddComment", Service::Partner},
    {"OnShake", Service::Partner},
    {"CustomerLoginClient", Service::Behaviour},
    {"GetIntegral", Service::Customer},
    {"GetIntegralDetail", Service::Customer},
    {"CreateOrderUseIntegral", Service::Customer},
    {"PayOrderByIntegral", Service::Customer},
    {"GetFeeGPRS", Service::Customer},
    {"GetPointUserInfo", Service::Customer},
    {"GetPayWay", Service::Payment},
    {"getcustomeraddresslist", Service::Customer},
    {"addcustomeraddress", Service::Customer},
    {"cogetcustomerzzmfcategory", Service::Customer},
    {"cogetcustomerposition", Service::Customer},
    {"cogetcustomerprice", Service::Customer},
    {"getproductlist", Service::Product},
    {"uploadcommentfile", Service::BaseData},
};

constexpr std::string_view kVersionKey = "version";
constexpr std::string_view kVersion = "1.0.0";
constexpr std::string_view kApiVersion = "1.0";
// The body is a URL-encoded form, not JSON; the JSON travels inside the req field.
constexpr std::string_view kContentType = "application/x-www-form-urlencoded; charset=utf-8";

// The req text: the parameters' members in their order, with "version" written as
// "1.0.0" in its place, or added last. Avoids copying the caller's dictionary.
bool writeReq(std::string& out, const Json& parameters, bool setVersion) {
    // Without the rewrite, null is written as "{}" and anything else is written as it stands.
    if (!setVersion) {
        if (parameters.is_null()) {
            out.append("{}");
            return true;
        }
        return JsonWriter::append(out, parameters);
    }
    // With the rewrite, {"a":1,"version":"2"} becomes {"a":1,"version":"1.0.0"} and {"a":1}
    // becomes {"a":1,"version":"1.0.0"}. Null becomes {"version":"1.0.0"}.
    out.push_back('{');
    bool first = true;
    bool versionWritten = false;
    if (parameters.is_object()) {
        for (const auto& [key, value] : parameters.get_ref<const Json::object_t&>()) {
            if (!first) out.push_back(',');
            first = false;
            // One key or value that cannot be written fails the whole req, and build turns that
            // into UnwritableParameters.
            if (!JsonWriter::appendString(out, key)) return false;
            out.push_back(':');
            if (key == kVersionKey) {
                versionWritten = true;
                out.push_back('"');
                out.append(kVersion).push_back('"');
            } else if (!JsonWriter::append(out, value)) {
                return false;
            }
        }
    }
    if (!versionWritten) {
        if (!first) out.push_back(',');
        out.push_back('"');
        out.append(kVersionKey).append("\":\"").append(kVersion).push_back('"');
    }
    out.push_back('}');
    return true;
}

std::string formatScale(double scale) {
    char buffer[64];
    // Fixed notation with two decimals, so 2 gives "2.00" and 3.5 gives "3.50".
    auto result = std::to_chars(buffer, buffer + sizeof buffer, scale, std::chars_format::fixed, 2);
    return std::string(buffer, result.ptr);
}

// The console line of every form, in the QLOG style; composed directly because a
// printf pass over a long req text costs more than the rest of the request.
void logForm(const char* function, int line, const std::string& action, const std::string& req,
             const std::string& reqhash) {
    std::string text;
    text.reserve(req.size() + action.size() + 128);
    text.append(function).append(" [L").append(std::to_string(line)).append("] params:{action = ");
    text.append(action).append("; req = ").append(req).append("; apiversion = ").append(kApiVersion);
    text.append("; reqhash = ").append(reqhash).append("}");
    platform::Log::line(text);
}

platform::SerialQueue& decodingQueue() {
    // Every call returns the same named serial queue, which is what keeps decoding in order.
    return platform::SerialQueue::shared("quorvi.json-decoding");
}

}  // namespace

// Blocks the caller until the decoding queue is idle. Main-loop callbacks it has posted may still
// be waiting to run.
void APIClient::waitUntilAnswersPosted() { decodingQueue().waitUntilIdle(); }

std::variant<std::optional<Json>, APIError> APIClient::answerFromResponse(
    const platform::HttpResponse& response) {
    // A decoded Json comes back wrapped in an engaged optional; a decoder error comes back as
    // APIError.
    auto outcome = AnswerDecoder::answerFromResponse(response);
    if (auto* error = std::get_if<APIError>(&outcome)) return std::move(*error);
    return std::optional<Json>(std::move(std::get<Json>(outcome)));
}

// Holds either a request or an error. req and reqhash are kept for the console line.
struct APIClient::Built {
    std::optional<platform::HttpRequest> request;
    std::optional<APIError> error;
    std::string req;
    std::string reqhash;
};

APIClient& APIClient::sharedClient() {
    // The client is never deleted, so it stays usable during static teardown.
    static APIClient* client = new APIClient();  // lives for the process
    return *client;
}

APIClient::APIClient() {
    serviceMapping_.reserve(std::size(kActionTable));
    for (const auto& [action, service] : kActionTable) {
        std::string endpoint = "http://";
        endpoint += hostOf(service);
        endpoint += deployment::kServicePath;
        serviceMapping_.emplace(std::string(action), std::move(endpoint));
    }
}

std::vector<std::pair<std::string, std::string>> APIClient::defaultHeaders() const {
    const platform::Device& device = platform::Device::current();
    std::string languages;
    // Each preferred language is followed by ", " and English comes last. For example, ["zh-Hans"]
    // gives "zh-Hans, en-us;q=0.8".
    for (const auto& language : device.preferredLanguages()) {
        languages += language;
        languages += ", ";
    }
    languages += "en-us;q=0.8";

    // A scale of zero or below falls back to 1.
    const double scale = device.scale() > 0 ? device.scale() : 1.0;
    // The executable name is preferred, then the bundle identifier, then empty.
    const std::string name = device.executableName().value_or(device.bundleIdentifier().value_or(""));
    // Reads like "name/bundleVersion (model; iOS systemVersion; Scale/2.00)".
    std::string userAgent = name + "/" + device.bundleVersion().value_or("") + " (" + device.model() + "; iOS " +
                            device.systemVersion() + "; Scale/" +
                            formatScale(scale) + ")";
    return {{"Accept", "application/json"},
            {"Accept-Language", std::move(languages)},
            {"User-Agent", std::move(userAgent)}};
}

APIClient::Built APIClient::build(const std::string& action, const Json& parameters, bool setVersion) const {
    const auto entry = serviceMapping_.find(action);
    // An action missing from the table yields an error and no request.
    if (entry == serviceMapping_.end()) {
        return {std::nullopt,
                APIError{APIError::Code::UnknownAction, "No service for the action \"" + action + "\""},
                {},
                {}};
    }
    std::string req;
    req.reserve(512);
    // Parameters must be null or an object. An array or scalar is refused here, before anything is
    // written.
    if ((!parameters.is_null() && !parameters.is_object()) || !writeReq(req, parameters, setVersion)) {
        return {std::nullopt,
                APIError{APIError::Code::UnwritableParameters,
                         "The parameters of \"" + action + "\" cannot be written as JSON"},
                {},
                {}};
    }
    // The hash covers req followed by the salt. If MD5String gives nothing, reqhash is empty and
    // the request is still built.
    const std::string reqhash = MD5String({req, deployment::kSigningSalt}).value_or("");

    platform::HttpRequest request;
    request.method = "POST";
    request.url = entry->second;
    request.headers = defaultHeaders();
    request.headers.emplace_back("Content-Type", kContentType);
    std::string& body = request.body;
    // Twice the req size is reserved because percent-escaping can grow it.
    body.reserve(req.size() * 2 + action.size() + 64);
    // The fields go in the order action, req, apiversion, reqhash, each value percent-escaped.
    body.append("action=");
    appendFormPercentEscaped(body, action);
    body.append("&req=");
    appendFormPercentEscaped(body, req);
    body.append("&apiversion=");
    appendFormPercentEscaped(body, kApiVersion);
    body.append("&reqhash=");
    appendFormPercentEscaped(body, reqhash);
    return {std::move(request), std::nullopt, std::move(req), reqhash};
}

std::optional<platform::HttpRequest> APIClient::requestWithAction(const std::string& action,
                                                                  const Json& parameters) const {
    // The error is dropped, so an unknown action or unwritable parameters just give nullopt.
    return build(action, parameters, false).request;
}

void APIClient::postAction(const std::string& action, const Json& parameters, SuccessBlock success,
                           FailureBlock failure) {
    Built built = build(action, parameters, true);
    // Only built requests are logged.
    if (built.request) logForm(__func__, __LINE__, action, built.req, built.reqhash);
    // The operation exists even when nothing is sent, because the failure callback takes one.
    auto operation = std::make_shared<APIOperation>(action, built.request);
    if (!built.request) {
        // Nothing is sent; the caller still hears back on the main loop, never inside this call.
        platform::RunLoop::main().post(
            [operation, error = std::move(*built.error), failure = std::move(failure)] {
                // The failure callback may be empty; it is checked before the call.
                if (failure) failure(*operation, error);
            });
        return;
    }
    platform::HttpClient::shared().send(
        std::move(*built.request), [operation, success = std::move(success), failure = std::move(failure)](
                                       const platform::HttpResponse& response) mutable {
            // Completions arrive on the main loop in completion order; the one
            // serial queue keeps that order through decoding and back.
            decodingQueue().async([operation, response, success = std::move(success),
                                   failure = std::move(failure)]() mutable {
                // Decoding runs off the main loop. The response is stored on the operation before
                // either callback can read it.
                auto outcome = answerFromResponse(response);
                operation->setResponse(response);
                platform::RunLoop::main().post([operation, outcome = std::move(outcome),
                                                success = std::move(success), failure = std::move(failure)] {
                    // On success, answerFromResponse always gives an engaged optional, and the
                    // callback is skipped when empty.
                    if (const auto* answer = std::get_if<std::optional<Json>>(&outcome)) {
                        if (success) success(*operation, *answer);
                    } else if (failure) {
                        failure(*operation, std::get<APIError>(outcome));
                    }
                });
            });
        });
}

}  // namespace quorvi
