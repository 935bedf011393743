#pragma once

#include <cstdio>
#include <memory>

#include "model/MyPreferInfo.h"
#include "model/OrderInfo.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TableViewCell.h"

namespace quorvi {

// The voucher row of a salon booking, or of a voucher record. Stand-in: its cell replaces this
// body; it shows the product name and the price or the voucher code.
class ReserveOrderCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(ReserveOrderCell)

  public:
    static constexpr const char* kIdentifier = "ReserveOrderCell";

    ReserveOrderCell() : platform::TableViewCell(platform::TableViewCellStyle::Default, kIdentifier) {}

    static void bindings(platform::LayoutBindings& b) {
        b.outlet("productNameLabel", &ReserveOrderCell::productNameLabel).outlet("buyNum", &ReserveOrderCell::buyNum);
    }
    void setOrderInfo(const std::shared_ptr<OrderInfo>& info) {
        orderInfo = info;
        char price[32];
        std::snprintf(price, sizeof price, "%.2f", info ? static_cast<double>(info->sellingPrice) : 0.0);
        show(info ? info->productName.value_or("") : "", price);
    }
    void setPreferInfo(const std::shared_ptr<MyPreferInfo>& info) {
        preferInfo = info;
        show(info ? info->productName.value_or("") : "", info ? info->couponCode.value_or("") : "");
    }

    std::shared_ptr<OrderInfo> orderInfo;
    std::shared_ptr<MyPreferInfo> preferInfo;
    std::shared_ptr<platform::Label> productNameLabel;
    std::shared_ptr<platform::Label> buyNum;

  private:
    void show(const std::string& name, const std::string& number) {
        if (productNameLabel) productNameLabel->setText(name);
        if (buyNum) buyNum->setText(number);
    }
};

inline const platform::LayoutRegistration kReserveOrderCellLayout{
    platform::LayoutRegistration::For<void>{}, ReserveOrderCell::kIdentifier, [](platform::LayoutBuilder& b) {
        auto cell = b.top(std::make_shared<ReserveOrderCell>());
        auto name = std::make_shared<platform::Label>(platform::Rect{100, 10, 210, 20});
        auto number = std::make_shared<platform::Label>(platform::Rect{100, 40, 210, 20});
        cell->contentView()->addSubview(name);
        cell->contentView()->addSubview(number);
        b.outlet(cell, "productNameLabel", name);
        b.outlet(cell, "buyNum", number);
    }};

}  // namespace quorvi
