/*
 * Fills one review row of a salon list and gives its height. heightFor and configCell use the same
 * text measure and the same no-stars rule, so the height the table asks for matches the frame the
 * cell sets. configCell removes the previous star row before it may add a new one, so a reused
 * cell holds at most one. The layout at the end builds the subviews and binds the outlets that
 * configCell fills.
 */
#include "salon/CommentCell.h"

#include "model/CommentInfo.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "service/NSDateEx.h"
#include "service/PriceFormatter.h"
#include "shell/CellLayout.h"
#include "shell/CommentView.h"
#include "shell/GeneralRatingView.h"
#include "shell/RatingView.h"
#include "shell/TextBox.h"

using namespace platform;

namespace quorvi {

namespace {

// Caps the measured text height, so a very long review yields at most a 2000-point text area.
constexpr double kCommentCellMaxTextHeight = 2000;

// A review without its stars' row: the verdict is the one the writer gave in words.
bool commentCellWithoutStars(const CommentInfo& info, bool showImg) {
    // For example, type-1 reviews never get the stars' row, and no review does when showImg is
    // false.
    return !showImg || info.commentType == 1;
}

double commentCellTextHeight(const CommentInfo& info) {
    return TextBox::height(info.content.value_or(""), Font::boldSystemFont(16), CommentCell::kTextWidth,
                           kCommentCellMaxTextHeight);
}

}  // namespace

CommentCell::CommentCell() : TableViewCell(TableViewCellStyle::Default, kIdentifier) {}

void CommentCell::bindings(LayoutBindings& b) {
    using C = CommentCell;
    b.outlet("markeView", &C::markeView)
        .outlet("nickNameLabel", &C::nickNameLabel)
        .outlet("addtimeLabel", &C::addtimeLabel)
        .outlet("scoreView", &C::scoreView)
        .outlet("praiserateLabel", &C::praiserateLabel)
        .outlet("averagepriceLabel", &C::averagepriceLabel)
        .outlet("contentLabel", &C::contentLabel)
        .outlet("seperatorImgView", &C::seperatorImgView)
        .outlet("detailshowImgView", &C::detailshowImgView);
}

int CommentCell::starsFor(int overallScore) {
    // An overall score of 3, 2 or 1 becomes 1, 3 or 5 stars; any other value becomes 0.
    if (overallScore == 3) return 1;
    if (overallScore == 2) return 3;
    if (overallScore == 1) return 5;
    return 0;
}

double CommentCell::heightFor(const CommentInfo& info, bool showImg) {
    // With text 40 points tall: 40 + 45 + 20 = 105 when the stars' row is shown, and 85 without
    // it.
    return commentCellTextHeight(info) + 45 + (commentCellWithoutStars(info, showImg) ? 0 : 20);
}

void CommentCell::configCell(const std::shared_ptr<CommentInfo>& info, bool showImg) {
    if (!info) return;
    auto selected = std::make_shared<View>();
    selected->setBackgroundColor(Color::rgb255(235, 226, 212));
    setSelectedBackgroundView(selected);

    // Drops the star row a reused cell may still carry from its last review.
    if (rating) rating->removeFromSuperview();
    rating = nullptr;
    // A score of 0 adds no star row even when showImg is set, while heightFor still reserves 20
    // points for stars.
    if (info->overallScore != 0 && showImg) {
        rating = LayoutResource::loadFirst<GeneralRatingView>("GeneralRatingView");
        if (rating) {
            if (rating->scoreNameLabel) rating->scoreNameLabel->setText("");
            const Rect own = rating->frame();
            rating->setFrame(Rect{-170, 24, own.width(), own.height()});
            addSubview(rating);
            // The row does not take touches, so a tap anywhere on it reaches the cell.
            rating->setUserInteractionEnabled(false);
            if (rating->ratingView) {
                rating->ratingView->displayRating(static_cast<float>(starsFor(info->overallScore)));
                rating->ratingView->reduceDis(10);
            }
        }
    }

    nickNameLabel->setText(info->nickName.value_or(""));
    addtimeLabel->setText(NSDateEx::dateStringWithDateString(info->addtime.value_or("")));
    praiserateLabel->setText(CommentView::verdictText(info->overallScore));
    averagepriceLabel->setText("￥ " + PriceFormatter::priceFormatter(info->averageprice) + " 元");
    contentLabel->setText(info->content.value_or(""));
    contentLabel->setNumberOfLines(0);
    contentLabel->setLineBreakMode(LineBreakMode::WordWrap);
    detailshowImgView->setHidden(true);

    const bool withoutStars = commentCellWithoutStars(*info, showImg);
    // The 20-point difference between 35 and 55 is the same 20 that heightFor adds when the stars'
    // row is shown.
    const double top = withoutStars ? 35 : 55;
    scoreView->setHidden(withoutStars);
    contentLabel->setFrame(Rect{20, top, kTextWidth, commentCellTextHeight(*info)});
    const double height = heightFor(*info, showImg);
    setFrame(Rect{0, 0, 320, height});

    // The arrow is centred at half the row's height but stays hidden, since it was hidden above.
    detailshowImgView->setFrame(Rect{280, height / 2, 20, 20});
    if (showImg) {
        // With images the separator is a 1-point line at the bottom. Without them it is a 16-point
        // divider image starting 12 points above the bottom.
        seperatorImgView->setFrame(Rect{0, height - 1, 320, 1});
    } else {
        seperatorImgView->setFrame(Rect{1, height - 12, 319, 16});
        seperatorImgView->setImage(Image::named("partner_detail_dividingline.png"));
    }
}

// Mark and nickname with the date under them; verdict and spend at the right; the text below.
PLATFORM_LAYOUT(void, "CommentCell", b) {
    auto cell = b.top(std::make_shared<CommentCell>());
    // The 100-point height and the content label's 20-point height are only starting values;
    // configCell replaces both.
    cell->setFrame(Rect{0, 0, 320, 100});
    CellLayout layout(b, cell);
    const Color grey = Color::rgb255(128, 128, 128);
    auto marke = layout.add(std::make_shared<View>(Rect{8, 10, 4, 14}), "markeView");
    marke->setBackgroundColor(Color::rgb255(253, 98, 42));
    layout.add(CellLayout::label(Rect{20, 6, 150, 20}, 14, Color::black()), "nickNameLabel");
    layout.add(CellLayout::label(Rect{20, 26, 150, 16}, 11, grey), "addtimeLabel");
    auto score = layout.add(std::make_shared<View>(Rect{170, 6, 140, 20}), "scoreView");
    auto verdict = CellLayout::label(Rect{0, 0, 20, 20}, 13, Color::rgb255(253, 98, 42));
    auto price = CellLayout::label(Rect{24, 0, 116, 20}, 12, grey);
    price->setTextAlignment(TextAlignment::Right);
    score->addSubview(verdict);
    score->addSubview(price);
    // The verdict and price labels sit inside scoreView rather than being added through
    // layout.add, so they are bound to the cell directly. Hiding scoreView hides both.
    b.outlet(cell, "praiserateLabel", verdict);
    b.outlet(cell, "averagepriceLabel", price);
    layout.add(CellLayout::label(Rect{20, 55, CommentCell::kTextWidth, 20}, 14, Color::rgb255(64, 64, 64)),
               "contentLabel");
    auto line = layout.add(std::make_shared<ImageView>(Rect{0, 99, 320, 1}), "seperatorImgView");
    line->setImage(Image::named("group_detail_line.png"));
    auto more = layout.add(std::make_shared<ImageView>(Rect{280, 40, 20, 20}), "detailshowImgView");
    more->setImage(Image::named("partner_detail_arrow.png"));
}

}  // namespace quorvi
