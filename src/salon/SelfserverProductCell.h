#pragma once

#include <memory>
#include <string>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Button;
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

class ReserveProductInfo;
class SelfserverProductCell;
class UIButtonNoHight;

class SelfserverProductCellCellDelegate {
  public:
    virtual ~SelfserverProductCellCellDelegate() = default;
    virtual void selfserverProductCellCellSelectProduct(SelfserverProductCell& cell) = 0;
};

// A bookable service: picture, name without its bracketed tag, summary, price and the select
// button that marks it (the record keeps the mark).
class SelfserverProductCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(SelfserverProductCell)

  public:
    static constexpr const char* kIdentifier = "SelfserverProductCell";
    static constexpr double kRowHeight = 100;

    SelfserverProductCell();
    static void bindings(platform::LayoutBindings& b);

    void setInfo(std::shared_ptr<ReserveProductInfo> record);
    void selectAction(platform::Button& sender);
    // The part after the first "】", or the whole text without one.
    static std::string getClearName(const std::string& name);
    // "价格:%d元" for a whole price, else "价格:%.2f元".
    static std::string priceText(float price);

    std::shared_ptr<ReserveProductInfo> info;
    std::weak_ptr<SelfserverProductCellCellDelegate> delegate;
    std::shared_ptr<platform::ImageView> icon;
    std::shared_ptr<platform::Label> name;
    std::shared_ptr<platform::Label> detail;
    std::shared_ptr<platform::Label> priceLabel;
    std::shared_ptr<platform::Label> selledLabel;
    std::shared_ptr<platform::ImageView> bgImageView;
    std::shared_ptr<UIButtonNoHight> selectBtn;
};

}  // namespace quorvi
