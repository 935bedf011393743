#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

class ReserveHairManCommentInfo;

// One comment on a stylist: the commenter's picture, name and time over the text, as tall as
// the text needs. Narrow beside the stylist's works, wide in a full-width list.
class HairManViewCommentCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(HairManViewCommentCell)

  public:
    static constexpr const char* kIdentifier = "HairManViewCommentCell";
    static constexpr double kNarrowText = 185;
    static constexpr double kWideText = 280;
    static constexpr double kTextTop = 24;

    HairManViewCommentCell();
    static void bindings(platform::LayoutBindings& b);

    // Fills the row from `info` and sets CELL_H.
    void config();
    // The row's height for that comment: its text's height below the name line.
    static double heightFor(const ReserveHairManCommentInfo* comment, bool commentDetail);

    std::shared_ptr<ReserveHairManCommentInfo> info;
    double CELL_H = 0;
    bool isCommentDetail = false;
    std::shared_ptr<platform::ImageView> iconView;
    std::shared_ptr<platform::Label> nameLabel;
    std::shared_ptr<platform::Label> timeLabel;
    std::shared_ptr<platform::Label> detailLabel;
};

}  // namespace quorvi
