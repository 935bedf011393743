#include "app/OutsideWorld.h"

#include <optional>
#include <string>

#include "platform/foundation/RunLoop.h"
#include "platform/kits/LocationController.h"
#include "platform/kits/MapServicesController.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Application.h"
#include "service/CardNetworkProof.h"
#include "service/Deployment.h"

namespace quorvi {

namespace {

// A fix as good as a phone's in the open, taken just now.
constexpr double kAccuracy = 10;

std::string tokenBytes() {
    const std::string hex = OutsideWorld::kPushToken;
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

}  // namespace

void OutsideWorld::install() {
    platform::LocationManager::setLocationServicesEnabled(true);
    platform::LocationManager::setAuthorizationStatus(platform::AuthorizationStatus::AuthorizedAlways);
    platform::MapServicesController::setAcceptsRequests(true);
    platform::MapServicesController::setScript([](const platform::Coordinate&) {
        return platform::ReverseGeocodeAnswer::address({"河南省", "郑州市", "金水区", "花园路", "8号"},
                                                       kAddress);
    });
}

bool OutsideWorld::answer() {
    bool answered = false;
    for (const auto& manager : platform::LocationController::runningManagers()) {
        if (manager->location()) continue;
        // Every manager updating hears the fix; one that already had one hears the same again.
        platform::LocationController::deliverLocation(latitude_, longitude_, kAccuracy);
        answered = true;
        break;
    }
    auto& application = platform::Application::sharedApplication();
    const auto& calls = application.remoteNotificationCalls();
    for (; registrationsAnswered_ < calls.size(); ++registrationsAnswered_) {
        if (!calls[registrationsAnswered_].registered) continue;
        application.answerRemoteNotificationRegistration(tokenBytes());
        answered = true;
    }
    return answered;
}

size_t OutsideWorld::moveTo(double latitude, double longitude) {
    latitude_ = latitude;
    longitude_ = longitude;
    return platform::LocationController::deliverLocation(latitude_, longitude_, kAccuracy);
}

bool OutsideWorld::settleCardTrade(const std::string& tradeNo) {
    // The card network's notice lands on the platform's payment page for card trades, signed
    // with the key the platform shares with the card network alone.
    const std::optional<std::string> key = CardNetworkProof::keyFromEnvironment();
    if (!key) return false;
    const std::string address =
        std::string(deployment::kMobileSiteUrl) + "/pay/card?" + CardNetworkProof::noticeQuery(*key, tradeNo);
    std::optional<int> status;
    platform::HttpClient::shared().get(address, [&status](const platform::HttpResponse& response) {
        status = response.transportOk() ? response.status : 0;
    });
    platform::RunLoop::main().pumpUntil([&status] { return status.has_value(); });
    return status == 200;
}

}  // namespace quorvi
