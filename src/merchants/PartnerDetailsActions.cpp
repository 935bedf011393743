#include "merchants/PartnerDetailsActions.h"

#include "model/PartnerDetail.h"
#include "platform/kits/MessageComposeViewController.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"
#include "service/StringAdditions.h"
#include "shell/AppDelegate.h"

using namespace platform;

namespace quorvi {

// A missing number or a text with no ASCII digit, such as "暂无", cannot be dialled.
bool PartnerDetailsActions::isDialable(const std::optional<std::string>& number) {
    if (!number) return false;
    for (char c : *number) {
        if (c >= '0' && c <= '9') return true;
    }
    return false;
}

std::string PartnerDetailsActions::shareText(const PartnerDetail& d) {
    // For name "A", address "B", phone "1" and page "C" this gives "店名:A,地址:B,电话1 ,详情C".
    return "店名:" + d.partnerName.value_or("") + ",地址:" + d.address.value_or("") + ",电话" +
           d.phoneNumber.value_or("") + " ,详情" + d.partnershow.value_or("");
}

void PartnerDetailsActions::showGroupDinnerSheet(std::weak_ptr<ActionSheetDelegate> delegate) {
    auto sheet = std::make_shared<ActionSheet>(std::string("组饭局"), std::move(delegate), std::string("取消"),
                                               std::nullopt, std::vector<std::string>{"微信上组饭局", "发送短信"});
    sheet->setActionSheetStyle(ActionSheet::Style::BlackTranslucent);
    // The delegate's answer is told apart from the phone sheet's by this tag.
    sheet->setTag(kGroupDinnerSheetTag);
    sheet->showInView(Application::sharedApplication().keyWindow());
}

void PartnerDetailsActions::showPhoneSheet(const std::string& number, std::weak_ptr<ActionSheetDelegate> delegate) {
    auto sheet = std::make_shared<ActionSheet>("电话：" + number, std::move(delegate), std::string("取消"),
                                               std::nullopt, std::vector<std::string>{"拨打电话"});
    sheet->setTag(kPhoneSheetTag);
    auto app = AppDelegate::shared();
    // Shown in the app delegate's window when there is one, otherwise in the key window.
    sheet->showInView(app && app->window() ? app->window() : Application::sharedApplication().keyWindow());
}

void PartnerDetailsActions::dial(const std::optional<std::string>& number) {
    if (!isDialable(number)) return;
    // The number is percent-escaped before being put into the address; the system handles the
    // call.
    Application::sharedApplication().openURL("tel://" + formPercentEscapedString(*number));
}

void PartnerDetailsActions::inviteByChat(const PartnerDetail& d) {
    // With no app delegate no invitation is sent.
    if (auto app = AppDelegate::shared())
        app->sendTextContent("饭局通知:【" + d.partnerName.value_or("") + "】" + d.address.value_or("") +
                             "，电话：" + d.phoneNumber.value_or("") + "。#eTallo推荐#");
}

// The composer is only prepared and returned; the caller presents it, and the delegate hears how
// it ends.
std::shared_ptr<MessageComposeViewController> PartnerDetailsActions::invitationMessage(
    const PartnerDetail& d, std::weak_ptr<MessageComposeViewControllerDelegate> delegate) {
    auto composer = std::make_shared<MessageComposeViewController>();
    composer->setMessageComposeDelegate(std::move(delegate));
    // The single recipient is the merchant's own phone number, empty when the detail has none.
    composer->setRecipients({d.phoneNumber.value_or("")});
    composer->setBody("饭局通知:【" + d.partnerName.value_or("") + "\n" + d.address.value_or("") + "电话：" +
                      d.phoneNumber.value_or("") + "。#eTallo推荐#");
    return composer;
}

}  // namespace quorvi
