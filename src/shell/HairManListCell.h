/*
 * Declares the stylist row and the interface that hears its like taps. The row holds two optional
 * models, a weak delegate and five views that its layout binds by outlet name.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class GestureRecognizer;
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

class HairManListCell;
class LikedHairManListInfo;
class ReserveHairManListInfo;

// Hears a tap on a row's like icon. It is only called while the row holds a
// ReserveHairManListInfo.
class HairManListCellDelegate {
  public:
    virtual ~HairManListCellDelegate() = default;
    virtual void hairManListCellLikeTapAction(HairManListCell& cell) = 0;
};

// A stylist as a row: photo, name, position and description; a salon's stylist carries a like
// icon that likes or un-likes, a stylist the user likes carries none.
class HairManListCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(HairManListCell)

  public:
    static constexpr const char* kIdentifier = "HairManListCell";
    // The height of the layout's frame: 10 above the 80 photo and 10 below.
    static constexpr double kRowHeight = 100;
    static constexpr const char* kLikedIcon = "reserve_hairman_select.png";
    static constexpr const char* kNotLikedIcon = "reserve_hairman_unselect.png";

    HairManListCell();
    static void bindings(platform::LayoutBindings& b);

    void setHairManInfo(std::shared_ptr<ReserveHairManListInfo> info);
    void setLikedHairManInfo(std::shared_ptr<LikedHairManListInfo> info);
    void likeTapAction(platform::GestureRecognizer& sender);

    // The salon's stylist being shown. It is null while likedHairManInfo is set, and the other way
    // round.
    std::shared_ptr<ReserveHairManListInfo> hairManInfo;
    std::shared_ptr<LikedHairManListInfo> likedHairManInfo;
    // Weak, so the row never keeps its listener alive.
    std::weak_ptr<HairManListCellDelegate> delegate;
    std::shared_ptr<platform::ImageView> icon;
    std::shared_ptr<platform::Label> hairManName;
    std::shared_ptr<platform::Label> positionLabel;
    std::shared_ptr<platform::Label> detailLabel;
    // Bound through the outlet "favourityIcon", so renaming it means changing the outlet too.
    std::shared_ptr<platform::ImageView> favourityIcon;

  private:
    // Makes the views only when no layout supplied them.
    void ensureViews();
    void showTexts(const std::optional<std::string>& photo, const std::optional<std::string>& name,
                   const std::optional<std::string>& position, const std::optional<std::string>& detail);
};

}  // namespace quorvi
