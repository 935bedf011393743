/*
 * Routes the application delegate's push, link and token callbacks. A push payload's Type and Id
 * pick a coupon, group purchase, partner or web page screen. A link on the web site's domain is
 * mapped to a screen through parseUrl and screenForLinkPath. pushLater pushes either kind of
 * screen after kOpenDelay on the main run loop. Token bytes become hex text kept by the delegate
 * while the push kit gets the raw bytes, and links from the chat application go to the chat kit.
 */
#include "shell/PushRouter.h"

#include <cstdio>
#include <vector>

#include "model/RecordReader.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/kits/Analytics.h"
#include "platform/kits/ChatKit.h"
#include "platform/kits/PushKit.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "service/Deployment.h"
#include "shell/AppDelegate.h"
#include "shell/BrowserViewController.h"
#include "shell/routes/GroupPurchaseDetailRoute.h"
#include "shell/routes/NewCouponDetailRoute.h"
#include "shell/routes/PartnerDetailsRoute.h"

namespace quorvi {

namespace {

struct Url {
    std::optional<std::string> host;
    std::string path;
};

// Enough of an address for routing: the host of scheme://host[:port] and the path up to
// the query or fragment.
Url parseUrl(const std::string& text) {
    Url url;
    std::string rest = text;
    auto end = rest.find_first_of("?#");
    if (end != std::string::npos) rest.erase(end);
    auto scheme = rest.find("://");
    if (scheme == std::string::npos) {
        url.path = rest.find(':') == std::string::npos ? rest : rest.substr(rest.find(':') + 1);
        return url;
    }
    std::string afterScheme = rest.substr(scheme + 3);
    auto slash = afterScheme.find('/');
    std::string authority = afterScheme.substr(0, slash);
    url.path = slash == std::string::npos ? "" : afterScheme.substr(slash);
    if (auto at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    if (auto colon = authority.rfind(':'); colon != std::string::npos) authority.erase(colon);
    if (!authority.empty()) url.host = authority;
    return url;
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        // Empty pieces are kept: "/tuan/456" gives "", "tuan" and "456", and text without the
        // separator comes back as its only piece.
        size_t at = text.find(separator, start);
        pieces.push_back(text.substr(start, at - start));
        if (at == std::string::npos) return pieces;
        start = at + 1;
    }
}

std::string withoutAll(std::string text, const std::string& part) {
    // The search resumes at the cut, so every occurrence is removed, adjacent ones like
    // ".html.html" included.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

void pushLater(AppDelegate& delegate, std::shared_ptr<platform::ViewController> screen) {
    auto self = delegate.weak_from_this().lock();
    if (!self) return;
    // The block keeps the screen until it is pushed.
    platform::RunLoop::main().performAfterDelay(self, PushRouter::kOpenDelay,
                                                [weak = std::weak_ptr(self), screen] {
                                                    // The delegate is captured weakly, so a delegate
                                                    // released during the delay pushes nothing.
                                                    if (auto d = weak.lock()) d->pushController(screen);
                                                });
}

}  // namespace

std::optional<PushRouter::Route> PushRouter::routeForPush(const platform::Json& payload) {
    // The Id's meaning depends on Type: an id number for types 1 to 3, and a web address for type
    // 0.
    const platform::Json* id = valueForKeyNotNull(payload, "Id");
    switch (intValue(valueForKeyNotNull(payload, "Type"))) {
        case 2: {
            return Route{quorvi::Route<NewCouponDetailRoute>::make({.couponId = intValue(id)}), "coupon"};
        }
        case 3: {
            return Route{quorvi::Route<GroupPurchaseDetailRoute>::make({.productId = intValue(id)}), "grouppurchase"};
        }
        case 1: {
            return Route{quorvi::Route<PartnerDetailsRoute>::make({.partnerId = intValue(id)}), "partner"};
        }
        case 0: {
            // A number stands for its decimal text; "0" and "" name no page.
            std::optional<std::string> address = textValue(id);
            // An absent, empty or "0" Id opens nothing, as does any Type outside 0 to 3.
            if (!address || address->empty() || *address == "0") return std::nullopt;
            auto screen = std::make_shared<BrowserViewController>();
            screen->targetUrl = *address;
            return Route{screen, "url"};
        }
        default:
            return std::nullopt;
    }
}

std::shared_ptr<platform::ViewController> PushRouter::screenForLinkPath(const std::string& path) {
    auto pieces = split(withoutAll(path, ".html"), '/');
    QLOG("count:%d", static_cast<int>(pieces.size()));
    // Only "/kind/id" shapes pass. The leading slash gives an empty first piece, so
    // "/tuan/456.html" yields kind "tuan" and id 456, while "/tuan/456/" makes four pieces and
    // opens nothing.
    if (pieces.size() != 3) return nullptr;
    const std::string& kind = pieces[1];
    int id = intValueOfText(pieces[2]);
    if (kind == "youhui") return quorvi::Route<NewCouponDetailRoute>::make({.couponId = id});
    if (kind == "tuan") return quorvi::Route<GroupPurchaseDetailRoute>::make({.productId = id});
    if (kind == "Partner") return quorvi::Route<PartnerDetailsRoute>::make({.partnerId = id});
    return nullptr;
}

void PushRouter::checkLaunchOptions(AppDelegate& delegate, const platform::Json& launchOptions) {
    // Once active, a push only reaches the push kit.
    if (!delegate.becomeActiveFirst()) return;
    if (!launchOptions.is_object()) return;
    const platform::Json* inner =
        valueForKeyNotNull(launchOptions, platform::Application::kLaunchOptionsRemoteNotificationKey);
    // When the remote-notification key holds an object, the push is read from it. Otherwise the
    // options themselves are taken as the payload, which is how didReceiveRemoteNotification's
    // userInfo gets routed.
    const platform::Json& payload = inner && inner->is_object() ? *inner : launchOptions;

    auto route = routeForPush(payload);
    if (!route) return;
    platform::Analytics::shared().event("PushOpen", route->label);
    pushLater(delegate, route->screen);
}

void PushRouter::didReceiveRemoteNotification(AppDelegate& delegate, const platform::Json& userInfo) {
    // The replace handler substitutes invalid UTF-8 in the logged text instead of throwing.
    QLOG("userinfo:%s", userInfo.dump(-1, ' ', false, platform::Json::error_handler_t::replace).c_str());
    checkLaunchOptions(delegate, userInfo);
    platform::PushKit::shared().handleRemoteNotification(userInfo);
}

std::string PushRouter::tokenDescription(const std::string& bytes) {
    std::string description = "<";
    for (size_t i = 0; i < bytes.size(); ++i) {
        // A space goes before every fourth byte after the first: bytes 0a bc 00 ff 12 give
        // "<0abc00ff 12>".
        if (i > 0 && i % 4 == 0) description += ' ';
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(bytes[i]));
        description += hex;
    }
    return description + ">";
}

std::string PushRouter::tokenText(const std::string& description) {
    std::string text;
    for (char c : description) {
        if (c != ' ' && c != '<' && c != '>') text += c;
    }
    return text;
}

void PushRouter::didRegisterForRemoteNotificationsWithDeviceToken(AppDelegate& delegate,
                                                                  const std::string& token) {
    // The round trip through the description turns those bytes into "0abc00ff12", the text the
    // delegate keeps.
    std::string text = tokenText(tokenDescription(token));
    delegate.setDeviceToken(text);
    QLOG("%s", text.c_str());
    platform::PushKit::shared().registerDeviceToken(token);
}

void PushRouter::didFailToRegisterForRemoteNotificationsWithError(AppDelegate& delegate,
                                                                  const std::string& error) {
    QLOG("failed to regist:%s", error.c_str());
    // The registration is still sent, with an empty token.
    delegate.setDeviceToken(std::string());
}

bool PushRouter::openURL(AppDelegate& delegate, const std::string& url, const std::string& sourceApplication,
                         const platform::Json&) {
    Url parsed = parseUrl(url);
    // Any host that contains the site domain counts, and this runs whatever the source application
    // is.
    if (parsed.host && parsed.host->find(deployment::kWebSiteDomain) != std::string::npos) {
        if (auto screen = screenForLinkPath(parsed.path)) {
            // The stack returns to the root first, without animation, so the delayed push lands
            // above the tabs.
            if (auto navigation = delegate.navigationController())
                navigation->popToRootViewControllerAnimated(false);
            pushLater(delegate, screen);
        }
    }
    // Only the chat kit's answer can be false; every other link, routed or not, returns true.
    if (sourceApplication == kChatApplication) return handleOpenURL(delegate, url);
    if (sourceApplication == kPaymentApplication) {
        parseURL(delegate, url);
        return true;
    }
    return true;
}

bool PushRouter::handleOpenURL(AppDelegate& delegate, const std::string& url) {
    std::weak_ptr<platform::ChatKitDelegate> listener = delegate.weak_from_this();
    return platform::ChatKit::shared().handleOpenURL(url, listener);
}

void PushRouter::parseURL(AppDelegate&, const std::string&) {}

}  // namespace quorvi
