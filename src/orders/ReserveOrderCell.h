#pragma once

#include <cstdio>
#include <memory>

#include "model/MyPreferInfo.h"
#include "model/OrderInfo.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TableViewCell.h"

namespace quorvi {

// The row of a reservation order's voucher, or of a voucher record. Stand-in: its row replaces
// this body; it shows the product name and the price or the voucher code.
class ReserveOrderCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(ReserveOrderCell)

  public:
    static void bindings(platform::LayoutBindings& b) {
        b.outlet("productNameLabel", &ReserveOrderCell::productNameLabel).outlet("buyNum", &ReserveOrderCell::buyNum);
    }
    void setOrderInfo(const std::shared_ptr<OrderInfo>& info) {
        char price[32];
        std::snprintf(price, sizeof price, "%.2f", info ? static_cast<double>(info->sellingPrice) : 0.0);
        productNameLabel->setText(info ? info->productName.value_or("") : "");
        buyNum->setText(price);
    }
    void setPreferInfo(const std::shared_ptr<MyPreferInfo>& info) {
        productNameLabel->setText(info ? info->productName.value_or("") : "");
        buyNum->setText(info ? info->couponCode.value_or("") : "");
    }

    std::shared_ptr<platform::Label> productNameLabel;
    std::shared_ptr<platform::Label> buyNum;
};

inline const platform::LayoutRegistration kReserveOrderCellLayout{
    platform::LayoutRegistration::For<void>{}, "ReserveOrderCell", [](platform::LayoutBuilder& b) {
        auto cell = b.top(std::make_shared<ReserveOrderCell>());
        cell->setReuseIdentifier("ReserveOrderCell");
        auto name = std::make_shared<platform::Label>(platform::Rect{100, 10, 210, 20});
        auto price = std::make_shared<platform::Label>(platform::Rect{100, 40, 210, 20});
        cell->contentView()->addSubview(name);
        cell->contentView()->addSubview(price);
        b.outlet(cell, "productNameLabel", name);
        b.outlet(cell, "buyNum", price);
    }};

}  // namespace quorvi
