#include "orders/OnLineOrederTableViewCell.h"

#include "model/RecordText.h"
#include "model/SimpleCouponInfo.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"

using namespace platform;

namespace quorvi {

namespace {

constexpr const char* kNumberCaption = "劵号:";
constexpr const char* kPasswordCaption = "密码:";
constexpr int kUnused = 1;
constexpr int kExpired = 2;
constexpr int kUsed = 32;

Color rowBackground() {
    return Color::rgb255(238, 238, 232);
}

}  // namespace

void OnLineOrederTableViewCell::bindings(LayoutBindings& b) {
    b.outlet("numLabel", &OnLineOrederTableViewCell::numLabel)
        .outlet("passwordLabel", &OnLineOrederTableViewCell::passwordLabel)
        .outlet("statusLabel", &OnLineOrederTableViewCell::statusLabel);
}

OnLineOrederTableViewCell::CodeParts OnLineOrederTableViewCell::codeParts(int channelid, const std::string& code) {
    const size_t dash = code.find('-');
    if (dash == std::string::npos) return {code, std::nullopt};
    CodeParts parts{code.substr(0, dash), std::nullopt};
    if (channelid == kOutsideSiteChannel) parts.password = code.substr(dash + 1);
    // A cinema ticket's password is the second part only.
    if (channelid == kCinemaChannel) parts.password = componentsSeparatedByString(code, "-")[1];
    return parts;
}

std::optional<OnLineOrederTableViewCell::StatusText> OnLineOrederTableViewCell::statusText(int channelid,
                                                                                          int couponStatus) {
    switch (couponStatus) {
        case kUnused:
            return StatusText{"未使用", channelid == kOutsideSiteChannel ? Color::green() : Color::blue()};
        case kExpired:
            return StatusText{"已过期", Color::gray()};
        case kUsed:
            // A used cinema ticket shows no state.
            if (channelid == kCinemaChannel) return std::nullopt;
            return StatusText{"已使用", Color::gray()};
        default:
            return std::nullopt;
    }
}

void OnLineOrederTableViewCell::configEmpty() {
    setBackgroundColor(rowBackground());
    setOpaque(true);
    numLabel->setText(kNumberCaption);
    passwordLabel->setText("");
    passwordLabel->setHidden(true);
    statusLabel->setText("");
    statusLabel->setHidden(true);
}

void OnLineOrederTableViewCell::configCell(const SimpleCouponInfo& voucher) {
    setBackgroundColor(rowBackground());
    setOpaque(true);
    const CodeParts parts = codeParts(voucher.channelid, voucher.couponCode.value_or(""));
    numLabel->setText(kNumberCaption + parts.number);
    passwordLabel->setHidden(!parts.password);
    passwordLabel->setText(parts.password ? kPasswordCaption + *parts.password : "");
    const std::optional<StatusText> status = statusText(voucher.channelid, voucher.couponStatus);
    statusLabel->setHidden(!status);
    statusLabel->setText(status ? status->text : "");
    if (status) statusLabel->setTextColor(status->color);
    QLOG("voucher %s", voucher.couponCode.value_or("").c_str());
}

// Number at the left, the password beneath it shrinking to fit, the state at the right.
PLATFORM_LAYOUT(void, "OnLineOrederTableViewCell", b) {
    auto cell = b.top(std::make_shared<OnLineOrederTableViewCell>());
    cell->setFrame(Rect{0, 0, 300, OnLineOrederTableViewCell::kRowHeight});
    cell->setReuseIdentifier(OnLineOrederTableViewCell::kIdentifier);
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    auto add = [&](Rect frame, double size, const char* outlet) {
        auto label = std::make_shared<Label>(frame);
        label->setFont(Font::systemFont(size));
        cell->contentView()->addSubview(label);
        b.outlet(cell, outlet, label);
        return label;
    };
    add(Rect{10, 2, 200, 20}, 14, "numLabel");
    auto password = add(Rect{10, 22, 200, 20}, 13, "passwordLabel");
    password->setAdjustsFontSizeToFitWidth(true);
    auto status = add(Rect{220, 12, 70, 20}, 14, "statusLabel");
    status->setTextAlignment(TextAlignment::Right);
}

}  // namespace quorvi
