#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
class View;
}  // namespace platform

namespace quorvi {

class CommentInfo;
class GeneralRatingView;

// A review as a row: nickname, date, verdict and spend per head, the text as tall as it needs
// and, when asked, the stars of its overall score. No list shows it yet.
class CommentCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(CommentCell)

  public:
    static constexpr const char* kIdentifier = "CommentCell";
    static constexpr double kTextWidth = 260;

    CommentCell();
    static void bindings(platform::LayoutBindings& b);

    void awakeFromLayout() override { initRatingView(); }
    // The stars are made by each fill.
    void initRatingView() {}
    // showImg: with the stars and the separator line of a list of reviews.
    void configCell(const std::shared_ptr<CommentInfo>& info, bool showImg);
    // The row's height for the review: its text plus 45 points, plus 20 with the stars' row.
    static double heightFor(const CommentInfo& info, bool showImg);
    // Whole stars of an overall score: 5 for 1 (good), 3 for 2, 1 for 3 (bad).
    static int starsFor(int overallScore);

    std::shared_ptr<platform::View> markeView;
    std::shared_ptr<platform::Label> nickNameLabel;
    std::shared_ptr<platform::Label> addtimeLabel;
    std::shared_ptr<platform::View> scoreView;
    std::shared_ptr<platform::Label> praiserateLabel;
    std::shared_ptr<platform::Label> averagepriceLabel;
    std::shared_ptr<platform::Label> contentLabel;
    std::shared_ptr<platform::ImageView> seperatorImgView;
    std::shared_ptr<platform::ImageView> detailshowImgView;
    // The stars of the last fill, when it had them.
    std::shared_ptr<GeneralRatingView> rating;
};

}  // namespace quorvi
