#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Button;
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

class ReserveHairManListInfo;
class SelfserverHairManCell;
class UIButtonNoHight;

class SelfserverHairManCellDelegate {
  public:
    virtual ~SelfserverHairManCellDelegate() = default;
    // Optional: the booking screen hears nothing from the row.
    virtual void selfServerHairManCellselectHairMan(SelfserverHairManCell&) {}
};

// A stylist as a list row: picture, name, description, likes and the select button that marks
// the stylist (the record keeps the mark). The booking shows its stylists as tiles instead.
class SelfserverHairManCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(SelfserverHairManCell)

  public:
    static constexpr const char* kIdentifier = "SelfserverHairManCell";
    static constexpr double kRowHeight = 80;
    // The select button's pictures stretch right of this share of their width.
    static constexpr double kLeftCapShare = 0.3;

    SelfserverHairManCell();
    static void bindings(platform::LayoutBindings& b);

    void awakeFromLayout() override;
    void setInfo(std::shared_ptr<ReserveHairManListInfo> record);
    void selectAction(platform::Button& sender);

    int row = 0;
    std::shared_ptr<ReserveHairManListInfo> info;
    std::weak_ptr<SelfserverHairManCellDelegate> delegate;
    std::shared_ptr<UIButtonNoHight> selectBtn;
    std::shared_ptr<platform::ImageView> icon;
    std::shared_ptr<platform::Label> name;
    std::shared_ptr<platform::Label> nickName;
    std::shared_ptr<platform::Label> likeLabel;
};

}  // namespace quorvi
