/*
 * Lays out one review row and reports its height. The first line holds the name and date, the text
 * below it takes its measured height, then up to three thumbnails and a separator. Two fills feed
 * layOut. configCellWithCOmmentInfo uses commentInfoDetail, a margin of 10 and stars. configCell
 * uses commentInfo, a margin of 20 and no stars. heightFor measures with the same textHeight and
 * heightBelowText as layOut and a margin of 10. A thumbnail tap records its index and the photo
 * addresses, then reports to the weak delegate.
 */
#include "shell/NewCommentCell.h"

#include <algorithm>

#include "model/CommentInfo.h"
#include "model/PhoneMask.h"
#include "model/SimpleCommentInfo.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Utf16.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextMeasure.h"
#include "shell/NewCommentCellDelegate.h"
#include "shell/RatingView.h"

using namespace platform;

namespace quorvi {

namespace {

// The first line sits at 5 and is 20 high; the text starts at 30, below it.
constexpr double kRowWidth = 320;
constexpr double kTextTop = 30;
constexpr double kLineTop = 5;
constexpr double kLineHeight = 20;
constexpr double kGap = 5;
constexpr double kDateWidth = 80;

}  // namespace

void NewCommentCell::bindings(LayoutBindings& b) {
    b.outlet("ratingView", &NewCommentCell::ratingView)
        .outlet("userNameLabel", &NewCommentCell::userNameLabel)
        .outlet("commentTimeLabel", &NewCommentCell::commentTimeLabel)
        .outlet("contentLabel", &NewCommentCell::contentLabel)
        .outlet("imageViewOne", &NewCommentCell::imageViewOne)
        .outlet("imageViewTwo", &NewCommentCell::imageViewTwo)
        .outlet("imageViewThree", &NewCommentCell::imageViewThree)
        .outlet("lineView", &NewCommentCell::lineView)
        .action("imageTapAction:", &NewCommentCell::imageTapAction);
}

void NewCommentCell::awakeFromLayout() {
    // The order matches the tags kFirstPhotoTag + i, so place i shows photo i.
    imageArray = {imageViewOne, imageViewTwo, imageViewThree};
    // A cell without a rating view skips the star setup.
    if (!ratingView) return;
    ratingView->setUserInteractionEnabled(false);
    ratingView->width = 10;
    ratingView->height = 10;
    ratingView->space = 1;
    // The cell becomes its own rating delegate. The lock gives null if no shared_ptr owns the
    // cell.
    auto self = std::dynamic_pointer_cast<RatingViewDelegate>(weak_from_this().lock());
    ratingView->setImagesDeselected("Comment_score_unlitstar.png", "Comment_score_litstar.png", self);
    // No stars show until a fill sets them.
    ratingView->displayRating(0);
}

int NewCommentCell::getAvgScore(const CommentInfo& info) {
    // An overallassess from 1 to 5 is used as it is. Otherwise overallScore maps 1 to 5, 2 to 3
    // and 3 to 1, and anything else gives 0. For example, overallassess 0 with overallScore 2
    // shows 3 stars.
    if (info.overallassess >= 1 && info.overallassess <= 5) return info.overallassess;
    switch (info.overallScore) {
        case 1:
            return 5;
        case 2:
            return 3;
        case 3:
            return 1;
        default:
            return 0;
    }
}

std::string NewCommentCell::getSubStringFrom(const std::string& text) {
    // Counted in UTF-16 units: ten or fewer are kept whole, and longer text is cut to its first
    // ten. If the cut fails, the whole text is kept.
    if (Utf16::length(text) <= 10) return text;
    return Utf16::substring(text, TextRange{0, 10}).value_or(text);
}

std::vector<std::string> NewCommentCell::photoAddresses(const Json& photos) {
    std::vector<std::string> addresses;
    // Anything but an array, null included, gives no addresses. Entries that are not objects, or
    // lack a non-empty string photourl, are skipped, so indexes count only the kept entries.
    if (!photos.is_array()) return addresses;
    for (const Json& entry : photos) {
        if (!entry.is_object()) continue;
        auto url = entry.find("photourl");
        if (url != entry.end() && url->is_string() && !url->get<std::string>().empty())
            addresses.push_back(url->get<std::string>());
    }
    return addresses;
}

double NewCommentCell::textHeight(const std::string& content, double width) {
    // Empty text takes no height, so the photos sit right under the first line.
    return content.empty() ? 0 : TextMeasure::boundingSize(content, Font::systemFont(kFontSize), width).height;
}

double NewCommentCell::heightBelowText(double textBottom, bool hasPhotos) {
    // Without photos this is textBottom + 5: a 40-high text gives 30 + 40 + 5 = 75. With photos,
    // one thumbnail row and a second gap are added.
    return hasPhotos ? textBottom + kGap + kPhotoSize + kGap : textBottom + kGap;
}

float NewCommentCell::heightFor(const CommentInfo& info) {
    // 300 wide: the row's width less a margin of 10 on each side.
    const double text = textHeight(info.content.value_or(""), kRowWidth - 20);
    return static_cast<float>(heightBelowText(kTextTop + text, !photoAddresses(info.commentphotolistArray).empty()));
}

void NewCommentCell::configCellWithCOmmentInfo() {
    if (!commentInfoDetail) return;
    const CommentInfo& info = *commentInfoDetail;
    // When isMyComment is 1 the partner's name is shown; otherwise the reviewer's name as masked
    // by PhoneMask.
    Shown shown{.name = isMyComment == 1 ? info.partnerName.value_or("")
                                         : PhoneMask::reviewerName(info.nickName.value_or("")),
                .addtime = info.addtime.value_or(""),
                .content = info.content.value_or(""),
                .stars = getAvgScore(info)};
    // The photo entries come from the photos member, not from info.
    layOut(shown, photos, 10);
}

void NewCommentCell::configCell() {
    if (!commentInfo) return;
    std::string name = PhoneMask::reviewerName(commentInfo->nickName.value_or(""));
    // In the customer's own comments the name comes from commentInfoDetail, and stays empty
    // without one.
    if (isMyComment == 1) name = commentInfoDetail ? commentInfoDetail->partnerName.value_or("") : "";
    Shown shown{.name = name,
                .addtime = commentInfo->addtime.value_or(""),
                .content = commentInfo->content.value_or(""),
                .stars = 0};
    // A margin of 20 leaves the text 280 wide.
    layOut(shown, commentInfo->photos, 20);
}

void NewCommentCell::layOut(const Shown& shown, const Json& photoEntries, double left) {
    const Font font = Font::systemFont(kFontSize);
    if (ratingView) ratingView->displayRating(static_cast<float>(shown.stars));

    // The name is as wide as it measures, up to kNameMaxWidth, and the date follows 5 further on.
    // A name 50 wide at left 10 puts the date at x 65.
    const double nameWidth = std::min(kNameMaxWidth, TextMeasure::lineWidth(shown.name, font));
    userNameLabel->setText(shown.name);
    userNameLabel->setFont(font);
    userNameLabel->setFrame(Rect{left, kLineTop, nameWidth, kLineHeight});
    commentTimeLabel->setText(getSubStringFrom(shown.addtime));
    commentTimeLabel->setFrame(Rect{left + nameWidth + kGap, kLineTop, kDateWidth, kLineHeight});

    // The margins are equal on both sides: left 20 gives a width of 320 - 40 = 280.
    const double textWidth = kRowWidth - 2 * left;
    const double textBlock = textHeight(shown.content, textWidth);
    contentLabel->setFont(font);
    // No line limit, so the label shows the whole measured block.
    contentLabel->setNumberOfLines(0);
    contentLabel->setText(shown.content);
    contentLabel->setFrame(Rect{left, kTextTop, textWidth, textBlock});

    const double textBottom = kTextTop + textBlock;
    const std::vector<std::string> addresses = photoAddresses(photoEntries);
    // Every place is framed, even a hidden one, so it lines up when a reused row shows it.
    // Addresses beyond the last place are not shown.
    for (size_t i = 0; i < imageArray.size(); ++i) {
        const auto& place = imageArray[i];
        if (!place) continue;
        place->setFrame(Rect{left + kPhotoStep * static_cast<double>(i), textBottom + kGap, kPhotoSize, kPhotoSize});
        if (i < addresses.size()) {
            place->setHidden(false);
            place->setUserInteractionEnabled(true);
            WebImageLoader::shared().setImageWithURL(place, addresses[i], Image::named(kPhotoPlaceholder));
        } else {
            // The pending load is cancelled so that a late download cannot fill a hidden place of
            // a reused row.
            WebImageLoader::shared().cancelCurrentImageLoad(place.get());
            place->setImage(nullptr);
            place->setHidden(true);
        }
    }

    const double height = heightBelowText(textBottom, !addresses.empty());
    // The cell and its content take the computed height, and cell_H keeps it for the caller.
    contentView()->setFrame(Rect{0, 0, kRowWidth, height});
    setFrame(Rect{0, 0, kRowWidth, height});
    // The separator sits on the row's last point.
    if (lineView) lineView->setFrame(Rect{10, height - 1, 300, 1});
    cell_H = static_cast<float>(height);
}

void NewCommentCell::imageTapAction(GestureRecognizer& recognizer) {
    auto place = recognizer.view();
    if (!place) return;
    // The tag gives back the index: a tag of kFirstPhotoTag + 1 means photo 1. The addresses
    // always come from the photos member.
    selectIndex = place->tag() - kFirstPhotoTag;
    photosURL = photoAddresses(photos);
    QLOG("review photo %d tapped", selectIndex);
    // The cell is passed so that the listener can read selectIndex and photosURL.
    if (auto listener = delegate.lock()) listener->newCommentCellDidClickPhotoWith(*this);
}

// A star change is only logged.
void NewCommentCell::valueChanged(RatingView&, int stars) {
    QLOG("review row shows %d stars", stars);
}

// Stars, name and date on the first line, the text below, three thumbnail places and the line.
PLATFORM_LAYOUT(void, "NewCommentCell", b) {
    auto cell = b.top(std::make_shared<NewCommentCell>());
    // The reuse identifier is set here, so rows made from this layout can be dequeued.
    cell->setFrame(Rect{0, 0, 320, 100});
    cell->setReuseIdentifier(NewCommentCell::kIdentifier);
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    auto content = cell->contentView();

    auto name = std::make_shared<Label>(Rect{10, 5, 100, 20});
    auto time = std::make_shared<Label>(Rect{115, 5, 80, 20});
    time->setFont(Font::systemFont(12));
    time->setTextColor(Color::rgb255(128, 128, 128));
    auto stars = std::make_shared<RatingView>(Rect{250, 10, 60, 10});
    auto text = std::make_shared<Label>(Rect{10, 30, 300, 20});
    auto line = std::make_shared<View>(Rect{10, 99, 300, 1});
    line->setBackgroundColor(Color::rgb255(220, 220, 220));
    for (const auto& view : std::initializer_list<std::shared_ptr<View>>{name, time, stars, text, line})
        content->addSubview(view);
    b.outlet(cell, "userNameLabel", name);
    b.outlet(cell, "commentTimeLabel", time);
    b.outlet(cell, "ratingView", stars);
    b.outlet(cell, "contentLabel", text);
    b.outlet(cell, "lineView", line);

    const char* outlets[] = {"imageViewOne", "imageViewTwo", "imageViewThree"};
    for (int i = 0; i < NewCommentCell::kMaxPhotos; ++i) {
        // Placeholder frames at x 10, 75 and 140, 60 square; layOut moves them under the text.
        auto place = std::make_shared<ImageView>(Rect{10.0 + 65 * i, 35, 60, 60});
        // The tag lets imageTapAction tell which photo was tapped.
        place->setTag(NewCommentCell::kFirstPhotoTag + i);
        place->setContentMode(ContentMode::ScaleAspectFill);
        // Hidden until a fill finds an address for it.
        place->setHidden(true);
        auto tap = std::make_shared<TapGestureRecognizer>();
        place->addGestureRecognizer(tap);
        content->addSubview(place);
        b.outlet(cell, outlets[i], place);
        b.action(cell, tap, "imageTapAction:");
    }
}

}  // namespace quorvi
