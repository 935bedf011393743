/*
 * Drives a collapsible comment box cell and reports its taps to a delegate held weakly. The layout
 * block builds the heading, arrow, text view, two notes and send button, and wires the three
 * buttons to actions by the names bindings registers. configCell must first run after the layout
 * has placed the notes, since that call records their places; each call then shows or hides the
 * text view and send button and shifts the notes to match isExpand. The cell never flips isExpand
 * itself: the arrow only asks the delegate to open the box, and the send button asks the delegate
 * whether to clear the text.
 */
#include "cinema/ZSTCommentPublishTableViewCell.h"

#include "cinema/ZSTCommentPublishTableViewCellDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TextView.h"
#include "shell/CellLayout.h"

using namespace platform;

namespace quorvi {

namespace {

// Moves a note vertically only, keeping its x, width and height.
void commentBoxPlaceAt(Label& label, double y) {
    Rect frame = label.frame();
    frame.origin.y = y;
    label.setFrame(frame);
}

}  // namespace

void ZSTCommentPublishTableViewCell::bindings(LayoutBindings& b) {
    using C = ZSTCommentPublishTableViewCell;
    b.outlet("moreButton", &C::moreButton)
        .outlet("commentTextView", &C::commentTextView)
        .outlet("persentLabel", &C::persentLabel)
        .outlet("noticeLabel", &C::noticeLabel)
        .outlet("publishButton", &C::publishButton)
        .action("expandPublishTextView:", &C::expandPublishTextView)
        .action("publishTargetAction:", &C::publishTargetAction)
        .action("hiddenKeyborad:", &C::hiddenKeyborad);
}

void ZSTCommentPublishTableViewCell::configCell() {
    // Records the layout's places once, before any shift, so each later call offsets from the
    // originals instead of adding one lift onto another.
    if (!layoutKept_) {
        layoutKept_ = true;
        layoutNoticeY_ = noticeLabel->frame().origin.y;
        layoutPersentY_ = persentLabel->frame().origin.y;
    }
    moreButton->setImage(Image::named(isExpand ? "film_up.png" : "film_down.png"), ControlState::Normal);
    commentTextView->setHidden(!isExpand);
    publishButton->setHidden(!isExpand);
    // Closed, the notes move up into the place of the hidden text view.
    const double lift = isExpand ? 0 : kOpenExtra;
    // Worked case: closed, the notice goes from 100 to 40, the text view's top, and the second
    // note from 118 to 58.
    commentBoxPlaceAt(*noticeLabel, layoutNoticeY_ - lift);
    commentBoxPlaceAt(*persentLabel, layoutPersentY_ - lift);
}

void ZSTCommentPublishTableViewCell::expandPublishTextView(Button&) {
    // Passes the 60-point extra height to the screen; with the screen gone, the tap does nothing.
    if (auto screen = delegate.lock()) screen->expandCommentPublishView(static_cast<float>(kOpenExtra));
}

void ZSTCommentPublishTableViewCell::publishTargetAction(Button&) {
    // The keyboard goes away first, even when no screen is left to take the text.
    commentTextView->resignFirstResponder();
    auto screen = delegate.lock();
    if (!screen) return;
    // The text is cleared only when the screen answers true; a refused text stays in the box for
    // editing.
    if (screen->publishComment(commentTextView->text())) commentTextView->setText("");
}

void ZSTCommentPublishTableViewCell::hiddenKeyborad(Button&) {
    commentTextView->resignFirstResponder();
}

// The heading (a tap on it puts the keyboard away) with the arrow; the text view, the two notes
// and the send button below.
PLATFORM_LAYOUT(void, "ZSTCommentPublishTableViewCell", b) {
    auto cell = b.top(std::make_shared<ZSTCommentPublishTableViewCell>());
    cell->setFrame(Rect{0, 0, 320, 140});
    cell->setReuseIdentifier(ZSTCommentPublishTableViewCell::kIdentifier);
    CellLayout layout(b, cell);
    const Color grey = Color::rgb255(128, 128, 128);
    // The heading goes straight into the content view with no outlet; it is reached only through
    // its action below.
    auto heading = std::make_shared<Button>(Rect{10, 5, 260, 30});
    heading->setTitle("我要评论", ControlState::Normal);
    heading->setTitleColor(Color::darkGray(), ControlState::Normal);
    cell->contentView()->addSubview(heading);
    auto more = layout.add(std::make_shared<Button>(Rect{280, 5, 30, 30}), "moreButton");
    auto text = layout.add(std::make_shared<TextView>(Rect{10, 40, 300, 55}), "commentTextView");
    text->setFont(Font::systemFont(13));
    auto notice = CellLayout::label(Rect{10, 100, 200, 18}, 11, grey);
    notice->setText("请文明发言，至少5个字");
    layout.add(notice, "noticeLabel");
    auto persent = CellLayout::label(Rect{10, 118, 200, 18}, 11, grey);
    persent->setText("评论审核后显示");
    layout.add(persent, "persentLabel");
    auto send = layout.add(std::make_shared<Button>(Rect{250, 102, 60, 30}), "publishButton");
    send->setTitle("发表", ControlState::Normal);
    send->setBackgroundColor(Color::orange());
    // These selector strings must match the ones in bindings, or the taps reach no method.
    b.action(cell, heading, "hiddenKeyborad:");
    b.action(cell, more, "expandPublishTextView:");
    b.action(cell, send, "publishTargetAction:");
}

}  // namespace quorvi
