/*
 * Fills one voucher row of the online order table. configCell splits the voucher code into a
 * number and an optional password, and looks up a state text and color; both depend on the
 * voucher's channel. Labels with nothing to show are hidden. configEmpty gives the placeholder
 * row. Both paths set every label and the background each time, because rows are reused.
 */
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

// Shared by both fill paths, so every row has the same background.
Color rowBackground() {
    return Color::rgb255(238, 238, 232);
}

}  // namespace

void OnLineOrederTableViewCell::bindings(LayoutBindings& b) {
    b.outlet("numLabel", &OnLineOrederTableViewCell::numLabel)
        .outlet("passwordLabel", &OnLineOrederTableViewCell::passwordLabel)
        .outlet("statusLabel", &OnLineOrederTableViewCell::statusLabel);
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
    // A missing code is split as an empty string.
    const VoucherCodeText::Parts parts = VoucherCodeText::parts(voucher.channelid, voucher.couponCode.value_or(""));
    numLabel->setText(kNumberCaption + parts.number);
    passwordLabel->setHidden(!parts.password);
    // Clears the hidden label as well, so a reused row keeps no old password.
    passwordLabel->setText(parts.password ? kPasswordCaption + *parts.password : "");
    const std::optional<VoucherCodeText::State> status = VoucherCodeText::stateText(voucher.channelid, voucher.couponStatus);
    statusLabel->setHidden(!status);
    statusLabel->setText(status ? status->text : "");
    // The color changes only when there is a state; a hidden label keeps its old color.
    if (status) statusLabel->setTextColor(status->color);
    QLOG("voucher %s", voucher.couponCode.value_or("").c_str());
}

// Number at the left, the password beneath it shrinking to fit, the state at the right.
PLATFORM_LAYOUT(void, "OnLineOrederTableViewCell", b) {
    auto cell = b.top(std::make_shared<OnLineOrederTableViewCell>());
    cell->setFrame(Rect{0, 0, 300, OnLineOrederTableViewCell::kRowHeight});
    // The table reuses rows by this identifier.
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
