#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

class ReserveProductInfo;

// One booked salon service on the booking payment screen: picture, name (or "无理发师"),
// detail and price.
class HairProductTableViewCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(HairProductTableViewCell)

  public:
    static void bindings(platform::LayoutBindings& b);

    void setInfo(std::shared_ptr<ReserveProductInfo> record);

    std::shared_ptr<ReserveProductInfo> info;
    std::shared_ptr<platform::ImageView> icon;
    std::shared_ptr<platform::Label> title;
    std::shared_ptr<platform::Label> detail;
    std::shared_ptr<platform::Label> priceNow;
    std::shared_ptr<platform::Label> priceOld;
    std::shared_ptr<platform::ImageView> line;
};

}  // namespace quorvi
