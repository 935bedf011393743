/*
 * Fills a review row and builds its view tree. The layout block creates the cell with four
 * subviews and registers them as outlets under names that bindings maps to the cell's fields, so
 * the two lists must agree. setCommentInfo then writes a review into those labels.
 */
#include "merchants/DetailCommentCell.h"

#include "model/PhoneMask.h"
#include "model/SimpleCommentInfo.h"
#include "platform/foundation/Utf16.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"

using namespace platform;

namespace quorvi {

void DetailCommentCell::bindings(LayoutBindings& b) {
    b.outlet("nameLabel", &DetailCommentCell::nameLabel)
        .outlet("timeLabel", &DetailCommentCell::timeLabel)
        .outlet("contentLabel", &DetailCommentCell::contentLabel)
        .outlet("contentImageView", &DetailCommentCell::contentImageView);
}

void DetailCommentCell::setCommentInfo(std::shared_ptr<SimpleCommentInfo> info) {
    commentInfo_ = std::move(info);
    // With no review the labels keep whatever a reused row last showed.
    if (!commentInfo_) return;
    nameLabel->setText(PhoneMask::reviewerName(commentInfo_->nickName.value_or("")));
    std::string time = commentInfo_->addtime.value_or("");
    // The date part of the time stamp.
    if (Utf16::length(time) > 10) time = Utf16::substring(time, TextRange{0, 10}).value_or(time);
    timeLabel->setText(time);
    contentLabel->setText(commentInfo_->content.value_or(""));
}

// Name and date on the first line, the text under them.
PLATFORM_LAYOUT(void, "DetailCommentCell", b) {
    auto cell = b.top(std::make_shared<DetailCommentCell>());
    cell->setFrame(Rect{0, 0, 320, 80});
    cell->setReuseIdentifier(DetailCommentCell::kIdentifier);
    auto content = cell->contentView();
    auto name = std::make_shared<Label>(Rect{10, 8, 180, 18});
    name->setFont(Font::systemFont(14));
    auto time = std::make_shared<Label>(Rect{220, 8, 90, 18});
    time->setFont(Font::systemFont(12));
    time->setTextColor(Color::rgb255(128, 128, 128));
    auto text = std::make_shared<Label>(Rect{10, 30, 300, 40});
    text->setFont(Font::systemFont(13));
    // At most two lines of review text.
    text->setNumberOfLines(2);
    // A 1-point image at y 79 draws a divider along the bottom edge of the 80-point row.
    auto picture = std::make_shared<ImageView>(Rect{0, 79, 320, 1});
    picture->setImage(Image::named("group_detail_line.png"));
    for (const auto& view : std::initializer_list<std::shared_ptr<View>>{name, time, text, picture})
        content->addSubview(view);
    b.outlet(cell, "nameLabel", name);
    b.outlet(cell, "timeLabel", time);
    b.outlet(cell, "contentLabel", text);
    b.outlet(cell, "contentImageView", picture);
}

}  // namespace quorvi
