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

// One review inside a detail page: nickname, age, verdict, spend per head, text and, where the
// owner asks, its stars; without a review a 40-point no-review state. Owners stack one per review
// by heightForInfo, attach their own action to moreButton and place seperatorImgView.
class CommentView : public platform::View, public platform::LayoutOwner {
    PLATFORM_CLASS(CommentView)

  public:
    static constexpr const char* kLayout = "CommentView";
    static constexpr double kNoCommentHeight = 40;

    using platform::View::View;

    static void bindings(platform::LayoutBindings& b);

    // The height an owner reserves for the review (showImg: with its star row).
    static double heightForInfo(const std::shared_ptr<CommentInfo>& info, bool showImg);
    // "差" for 3, "中" for 2, "好" otherwise.
    static const char* verdictText(int overallScore);
    void configCell(const std::shared_ptr<CommentInfo>& info, bool showImg);

    std::shared_ptr<platform::View> markeView;
    std::shared_ptr<platform::Label> nickNameLabel;
    std::shared_ptr<platform::Label> addtimeLabel;
    std::shared_ptr<platform::View> scoreView;
    std::shared_ptr<platform::Label> praiserateLabel;
    std::shared_ptr<platform::Label> averagepriceLabel;
    std::shared_ptr<platform::Label> contentLabel;
    std::shared_ptr<platform::ImageView> seperatorImgView;
    std::shared_ptr<platform::View> noDataView;
    std::shared_ptr<platform::View> infoView;
    std::shared_ptr<platform::Button> moreButton;
    std::shared_ptr<platform::ImageView> commentOverView;
    std::shared_ptr<GeneralRatingView> rating;
};

}  // namespace quorvi
