#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/RecordText.h"
#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

class MyPreferInfo;

// The row of a coupon not used yet, or of an expired one in its greyed look: its picture, name,
// what it allows and the day it ends.
class CommonCouponCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(CommonCouponCell)

  public:
    static constexpr const char* kIdentifier = "CommonCouponCell";
    static constexpr double kRowHeight = 93;
    static constexpr double kCouponNameWidth = 170;

    static void bindings(platform::LayoutBindings& b);

    // Sets every part afresh; a missing record leaves the row as it is.
    void setPartnerInfo(const std::shared_ptr<MyPreferInfo>& info);
    // The usable look, or the greyed look of an expired coupon.
    void setEnabled(bool enabled);

    // "有效期至：yyyy年MM月dd日"; the bare caption without a date.
    static std::string endDateText(const std::optional<Date>& endDate);

    std::shared_ptr<MyPreferInfo> partnerInfo() const { return partnerInfo_.lock(); }

    std::shared_ptr<platform::Label> shopLabel;
    std::shared_ptr<platform::Label> detailLabel;
    std::shared_ptr<platform::Label> dateLabel;
    std::shared_ptr<platform::ImageView> picImageView;
    std::shared_ptr<platform::ImageView> bgImageView;

  private:
    std::weak_ptr<MyPreferInfo> partnerInfo_;
    double shopLabelWidth_ = 0;
};

}  // namespace quorvi
