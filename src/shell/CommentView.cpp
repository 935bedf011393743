/*
 * Sizes, fills and lays out one review view. heightForInfo and configCell share commentTextHeight
 * and showsStars, so the measured text and the star decision are the same in both. configCell
 * either switches to the no-review state, or fills the labels, wraps the text, moves the date
 * under it and loads a GeneralRatingView for the stars. The PLATFORM_LAYOUT block builds the view
 * tree in code and binds every outlet that bindings declares.
 */
#include "shell/CommentView.h"

#include "model/CommentInfo.h"
#include "model/PhoneMask.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "service/NSDateEx.h"
#include "service/PriceFormatter.h"
#include "shell/GeneralRatingView.h"
#include "shell/RatingView.h"
#include "shell/TextBox.h"

using namespace platform;

namespace quorvi {

namespace {

// The text width is shared by measuring and layout; a measured height is capped at 2000 points.
constexpr double kCommentTextWidth = 260;
constexpr double kCommentTextMaxHeight = 2000;

// The text is measured in the bold 16-point system font, while the layout gives the label the
// regular 14-point system font.
double commentTextHeight(const std::shared_ptr<CommentInfo>& info) {
    return TextBox::height(info->content.value_or(""), Font::boldSystemFont(16), kCommentTextWidth, kCommentTextMaxHeight);
}

// A commentType of 1 never shows stars, even when the owner asks for them.
bool showsStars(const std::shared_ptr<CommentInfo>& info, bool showImg) {
    return showImg && info->commentType != 1;
}

}  // namespace

void CommentView::bindings(LayoutBindings& b) {
    b.outlet("markeView", &CommentView::markeView)
        .outlet("nickNameLabel", &CommentView::nickNameLabel)
        .outlet("addtimeLabel", &CommentView::addtimeLabel)
        .outlet("scoreView", &CommentView::scoreView)
        .outlet("praiserateLabel", &CommentView::praiserateLabel)
        .outlet("averagepriceLabel", &CommentView::averagepriceLabel)
        .outlet("contentLabel", &CommentView::contentLabel)
        .outlet("seperatorImgView", &CommentView::seperatorImgView)
        .outlet("noDataView", &CommentView::noDataView)
        .outlet("infoView", &CommentView::infoView)
        .outlet("moreButton", &CommentView::moreButton)
        .outlet("commentOverView", &CommentView::commentOverView);
}

double CommentView::heightForInfo(const std::shared_ptr<CommentInfo>& info, bool showImg) {
    if (!info) return kNoCommentHeight;
    // For example, text measuring 40 points with stars reserves 40 + 47 + 20 = 107 points; without
    // stars it reserves 87.
    return commentTextHeight(info) + 47 + (showsStars(info, showImg) ? 20 : 0);
}

const char* CommentView::verdictText(int overallScore) {
    if (overallScore == 3) return "差";
    if (overallScore == 2) return "中";
    return "好";
}

void CommentView::configCell(const std::shared_ptr<CommentInfo>& info, bool showImg) {
    // The no-review state hides the review and the score, and shrinks the view to 40 points while
    // keeping its origin and width.
    if (!info) {
        noDataView->setHidden(false);
        infoView->setHidden(true);
        scoreView->setHidden(true);
        Rect own = frame();
        own.size.height = kNoCommentHeight;
        setFrame(own);
        return;
    }
    nickNameLabel->setText(PhoneMask::reviewerName(info->nickName.value_or("")));
    addtimeLabel->setText(NSDateEx::dateStringWithDateString(info->addtime.value_or("")));
    praiserateLabel->setText(verdictText(info->overallScore));
    averagepriceLabel->setText("￥ " + PriceFormatter::priceFormatter(info->averageprice) + " 元");
    contentLabel->setText(info->content.value_or(""));
    // configCell only hides the separator; showing it again is left to the owner.
    if (!showImg) seperatorImgView->setHidden(true);

    contentLabel->setNumberOfLines(0);
    contentLabel->setLineBreakMode(LineBreakMode::WordWrap);
    const double height = commentTextHeight(info);
    // The text sits at y 32 at its measured height, the date 3 points below the text, and the view
    // ends 25 points below the text. For 40 points of text, the date is at 75 and the view is 100
    // high.
    contentLabel->setFrame(Rect{20, 32, kCommentTextWidth, height});
    Rect time = addtimeLabel->frame();
    addtimeLabel->setFrame(Rect{20, height + 35, time.width(), time.height()});
    setFrame(Rect{0, 0, frame().width(), height + 60});

    // Each call loads a new rating view and adds it as a subview; the rating field keeps only the
    // latest one.
    rating = LayoutResource::loadFirst<GeneralRatingView>("GeneralRatingView");
    if (rating) {
        // The stars are drawn 10 closer together with no score name, and the rating view is placed
        // 15 points in from the left at the top.
        if (rating->ratingView) rating->ratingView->reduceDis(10);
        if (rating->scoreNameLabel) rating->scoreNameLabel->setText("");
        const Rect stars = rating->frame();
        rating->setFrame(Rect{15, 0, stars.width(), stars.height()});
        addSubview(rating);
    }
    if (showsStars(info, showImg)) {
        // The stars are display-only: input is turned off and overallassess is shown as a float.
        if (rating && rating->ratingView) {
            rating->ratingView->setUserInteractionEnabled(false);
            rating->ratingView->displayRating(static_cast<float>(info->overallassess));
        }
    } else {
        // Without stars, both the score view (verdict and spend) and the loaded rating are hidden.
        scoreView->setHidden(true);
        if (rating) rating->setHidden(true);
    }
}

// Review fields over a hidden no-review line; verdict and spend at the right, separator below.
PLATFORM_LAYOUT(void, "CommentView", b) {
    // The view starts at 300 by 100; configCell resizes it.
    auto view = b.top(std::make_shared<CommentView>(Rect{0, 0, 300, 100}));
    const Color grey = Color::rgb255(128, 128, 128);
    auto label = [](Rect frame, double size, Color color) {
        auto made = std::make_shared<Label>(frame);
        made->setFont(Font::systemFont(size));
        made->setTextColor(color);
        return made;
    };
    // A 4-by-14 accent bar at the left edge, in the same colour as the verdict label.
    auto marke = std::make_shared<View>(Rect{8, 10, 4, 14});
    marke->setBackgroundColor(Color::rgb255(253, 98, 42));
    auto info = std::make_shared<View>(Rect{0, 0, 300, 100});
    auto nick = label(Rect{20, 6, 120, 20}, 14, Color::black());
    auto time = label(Rect{20, 35, 150, 16}, 11, grey);
    auto score = std::make_shared<View>(Rect{150, 6, 140, 20});
    auto verdict = label(Rect{0, 0, 20, 20}, 13, Color::rgb255(253, 98, 42));
    auto price = label(Rect{24, 0, 116, 20}, 12, grey);
    price->setTextAlignment(TextAlignment::Right);
    score->addSubview(verdict);
    score->addSubview(price);
    // The text label wraps onto any number of lines, at the same 260-point width that
    // kCommentTextWidth measures with.
    auto text = label(Rect{20, 32, 260, 20}, 14, Color::rgb255(64, 64, 64));
    text->setNumberOfLines(0);
    auto separator = std::make_shared<ImageView>(Rect{10, 99, 280, 1});
    separator->setImage(Image::named("group_detail_line.png"));
    // over is added first, so it lies beneath every other subview.
    auto over = std::make_shared<ImageView>(Rect{0, 0, 300, 100});
    info->addSubview(nick);
    info->addSubview(time);
    info->addSubview(score);
    info->addSubview(text);
    info->addSubview(separator);

    // The no-review row starts hidden; configCell reveals it only when there is no review.
    auto noData = std::make_shared<View>(Rect{0, 0, 300, 40});
    auto noDataText = label(Rect{20, 10, 200, 20}, 13, grey);
    noDataText->setText("查看更多点评");
    noData->addSubview(noDataText);
    noData->setHidden(true);
    auto more = std::make_shared<Button>(Rect{0, 0, 300, 40});
    // Laid over a review or the more row, it opens the list of reviews.
    more->setAccessibilityLabel("查看更多点评");
    more->setHidden(true);

    view->addSubview(over);
    view->addSubview(marke);
    view->addSubview(info);
    view->addSubview(noData);
    // Added last, the button lies above all other subviews once an owner unhides it.
    view->addSubview(more);
    // Each outlet name here must match one in bindings for its field to be set.
    b.outlet(view, "markeView", marke);
    b.outlet(view, "nickNameLabel", nick);
    b.outlet(view, "addtimeLabel", time);
    b.outlet(view, "scoreView", score);
    b.outlet(view, "praiserateLabel", verdict);
    b.outlet(view, "averagepriceLabel", price);
    b.outlet(view, "contentLabel", text);
    b.outlet(view, "seperatorImgView", separator);
    b.outlet(view, "noDataView", noData);
    b.outlet(view, "infoView", info);
    b.outlet(view, "moreButton", more);
    b.outlet(view, "commentOverView", over);
}

}  // namespace quorvi
