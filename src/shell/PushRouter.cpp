#include "shell/PushRouter.h"

#include "shell/AppDelegate.h"

namespace quorvi {

void PushRouter::checkLaunchOptions(AppDelegate&, const platform::Json&) {}

void PushRouter::didReceiveRemoteNotification(AppDelegate&, const platform::Json&) {}

void PushRouter::didRegisterForRemoteNotificationsWithDeviceToken(AppDelegate&, const std::string&) {}

void PushRouter::didFailToRegisterForRemoteNotificationsWithError(AppDelegate&, const std::string&) {}

bool PushRouter::openURL(AppDelegate&, const std::string&, const std::string&, const platform::Json&) {
    return true;
}

bool PushRouter::handleOpenURL(AppDelegate&, const std::string&) {
    return false;
}

void PushRouter::parseURL(AppDelegate&, const std::string&) {}

}  // namespace quorvi
