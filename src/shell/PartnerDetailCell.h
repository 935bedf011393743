#pragma once

#include <string>

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

// The plain text row of the detail pages: contact rows, section titles, links and item rows.
// Its owners give it its look and its height.
class PartnerDetailCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(PartnerDetailCell)

  public:
    static constexpr const char* kIdentifier = "PartnerDetailCell";

    static constexpr const char* kTitleIcon = "group_detail_icon_other.png";
    static constexpr const char* kTitleSeparator = "group_detail_redline.png";
    // A contact text longer than this many characters takes two lines.
    static constexpr size_t kOneLineLength = 18;

    // How one row shows; every view is set afresh, so a reused row keeps nothing.
    struct Look {
        std::string text;
        std::string icon;  // none hides the mark
        double fontSize = 15;
        bool showsArrow = true;
        std::string separator = "group_detail_line.png";
        // Word-wrapped over as many lines as the text needs (the contact row 0).
        bool wraps = false;
        double textX = 38;
    };
    // An ordinary row: the text alone, with the arrow.
    static Look plainLook(const std::string& text);
    // The look of a section title row, "本店团购" or "周边商户".
    static Look titleLook(const std::string& text);

    static void bindings(platform::LayoutBindings& b);
    void configCell(const Look& look);

    std::shared_ptr<platform::ImageView> markImgView;
    std::shared_ptr<platform::Label> showLabel;
    std::shared_ptr<platform::ImageView> separateImgView;
    std::shared_ptr<platform::ImageView> arrowImgView;
};

}  // namespace quorvi
