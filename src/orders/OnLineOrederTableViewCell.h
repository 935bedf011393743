#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Color.h"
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
    // A voucher of an outside group-buying site: number "-" password.
    static constexpr int kOutsideSiteChannel = 3001;
    static constexpr int kCinemaChannel = 3004;

    static void bindings(platform::LayoutBindings& b);

    // The row of an order without vouchers: "劵号:" alone.
    void configEmpty();
    // Every label and its visibility afresh, so a reused row keeps nothing of its last voucher.
    void configCell(const SimpleCouponInfo& voucher);

    // The code split for showing: the number before the first "-" (the whole code without one)
    // and, for the channels that carry one, the password after it.
    struct CodeParts {
        std::string number;
        std::optional<std::string> password;
    };
    static CodeParts codeParts(int channelid, const std::string& code);
    // The state caption and its colour; none for a state the channel does not show.
    struct StatusText {
        std::string text;
        platform::Color color;
    };
    static std::optional<StatusText> statusText(int channelid, int couponStatus);

    std::shared_ptr<platform::Label> numLabel;
    std::shared_ptr<platform::Label> passwordLabel;
    std::shared_ptr<platform::Label> statusLabel;
};

}  // namespace quorvi
