#pragma once

#include <any>
#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

// One comment under a movie: the commenter's picture, name and time, and the text, the row as
// tall as the text. What it shows comes from its layout.
class ZSTCommentDetailTableViewCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(ZSTCommentDetailTableViewCell)

  public:
    static constexpr const char* kIdentifier = "ZSTCommentDetailTableViewCell";
    static constexpr double kMostNameWidth = 120;

    static void bindings(platform::LayoutBindings& b);

    // Sizes the labels to their texts and answers the row's height.
    double resizeTheCellHeight();
    // Takes a comment and shows nothing of it.
    void setCellContent(const std::any& content);

    std::shared_ptr<platform::ImageView> titleImage;
    std::shared_ptr<platform::Label> registerName;
    std::shared_ptr<platform::Label> publishTime;
    std::shared_ptr<platform::Label> publishContent;
};

}  // namespace quorvi
