#pragma once

#include <memory>
#include <optional>
#include <string>

#include "orders/VoucherCodeText.h"
#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Label;
}

namespace quorvi {

class SimpleCouponInfo;

// One voucher of an order in the order detail: its number, its password when the code carries
// one, and its state in colour. The order without vouchers shows one row with the bare caption.
class OnLineOrederTableViewCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(OnLineOrederTableViewCell)

  public:
    static constexpr const char* kIdentifier = "OnLineOrederTableViewCell";
    static constexpr double kRowHeight = 44;
    static constexpr int kCinemaChannel = VoucherCodeText::kCinemaChannel;

    static void bindings(platform::LayoutBindings& b);

    // The row of an order without vouchers: "劵号:" alone.
    void configEmpty();
    // Every label and its visibility afresh, so a reused row keeps nothing of its last voucher.
    void configCell(const SimpleCouponInfo& voucher);

    std::shared_ptr<platform::Label> numLabel;
    std::shared_ptr<platform::Label> passwordLabel;
    std::shared_ptr<platform::Label> statusLabel;
};

}  // namespace quorvi
