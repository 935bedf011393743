#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace quorvi {

class OrderInfo;

// The voucher row of a salon booking. Stand-in: its cell replaces this body.
class ReserveOrderCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(ReserveOrderCell)

  public:
    static constexpr const char* kIdentifier = "ReserveOrderCell";

    ReserveOrderCell() : platform::TableViewCell(platform::TableViewCellStyle::Default, kIdentifier) {}

    void setOrderInfo(const std::shared_ptr<OrderInfo>& info) { orderInfo = info; }

    std::shared_ptr<OrderInfo> orderInfo;
};

}  // namespace quorvi
