#pragma once

#include <memory>

#include "model/MyPreferInfo.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TableViewCell.h"

namespace quorvi {

// The row of a voucher. Stand-in: its row replaces this body; it shows the product name and
// the voucher code.
class CouponOrderCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(CouponOrderCell)

  public:
    static void bindings(platform::LayoutBindings& b) {
        b.outlet("productNameLabel", &CouponOrderCell::productNameLabel).outlet("buyNum", &CouponOrderCell::buyNum);
    }
    void setPreferInfo(const std::shared_ptr<MyPreferInfo>& info) {
        productNameLabel->setText(info ? info->productName.value_or("") : "");
        buyNum->setText(info ? info->couponCode.value_or("") : "");
    }

    std::shared_ptr<platform::Label> productNameLabel;
    std::shared_ptr<platform::Label> buyNum;
};

inline const platform::LayoutRegistration kCouponOrderCellLayout{
    platform::LayoutRegistration::For<void>{}, "CouponOrderCell", [](platform::LayoutBuilder& b) {
        auto cell = b.top(std::make_shared<CouponOrderCell>());
        cell->setReuseIdentifier("CouponOrderCell");
        auto name = std::make_shared<platform::Label>(platform::Rect{100, 10, 210, 20});
        auto code = std::make_shared<platform::Label>(platform::Rect{100, 40, 210, 20});
        cell->contentView()->addSubview(name);
        cell->contentView()->addSubview(code);
        b.outlet(cell, "productNameLabel", name);
        b.outlet(cell, "buyNum", code);
    }};

}  // namespace quorvi
