/*
 * Lays out and fills one review block whose height follows the measured review text. textHeight
 * measures the content in the label's bold 16-point font at a 260-point width. Both heightForInfo,
 * which owners use to reserve space, and configCell, which places the labels, rely on that
 * measurement. configCell also loads a GeneralRatingView and shows its stars only when showsStars
 * allows. Without a review it switches to the no-data view at height 40.
 */
#include "deals/CommentView.h"

#include <algorithm>

#include "model/CommentInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TextMeasure.h"
#include "shell/GeneralRatingView.h"
#include "shell/RatingView.h"

using namespace platform;

namespace quorvi {

namespace {

double textHeight(const std::shared_ptr<CommentInfo>& info) {
    const Size size = TextMeasure::boundingSize(info->content.value_or(""), Font::boldSystemFont(16), 260);
    // The cap of 2000 points keeps a very long review from producing an unbounded height.
    return std::min(size.height, 2000.0);
}

bool showsStars(const std::shared_ptr<CommentInfo>& info, bool showImg) {
    // A comment of type 1 never shows stars, even when showImg is set.
    return showImg && info->commentType != 1;
}

}  // namespace

void CommentView::bindings(LayoutBindings& b) {
    b.outlet("nickNameLabel", &CommentView::nickNameLabel)
        .outlet("addtimeLabel", &CommentView::addtimeLabel)
        .outlet("scoreView", &CommentView::scoreView)
        .outlet("contentLabel", &CommentView::contentLabel)
        .outlet("seperatorImgView", &CommentView::seperatorImgView)
        .outlet("noDataView", &CommentView::noDataView)
        .outlet("infoView", &CommentView::infoView)
        .outlet("moreButton", &CommentView::moreButton);
}

double CommentView::heightForInfo(const std::shared_ptr<CommentInfo>& info, bool showImg) {
    if (!info) return 40;
    // Example: with a text height of 40, the result is 40 + 47 + 20 = 107 with the star row and 87
    // without it.
    return textHeight(info) + 47 + (showsStars(info, showImg) ? 20 : 0);
}

void CommentView::configCell(const std::shared_ptr<CommentInfo>& info, bool showImg) {
    if (!info) {
        noDataView->setHidden(false);
        infoView->setHidden(true);
        scoreView->setHidden(true);
        // Origin and width are kept; only the height changes, to 40.
        setFrame({frame().origin.x, frame().origin.y, frame().size.width, 40});
        return;
    }
    nickNameLabel->setText(info->nickName.value_or(""));
    addtimeLabel->setText(info->addtime.value_or(""));
    contentLabel->setText(info->content.value_or(""));
    // This only ever hides the separator; nothing in configCell shows it again.
    if (!showImg) seperatorImgView->setHidden(true);
    contentLabel->setNumberOfLines(0);
    const double h = textHeight(info);
    // The text goes at y 32 with its measured height. The time label goes at h + 35, and the view
    // grows to h + 60. For h = 40, the time sits at y 75 and the view is 100 high.
    contentLabel->setFrame({20, 32, 260, h});
    addtimeLabel->setFrame({20, h + 35, addtimeLabel->frame().size.width, addtimeLabel->frame().size.height});
    setFrame({0, 0, frame().size.width, h + 60});
    // A new rating view is loaded from its layout and added as a subview on every call.
    rating = LayoutResource::loadFirst<GeneralRatingView>("GeneralRatingView");
    if (rating) {
        rating->ratingView->reduceDis(10);
        rating->scoreNameLabel->setText("");
        rating->setFrame({15, 0, rating->frame().size.width, rating->frame().size.height});
        addSubview(rating);
        if (showsStars(info, showImg)) {
            rating->setUserInteractionEnabled(false);
            // overallassess is converted to float for displayRating.
            rating->ratingView->displayRating(static_cast<float>(info->overallassess));
        } else {
            scoreView->setHidden(true);
            rating->setHidden(true);
        }
    }
}

// Name and time above the text, the verdict group at the right, a line under the review.
PLATFORM_LAYOUT(void, "CommentView", b) {
    auto view = b.top(std::make_shared<CommentView>());
    view->setFrame({0, 0, 300, 80});
    auto info = std::make_shared<View>(Rect{0, 0, 300, 80});
    auto nick = std::make_shared<Label>(Rect{20, 8, 150, 20});
    auto time = std::make_shared<Label>(Rect{20, 35, 150, 16});
    auto score = std::make_shared<View>(Rect{180, 8, 110, 20});
    auto content = std::make_shared<Label>(Rect{20, 32, 260, 20});
    // This font must stay the same as the one textHeight measures with, or the label's real height
    // and the reserved height will differ.
    content->setFont(Font::boldSystemFont(16));
    auto separator = std::make_shared<ImageView>(Rect{0, 79, 300, 1});
    separator->setImage(Image::named("group_detail_line.png"));
    auto noData = std::make_shared<View>(Rect{0, 0, 300, 40});
    // The no-data view stays hidden until configCell receives a null review.
    noData->setHidden(true);
    auto more = std::make_shared<Button>(Rect{0, 0, 300, 40});
    more->setTitle(std::string("查看更多评论"));
    more->setHidden(true);
    for (const auto& part : {nick, time, content}) info->addSubview(part);
    info->addSubview(score);
    noData->addSubview(more);
    view->addSubview(info);
    view->addSubview(separator);
    view->addSubview(noData);
    b.outlet(view, "nickNameLabel", nick);
    b.outlet(view, "addtimeLabel", time);
    b.outlet(view, "scoreView", score);
    b.outlet(view, "contentLabel", content);
    b.outlet(view, "seperatorImgView", separator);
    b.outlet(view, "noDataView", noData);
    b.outlet(view, "infoView", info);
    b.outlet(view, "moreButton", more);
}

}  // namespace quorvi
