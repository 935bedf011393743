#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/View.h"

namespace platform {
class Button;
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

class CommentInfo;
class GeneralRatingView;

// One review in a detail page, or its no-review state. Stand-in until the deal pages bring the
// full view: it keeps the heights owners reserve and the outlets they read.
class CommentView : public platform::View, public platform::LayoutOwner {
    PLATFORM_CLASS(CommentView)

  public:
    static void bindings(platform::LayoutBindings& b);

    // 40 without a review; else the text's height + 47, + 20 with the star row.
    static double heightForInfo(const std::shared_ptr<CommentInfo>& info, bool showImg);
    void configCell(const std::shared_ptr<CommentInfo>& info, bool showImg);

    std::shared_ptr<platform::Label> nickNameLabel;
    std::shared_ptr<platform::Label> addtimeLabel;
    std::shared_ptr<platform::View> scoreView;
    std::shared_ptr<platform::Label> contentLabel;
    std::shared_ptr<platform::ImageView> seperatorImgView;
    std::shared_ptr<platform::View> noDataView;
    std::shared_ptr<platform::View> infoView;
    std::shared_ptr<platform::Button> moreButton;
    std::shared_ptr<GeneralRatingView> rating;
};

}  // namespace quorvi
