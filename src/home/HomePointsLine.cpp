/*
 * Loads the points held for the delegate's login through PointsHeldLoad and passes them, with the
 * carrier flag, to the caller. It then keeps both values in AppContext only when a customer was
 * logged in at the time the load began. It also checks for a cached login and formats the points
 * line.
 */
#include "home/HomePointsLine.h"

#include "model/LoginInfo.h"
#include "model/RecordReader.h"
#include "platform/foundation/Json.h"
#include "service/AppContext.h"
#include "service/CacheUtil.h"
#include "service/LoginSession.h"
#include "shell/AppDelegate.h"
#include "shell/PointsHeldLoad.h"

using namespace platform;

namespace quorvi {

void HomePointsLine::load(std::function<void(std::optional<std::string>, bool)> loaded) {
    auto delegate = AppDelegate::shared();
    // Without a delegate no load starts and `loaded` is never called.
    if (!delegate) return;
    auto login = delegate->loginInfo();
    // Read when the load starts, so a login or logout before the answer arrives does not change
    // whether the values are stored.
    const bool forCustomer = LoginSession::customerId() != 0;
    PointsHeldLoad::load(login, [forCustomer, loaded = std::move(loaded)](const Json& body) {
        const auto points = readText(body, "integralvalue");
        const bool carrierSubscriber = readBool(body, "iscorviayidongmobile");
        loaded(points, carrierSubscriber);
        // Nobody's points are no customer's: shared, they would keep a later login from
        // loading its own.
        if (!forCustomer) return;
        if (auto context = AppContext::sharedContext()) {
            context->setIsMobile(carrierSubscriber);
            context->setScoreValue(points);
        }
    });
}

bool HomePointsLine::loginKept() {
    auto cached = CacheUtil::readCacheOfType("cache_login_info.plist");
    // True only when the cache file exists and loginInfoWithdic gives a truthy result for it.
    return cached && LoginInfo::loginInfoWithdic(*cached);
}

std::string HomePointsLine::text(const std::optional<std::string>& points) {
    // With no points, the line ends right after the colon.
    return "我的积分值/M值：" + points.value_or("");
}

}  // namespace quorvi
