/*
 * Fills the coupon detail screen from its order, coupon detail and prefer info, then stacks its
 * blocks top to bottom. fill sets the labels and QR image, builds the order's info rows at most
 * once, and lays out the lower blocks only when a coupon detail is present. A running y, starting
 * at the screen's top height, passes through buildInfoRows and layOutLowerBlocks. Each block moves
 * y down by its height and the block gap, and the final y becomes the scroll view's content
 * height.
 */
#include "wealth/MyCouponDetailFill.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/CouponDetail.h"
#include "model/MyPreferInfo.h"
#include "model/OrderDetailInfo.h"
#include "model/PayMoney.h"
#include "model/SimpleCouponInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextMeasure.h"
#include "shell/QRCodePicture.h"
#include "wealth/CouponInfosView.h"
#include "wealth/MyCouponDetailViewController.h"

using namespace platform;

namespace quorvi {

namespace {

// True only for a present, non-empty string, so a missing value and "" are treated alike.
bool myCouponFilled(const std::optional<std::string>& text) {
    return text && !text->empty();
}

}  // namespace

void MyCouponDetailFill::fill(MyCouponDetailViewController& screen) {
    screen.hideLoadingView();
    screen.scrollView->setHidden(false);
    // The QR image and order number come from the first coupon only, drawn at the image view's
    // width; without coupons both keep what they showed before.
    if (screen.orderDetail && screen.orderDetail->couponArray && !screen.orderDetail->couponArray->empty()) {
        const std::string code = screen.orderDetail->couponArray->front()->couponCode.value_or("");
        screen.orderVecImageView->setImage(
            QRCodePicture::imageOf(code, screen.orderVecImageView->frame().width(), std::nullopt,
                                   QRCodePicture::Ground::Transparent));
        screen.orderNumLabel->setText(code);
    }
    const CouponDetail* detail = screen.couponDetailInfo.get();
    screen.couponNameLabel->setText(
        detail ? detail->couponName.value_or("")
               : (screen.preferInfo ? screen.preferInfo->productName.value_or("") : ""));
    screen.policybriefsLabel->setText(detail ? detail->policybriefs.value_or("") : "");
    screen.partnerNameLabel->setText(detail ? detail->partnerName.value_or("") : "");
    screen.phoneLabel->setText(detail ? detail->partnerPhone.value_or("") : "");
    // Enabled here and disabled further down when there is no detail or no phone, so the button
    // always ends matching the phone label's text.
    screen.phonebtn->setEnabled(true);
    screen.praiserateLabel->setText(detail ? detail->praiserate.value_or("") : "");
    screen.commentCountLabel->setText(": ( " + std::to_string(detail ? detail->commentCount : 0) + " )");

    const int distance = detail ? detail->distance : 0;
    // A distance of 0, which is also the value when there is no detail, hides the distance icon
    // and label.
    screen.distanceImgView->setHidden(distance == 0);
    screen.distanceLabel->setHidden(distance == 0);
    if (auto text = MyCouponDetailViewController::distanceText(distance))
        screen.distanceLabel->setText(*text);

    double y = MyCouponDetailViewController::kTopHeight;
    if (!screen.orderDetail) {
        screen.infosView->setHidden(true);
    } else {
        screen.infosView->setHidden(false);
        // Rows are built once per screen. A later fill does not rebuild them; it moves y past the
        // info view's current frame plus the gap.
        if (screen.infosViewSet)
            y += screen.infosView->frame().height() + MyCouponDetailViewController::kBlockGap;
        else
            buildInfoRows(screen, y);
    }
    if (!detail || !myCouponFilled(detail->partnerPhone)) {
        screen.phoneLabel->setText("暂无联系电话");
        screen.phonebtn->setEnabled(false);
    }
    // Without a detail the lower blocks keep their frames; layOutLowerBlocks reads
    // couponDetailInfo without a null check, so this return must stay before it.
    if (!detail) return;
    screen.conditionLabel->setText(detail->policyDetail.value_or(""));
    screen.addressLabel->setText(detail->partnerAddress.value_or(""));
    layOutLowerBlocks(screen, y);
}

void MyCouponDetailFill::buildInfoRows(MyCouponDetailViewController& screen, double& y) {
    // Set before the empty check, so a screen whose order has no coupons is also never built
    // again.
    screen.infosViewSet = true;
    const auto& coupons = screen.orderDetail->couponArray;
    if (!coupons || coupons->empty()) {
        screen.infosView->setHidden(true);
        return;
    }
    const SimpleCouponInfo& coupon = *coupons->front();
    struct InfoRow {
        std::string nameOne, itemOne, nameTwo, itemTwo;
    };
    std::vector<InfoRow> rows;
    // Up to three rows, each holding two name/value pairs; a row is left out when its leading
    // value is empty, or when the count is 0 or less.
    if (myCouponFilled(coupon.latestPartnerName))
        rows.push_back(
            {"最近消费商家", *coupon.latestPartnerName, "最近消费", coupon.latestUseDate.value_or("")});
    if (myCouponFilled(screen.orderDetail->endDate))
        rows.push_back({"有效期", *screen.orderDetail->endDate, "状态", coupon.couponStatusStr.value_or("")});
    if (coupon.surpulsNum > 0)
        rows.push_back({"可用次数", std::to_string(coupon.surpulsNum) + "次", "余额",
                        "￥" + PayMoney::text(PayMoney::fenOf(coupon.surpluPrice))});
    double height = 0;
    std::shared_ptr<CouponInfosView> last;
    for (const auto& row : rows) {
        auto view = LayoutResource::loadFirst<CouponInfosView>(CouponInfosView::kLayoutName);
        // A row whose layout fails to load is skipped and takes no height.
        if (!view) continue;
        // Rows stack inside the info view at width 300; for example, two rows 40 high sit at 0 and
        // 40, giving a height of 80.
        view->setFrame(Rect{0, height, 300, view->frame().height()});
        view->setTag(MyCouponDetailViewController::kInfoRowTag);
        view->nameLabelOne->setText(row.nameOne);
        view->itemLabelOne->setText(row.itemOne);
        view->nameLabelTwo->setText(row.nameTwo);
        view->itemLabelTwo->setText(row.itemTwo);
        screen.infosView->addSubview(view);
        height += view->frame().height();
        last = view;
    }
    const Rect frame = screen.infosView->frame();
    screen.infosView->setFrame(Rect{frame.origin.x, y, frame.width(), height});
    screen.infoBgImageView->setFrame(Rect{0, 0, frame.width(), height});
    // With no rows the view is hidden and y is not advanced.
    if (!last) {
        screen.infosView->setHidden(true);
        return;
    }
    // The last row drops its separator line, since nothing follows it inside the block.
    last->seperateLine->setHidden(true);
    y += height + MyCouponDetailViewController::kBlockGap;
}

void MyCouponDetailFill::layOutLowerBlocks(MyCouponDetailViewController& screen, double y) {
    const Rect labelFrame = screen.conditionLabel->frame();
    const double textHeight = std::min(
        1000.0,
        TextMeasure::boundingSize(screen.conditionLabel->text(), screen.conditionLabel->font(), 260).height);
    screen.conditionLabel->setFrame(
        Rect{labelFrame.origin.x, labelFrame.origin.y, labelFrame.width(), textHeight});
    const Rect condition = screen.conditionView->frame();
    // The label's top offset is used again as the bottom margin: with the label at y 10 and text
    // 50 high, the view is 70 high.
    const double conditionHeight = 2 * labelFrame.origin.y + textHeight;
    screen.conditionView->setFrame(Rect{condition.origin.x, y, condition.width(), conditionHeight});
    screen.conBgImageView->setFrame(Rect{0, 0, condition.width(), conditionHeight});
    y += conditionHeight + MyCouponDetailViewController::kBlockGap;

    screen.addressLabel->setNumberOfLines(0);
    const double addressHeight = std::min(
        100.0, TextMeasure::boundingSize(screen.addressLabel->text(), Font::systemFont(15), 200).height);
    screen.addressLabel->setFrame(Rect{15, 70, 200, addressHeight});

    Rect rounded = screen.roundedView->frame();
    rounded.origin.y = y;
    screen.roundedView->setFrame(rounded);
    y += rounded.height() + MyCouponDetailViewController::kBlockGap;
    Rect shop = screen.enterShopbtn->frame();
    shop.origin.y = y;
    screen.enterShopbtn->setFrame(shop);
    y += shop.height() + MyCouponDetailViewController::kBlockGap;
    Rect partner = screen.partnerView->frame();
    // The partner view is placed from the condition view's bottom rather than from y, but y still
    // adds its height.
    partner.origin.y = screen.conditionView->frame().maxY() + MyCouponDetailViewController::kBlockGap;
    screen.partnerView->setFrame(partner);
    y += partner.height();

    const CouponDetail& detail = *screen.couponDetailInfo;
    screen.partnerName->setText(detail.partnerName.value_or(""));
    screen.partnerAddress->setText(detail.partnerAddress.value_or(""));
    screen.partnerDistance->setText(MyCouponDetailViewController::partnerDistanceText(detail.distance));
    shop = screen.enterShopbtn->frame();
    // The button is placed a second time, now below the partner view. The content height still
    // counts the rounded view, button and partner view as if stacked in that order.
    shop.origin.y = screen.partnerView->frame().maxY() + MyCouponDetailViewController::kBlockGap;
    screen.enterShopbtn->setFrame(shop);
    screen.scrollView->setContentSize(Size{0, y});
}

}  // namespace quorvi
