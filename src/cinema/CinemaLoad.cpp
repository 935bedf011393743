/*
 * Sends the two requests behind a cinema's page through ScreenRequest and hands their JSON answers
 * back to the screen. Both send the logged-in user's phone and the device identifier; the detail
 * request also sends the current location. Each callback keeps a shared pointer to the screen, so
 * the screen lives until the answer arrives. Every outcome hides the loading view: accepted,
 * refused or failed.
 */
#include "cinema/CinemaLoad.h"

#include <optional>
#include <utility>

#include "model/LoginInfo.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Json.h"
#include "service/CoordinateText.h"
#include "service/LoginSession.h"
#include "service/TTLocationService.h"
#include "shell/AppDelegate.h"
#include "shell/BaseViewController.h"
#include "shell/ScreenRequest.h"

using namespace platform;

namespace quorvi {

namespace {

// Returns empty when no one is logged in or the login has no phone number.
std::string cinemaPhone() {
    auto login = AppDelegate::currentLogin();
    return login ? login->phonenum.value_or("") : "";
}

}  // namespace

void CinemaLoad::loadPartnerDetail(BaseViewController& screen, const std::string& partnerId,
                                   std::function<void(const Json& answer)> loaded) {
    const Location here = TTLocationService::sharedService()->location();
    Json parameters = Json::object();
    parameters["msisdn"] = cinemaPhone();
    parameters["imei"] = Device::current().identifier();
    parameters["partnerid"] = partnerId;
    parameters["longitude"] = formatCoordinate(here.longitude);
    parameters["latitude"] = formatCoordinate(here.latitude);
    // The callbacks own this pointer, so the screen cannot be destroyed while a request is out.
    auto self = screen.sharedAs<BaseViewController>();
    ScreenRequest::send(
        screen, "GetPartnerDetail", parameters,
        ScreenRequest::Style{.overlayText = std::nullopt,
                             .rule = AnswerRule::ResponseState,
                             .refusal = ScreenRequest::RefusalNotice::TextToast,
                             .refusalText = "加载失败",
                             .failure = ScreenRequest::FailureNotice::Toast,
                             .failureText = "网络不给力！"},
        [self, loaded = std::move(loaded)](const Json& answer) {
            self->hideLoadingView();
            loaded(answer);
        },
        [self](const Json&) { self->hideLoadingView(); }, [self] { self->hideLoadingView(); });
}

Json CinemaLoad::moviePlaysParameters(const std::string& partnerId) {
    Json parameters = Json::object();
    parameters["customerid"] = LoginSession::customerIdText();
    parameters["imei"] = Device::current().identifier();
    parameters["msisdn"] = cinemaPhone();
    parameters["source"] = "0";
    parameters["partnerid"] = partnerId;
    parameters["moviesid"] = "";
    return parameters;
}

void CinemaLoad::loadMoviePlays(BaseViewController& screen, const Json& parameters,
                                std::function<void(const Json& answer)> answered) {
    auto self = screen.sharedAs<BaseViewController>();
    ScreenRequest::send(
        screen, "GetMoviePlays", parameters,
        ScreenRequest::Style{.overlayText = std::nullopt,
                             .rule = AnswerRule::AnyAnswer,
                             .failure = ScreenRequest::FailureNotice::None},
        [self, answered = std::move(answered)](const Json& answer) {
            self->hideLoadingView();
            answered(answer);
        },
        {}, [self] { self->hideLoadingView(); });
}

}  // namespace quorvi
