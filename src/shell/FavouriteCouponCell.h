#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/RecordText.h"
#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Button;
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

class MyPreferInfo;

// The row of a used voucher: the merchant and the offer of its name, what it allows, the day it
// was used and the amount paid, and a review button until the voucher has been reviewed (then a
// reviewed mark instead). In edit mode the amount paid steps aside.
class FavouriteCouponCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(FavouriteCouponCell)

  public:
    static constexpr const char* kIdentifier = "FavouriteCouponCell";
    static constexpr double kRowHeight = 93;

    static void bindings(platform::LayoutBindings& b);

    // Sets every part afresh; a missing record leaves the row as it is.
    void setCouponInfo(const std::shared_ptr<MyPreferInfo>& info);
    void setEditing(bool editing, bool animated = false) override;

    // The merchant between "【" and "】" (from the start when there is no "【", to the end when
    // there is no "】"), and the offer after "】" (empty without one).
    static std::string shopNameText(const std::string& productName);
    static std::string offerText(const std::string& productName);
    // "使用日期：yyyy-MM-dd"; the bare caption without a date.
    static std::string usedDateText(const std::optional<Date>& usedDate);
    // "支付金额：%@元" of a positive amount, else empty.
    static std::string payPriceText(float payPrice);

    std::shared_ptr<platform::Label> shopNameLabel;
    std::shared_ptr<platform::Label> shopName2Label;
    std::shared_ptr<platform::Label> detailLabel;
    std::shared_ptr<platform::Label> validDateLabel;
    std::shared_ptr<platform::Label> stateLabel;
    std::shared_ptr<platform::Button> commentButton;
    std::shared_ptr<platform::ImageView> evaluateImageView;
};

}  // namespace quorvi
