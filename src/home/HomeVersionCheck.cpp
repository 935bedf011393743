/*
 * Asks the server whether a newer client is out and separately puts up the offer to update. check
 * only hands the address and note to the caller's callback, and showOffer only builds and shows
 * the alert, so a caller chains the two, as Home does. The caller keeps the tag so that its alert
 * delegate can recognise the button press later.
 */
#include "home/HomeVersionCheck.h"

#include "home/HomeViewController.h"
#include "model/VersonInfo.h"
#include "platform/foundation/Log.h"
#include "platform/ui/AlertView.h"
#include "service/APIClient.h"
#include "service/AppContext.h"
#include "service/LoginSession.h"

using namespace platform;

namespace quorvi {

void HomeVersionCheck::check(std::function<void(const std::string&, const std::string&)> offered) {
    Json parameters = Json::object();
    parameters["customerid"] = LoginSession::customerIdText();
    auto context = AppContext::sharedContext();
    // Without an application context, the version sent is "1.0".
    parameters["version"] = context ? context->appVersion() : std::string("1.0");
    parameters["devicetype"] = "ios";
    APIClient::sharedClient().postAction(
        HomeViewController::kVersionAction, parameters,
        [offered = std::move(offered)](const APIOperation&, const std::optional<Json>& answer) {
            // A missing answer is parsed as an empty Json; if no info comes back, the callback is
            // never called.
            auto info = VersonInfo::versonInfoWithdic(answer.value_or(Json()));
            if (!info) return;
            // A result of 0 is only logged. Any other result also needs enable before the callback
            // fires, and a missing url or note is passed as an empty string.
            if (info->result == 0) {
                QLOG("检测失败=result %d notice %s", info->result, info->notice.value_or("").c_str());
                return;
            }
            if (!info->enable) return;
            offered(info->updateurl.value_or(""), info->updatenote.value_or(""));
        },
        [](const APIOperation&, const APIError&) {});
}

void HomeVersionCheck::showOffer(const std::string& note, std::weak_ptr<AlertViewDelegate> delegate, int tag) {
    auto alert = std::make_shared<AlertView>("升级提示", note, std::move(delegate), "取消", std::vector<std::string>{"更新"});
    alert->setTag(tag);
    alert->show();
}

}  // namespace quorvi
