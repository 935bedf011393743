#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/Json.h"
#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"
#include "shell/RatingViewDelegate.h"

namespace platform {
class GestureRecognizer;
class ImageView;
class Label;
class View;
}  // namespace platform

namespace quorvi {

class CommentInfo;
class NewCommentCellDelegate;
class RatingView;
class SimpleCommentInfo;

// One review as a row: stars, the reviewer's name (the merchant's in the user's own list), the
// date, the whole text and up to three photo thumbnails; a tapped thumbnail goes to the delegate.
// The row lays itself out from the review and keeps the height it needs in cell_H.
class NewCommentCell : public platform::TableViewCell, public platform::LayoutOwner, public RatingViewDelegate {
    PLATFORM_CLASS(NewCommentCell)

  public:
    static constexpr const char* kIdentifier = "NewCommentCell";
    static constexpr int kFirstPhotoTag = 400;
    static constexpr int kMaxPhotos = 3;
    static constexpr double kFontSize = 14;
    static constexpr double kNameMaxWidth = 100;
    static constexpr double kPhotoSize = 60;
    static constexpr double kPhotoStep = 65;
    static constexpr const char* kPhotoPlaceholder = "mine_pic_bg";

    static void bindings(platform::LayoutBindings& b);
    void awakeFromLayout() override;

    // Fills the row from commentInfoDetail and photos (set them, and isMyComment, first).
    void configCellWithCOmmentInfo();
    // The merchant detail's variant, from commentInfo, 20 points in.
    void configCell();
    void imageTapAction(platform::GestureRecognizer& recognizer);
    void valueChanged(RatingView& ratingView, int stars) override;

    // Whole stars shown for a review: its "overallassess" when 1 to 5, else from its overall
    // judgement (1 good → 5, 2 moderate → 3, 3 poor → 1), else none.
    static int getAvgScore(const CommentInfo& info);
    // The height configCellWithCOmmentInfo gives the review with its own photo list.
    static float heightFor(const CommentInfo& info);
    // The first ten characters (UTF-16 units) of the text.
    static std::string getSubStringFrom(const std::string& text);
    // The photo addresses of the entries, in order; entries without an address are skipped.
    static std::vector<std::string> photoAddresses(const platform::Json& photos);

    std::shared_ptr<RatingView> ratingView;
    std::shared_ptr<platform::Label> userNameLabel;
    std::shared_ptr<platform::Label> commentTimeLabel;
    std::shared_ptr<platform::Label> contentLabel;
    std::shared_ptr<platform::ImageView> imageViewOne;
    std::shared_ptr<platform::ImageView> imageViewTwo;
    std::shared_ptr<platform::ImageView> imageViewThree;
    std::shared_ptr<platform::View> lineView;

    std::vector<std::shared_ptr<platform::ImageView>> imageArray;
    std::shared_ptr<CommentInfo> commentInfoDetail;
    std::shared_ptr<SimpleCommentInfo> commentInfo;
    platform::Json photos = platform::Json::array();
    std::vector<std::string> photosURL;
    int selectIndex = 0;
    int isMyComment = 0;
    float cell_H = 0;
    std::weak_ptr<NewCommentCellDelegate> delegate;

  private:
    static double textHeight(const std::string& content, double width);
    static double heightBelowText(double textBottom, bool hasPhotos);
    struct Shown {
        std::string name;
        std::string addtime;
        std::string content;
        int stars = 0;
    };
    void layOut(const Shown& shown, const platform::Json& photoEntries, double left);
};

}  // namespace quorvi
