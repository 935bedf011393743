/*
 * Registers the device's push token with the server and keeps the app's located city and points.
 * postToken needs a token and a non-empty address, taken from a notification's object or from the
 * location service. It then sends registrationParameters as "CustomerLoginClient" and only logs
 * the result. The located city is cached on the delegate and persisted under kLocatedCityKey, and
 * loadScore fills AppContext from the customer's points.
 */
#include "shell/DeviceRegistration.h"

#include <cstdio>

#include "model/CityInfo.h"
#include "model/LoginInfo.h"
#include "model/RecordReader.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/kits/GeoCodeSearch.h"
#include "service/APIClient.h"
#include "service/LoginSession.h"
#include "service/AppContext.h"
#include "service/DataSource.h"
#include "service/LocalCalendar.h"
#include "service/TTLocationService.h"
#include "shell/AppDelegate.h"
#include "shell/PointsHeldLoad.h"

namespace quorvi {

namespace {

// %lf prints six decimal places, so 116.4 gives "116.400000". Coordinates fit the 64-byte buffer,
// and snprintf cuts off any longer output.
std::string sixDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%lf", value);
    return text;
}

}  // namespace

std::string DeviceRegistration::addressText(const platform::AddressComponent& component) {
    // The parts are joined without separators; empty parts drop out, and when every part is empty
    // the address is empty.
    return component.province + component.city + component.district + component.streetName +
           component.streetNumber;
}

platform::Json DeviceRegistration::registrationParameters(const AppDelegate& delegate,
                                                          const std::string& address) {
    auto login = delegate.loginInfo();
    auto& device = platform::Device::current();
    auto location = TTLocationService::sharedService()->location();
    auto screen = device.screenSize();

    platform::Json parameters = platform::Json::object();
    // Without a login, the customer fields go as 0 or as empty strings, and the request is still
    // built.
    parameters["customerid"] = login ? login->customerId : 0;
    parameters["customerlevel"] = login ? login->customerLevel : 0;
    parameters["devicetoken"] = delegate.deviceToken().value_or("");
    parameters["mobile"] = login ? login->phonenum.value_or("") : "";
    parameters["devicetype"] = 1;
    parameters["deviceid"] = device.identifier();
    parameters["version"] = device.bundleVersion().value_or("");
    parameters["logintype"] = 1;
    parameters["source"] = 3;
    parameters["activityid"] = 203;
    // Coordinates go as text, while the other numeric keys go as JSON numbers.
    parameters["baidulongitude"] = sixDecimals(location.longitude);
    parameters["baidulatitude"] = sixDecimals(location.latitude);
    parameters["operatesystem"] = "IOS+" + device.systemVersion();
    parameters["screenx"] = static_cast<double>(screen.width);
    parameters["screeny"] = static_cast<double>(screen.height);
    parameters["logintime"] = LocalCalendar::format(LocalCalendar::now(), "yyyy-MM-dd HH:mm");
    parameters["citycode"] = login ? login->cityCode.value_or("") : "";
    parameters["provincecode"] = login ? login->provinceCode.value_or("") : "";
    parameters["ua"] = device.model();
    parameters["address"] = address;
    return parameters;
}

void DeviceRegistration::postToken(AppDelegate& delegate, const platform::Notification* notification) {
    if (!delegate.deviceToken()) return;
    std::optional<platform::AddressComponent> component;
    // With a notification, only its object supplies the address, and a notification without one
    // ends the call. Without a notification, the location service's address component is used.
    if (notification) {
        if (notification->object) {
            // static_pointer_cast does not check the type, so the notification's object must be an
            // AddressComponent.
            component = *std::static_pointer_cast<platform::AddressComponent>(notification->object);
        }
    } else {
        component = TTLocationService::sharedService()->addressComponent();
    }
    std::string address = component ? addressText(*component) : "";
    if (address.empty()) return;

    APIClient::sharedClient().postAction(
        "CustomerLoginClient", registrationParameters(delegate, address),
        [](const APIOperation&, const std::optional<platform::Json>& answer) {
            // Only the log tells the outcome.
            if (answer && valueForKeyNotNull(*answer, "result") && readInt(*answer, "result") == 1) {
                platform::Log::line("设备令牌登记成功");
            } else {
                platform::Log::line("设备令牌登记失败，服务器错误");
            }
        },
        [](const APIOperation&, const APIError&) { platform::Log::line("设备令牌登记失败，网络错误"); });
}

std::shared_ptr<CityInfo> DeviceRegistration::locatedCity(AppDelegate& delegate) {
    // A cached city wins; otherwise the stored code is looked up in the city database.
    if (delegate.locatedCity_) return delegate.locatedCity_;
    auto code = platform::UserDefaults::standardUserDefaults().stringForKey(kLocatedCityKey);
    if (!code) return nullptr;
    // A code the database does not know reads as none, and is looked up again next time.
    delegate.locatedCity_ = DataSource::sharedInstance()->getCityWithCityId(*code);
    return delegate.locatedCity_;
}

void DeviceRegistration::setLocatedCity(AppDelegate& delegate, std::shared_ptr<CityInfo> city) {
    // Passing null clears both the cached city and the stored code, and a city without a code also
    // removes the stored one.
    delegate.locatedCity_ = std::move(city);
    auto& defaults = platform::UserDefaults::standardUserDefaults();
    std::optional<std::string> code =
        delegate.locatedCity_ ? delegate.locatedCity_->cityCode() : std::nullopt;
    if (code) {
        defaults.setString(*code, kLocatedCityKey);
    } else {
        defaults.removeObjectForKey(kLocatedCityKey);
    }
    defaults.synchronize();
}

void DeviceRegistration::loadScore(AppDelegate& delegate) {
    // Points belong to a customer: without one they would give the Home screen
    // the logged-in look for nobody.
    auto login = delegate.loginInfo();
    if (!login) return;
    // All three AppContext values are set together from one points answer.
    PointsHeldLoad::load(login, [](const platform::Json& body) {
        auto context = AppContext::sharedContext();
        context->setIsMobile(readBool(body, "iscorviayidongmobile"));
        context->setScoreValue(readText(body, "integralvalue"));
        context->setHomeViewScoreValue(true);
    });
}

}  // namespace quorvi
