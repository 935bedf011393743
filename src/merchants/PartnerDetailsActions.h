#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform {
class ActionSheetDelegate;
class MessageComposeViewController;
class MessageComposeViewControllerDelegate;
}  // namespace platform

namespace quorvi {

class PartnerDetail;

// What the merchant page's buttons send: the share text, the phone call and the group-dinner
// invitation by chat or SMS.
class PartnerDetailsActions {
  public:
    static constexpr int kGroupDinnerSheetTag = 2;
    static constexpr int kPhoneSheetTag = 3;

    // A number the phone can dial: at least one digit.
    static bool isDialable(const std::optional<std::string>& number);
    static std::string shareText(const PartnerDetail& detail);

    // "组饭局": by chat or by SMS.
    static void showGroupDinnerSheet(std::weak_ptr<platform::ActionSheetDelegate> delegate);
    // "电话：<number>" offering "拨打电话".
    static void showPhoneSheet(const std::string& number, std::weak_ptr<platform::ActionSheetDelegate> delegate);
    // The number goes into the address escaped; a text without digits dials nothing.
    static void dial(const std::optional<std::string>& number);

    static void inviteByChat(const PartnerDetail& detail);
    // Addressed to the merchant itself, as the page always did.
    static std::shared_ptr<platform::MessageComposeViewController> invitationMessage(
        const PartnerDetail& detail, std::weak_ptr<platform::MessageComposeViewControllerDelegate> delegate);
};

}  // namespace quorvi
