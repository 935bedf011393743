/*
 * Shows kRows sample bubbles above an input bar. viewDidLoad makes the controller the table's
 * source and delegate and the text view's delegate. viewWillAppear subscribes to keyboard show and
 * hide notes, and viewWillDisappear unsubscribes. Each note slides the bar onto the keyboard or
 * back to the bottom with the keyboard's timing, and in the same animation refits the table to the
 * bar and scrolls it to the end. Typing resizes the bar within fixed bounds and keeps the table's
 * bottom on the bar's top.
 */
#include "more/LetterDetailViewController.h"

#include <algorithm>

#include "model/Message.h"
#include "more/LetterDetailCell.h"
#include "more/MoreLayout.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextView.h"

using namespace platform;

namespace quorvi {

void LetterDetailViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    using C = LetterDetailViewController;
    b.outlet("sourceTableView", &C::sourceTableView)
        .outlet("inputView", &C::inputView)
        .outlet("inputAllBg", &C::inputAllBg)
        .outlet("inputBg", &C::inputBg)
        .outlet("inputTextView", &C::inputTextView)
        .outlet("sendButton", &C::sendButton);
}

void LetterDetailViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // Runs after the base's viewDidLoad, so the outlets are already bound.
    initSubviews();
    sourceTableView->setDataSource(sharedAs<LetterDetailViewController>());
    sourceTableView->setDelegate(sharedAs<LetterDetailViewController>());
    inputTextView->setDelegate(sharedAs<LetterDetailViewController>());
    // The same rule textViewDidChange applies: sending needs some text.
    sendButton->setEnabled(!inputTextView->text().empty());
}

void LetterDetailViewController::initSubviews() {
    inputBg->setImage(Image::named("search_input_bg.png")->stretchableImage(100, 15));
}

void LetterDetailViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    auto& center = NotificationCenter::defaultCenter();
    // The closures hold only a weak pointer, so the notification center does not keep the
    // controller alive; a note arriving after it is gone is ignored.
    std::weak_ptr<LetterDetailViewController> weak = sharedAs<LetterDetailViewController>();
    center.addObserver(sharedAs<LetterDetailViewController>(), Keyboard::WillShowNotification,
                       [weak](const Notification& note) {
                           if (auto self = weak.lock()) self->keyboardWillShow(note);
                       });
    center.addObserver(sharedAs<LetterDetailViewController>(), Keyboard::WillHideNotification,
                       [weak](const Notification& note) {
                           if (auto self = weak.lock()) self->keyboardWillHide(note);
                       });
}

void LetterDetailViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    // Pairs with the two registrations in viewWillAppear, so each appearance registers once.
    NotificationCenter::defaultCenter().removeObserver(this);
}

int LetterDetailViewController::numberOfRowsInSection(TableView&, int) {
    return kRows;
}

std::optional<double> LetterDetailViewController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    // Every row has the same height, because the cell replaces any message's text with the sample.
    Message empty;
    return LetterDetailCell::calculeteHeightForMessage(empty);
}

std::shared_ptr<TableViewCell> LetterDetailViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                                const IndexPath&) {
    auto cell = std::dynamic_pointer_cast<LetterDetailCell>(
        tableView.dequeueReusableCellWithIdentifier(LetterDetailCell::kIdentifier));
    // With nothing to reuse, a fresh cell is built from the LetterDetailCell layout.
    if (!cell) cell = LayoutResource::loadLast<LetterDetailCell>("LetterDetailCell", sharedAs<LetterDetailViewController>());
    Message empty;
    // Each fill flips the side shared by all cells, so a row's side follows fill order rather than
    // its index.
    cell->setLetters(empty);
    return cell;
}

void LetterDetailViewController::keyboardWillShow(const Notification& notification) {
    // Screen 568, keyboard 216 and bar 47 give 568 − 20 − 216 − 47 = 285 for the bar's top.
    const double keyboard = Keyboard::frameEnd(notification.userInfo).height();
    const double window = Device::current().screenSize().height;
    moveBar(window - kStatusBarHeight - keyboard - inputView->frame().height(), notification);
}

void LetterDetailViewController::keyboardWillHide(const Notification& notification) {
    const double window = Device::current().screenSize().height;
    // On a 568 screen: 568 − 20 − 47 = 501, the bar's place in the layout.
    moveBar(window - kStatusBarHeight - inputView->frame().height(), notification);
}

void LetterDetailViewController::moveBar(double barY, const Notification& notification) {
    // Falls back to Keyboard::animationDuration when the note carries no duration.
    const double duration = notification.userInfo.value(Keyboard::AnimationDurationKey, Keyboard::animationDuration);
    // The keyboard's own curve, so the bar moves with it.
    const int curve = notification.userInfo.value(Keyboard::AnimationCurveKey, Keyboard::animationCurve);
    // The block holds the controller strongly until the animation has run.
    auto self = sharedAs<LetterDetailViewController>();
    // The curve is shifted 16 bits up to travel in the animation options argument.
    View::animate(duration, 0, static_cast<unsigned>(curve) << 16, [self, barY] {
        Rect bar = self->inputView->frame();
        bar.origin = Point{0, barY};
        self->inputView->setFrame(bar);
        // Twice, on the frames just set, as the table's size settles.
        for (int pass = 0; pass < 2; ++pass) {
            self->tableFollowsBar();
            self->scrollTableViewToBottom(false);
        }
    });
}

// A short conversation fills the space above the bar; a long one ends where the bar begins.
void LetterDetailViewController::tableFollowsBar() {
    Rect table = sourceTableView->frame();
    const double content = sourceTableView->contentSize().height;
    const double barY = inputView->frame().origin.y;
    // With a table of 457 and content of 300, the bar at 501 gives a height of max(300, 457) =
    // 457. In the other branch the height is kept and only y moves: 457 over a bar at 285 puts y
    // at −172.
    if (table.height() > content) {
        table = Rect{table.origin.x, kTableTop, table.width(), std::max(content, barY - kTableTop)};
    } else {
        table = Rect{0, barY - table.height(), table.width(), table.height()};
    }
    sourceTableView->setFrame(table);
}

void LetterDetailViewController::scrollTableViewToBottom(bool animated) {
    const double content = sourceTableView->contentSize().height;
    const double frame = sourceTableView->frame().height();
    // Nothing moves when the content fits or is already scrolled to its end. Content 1600 in a 457
    // frame scrolls to 1143.
    if (content <= frame || sourceTableView->contentOffset().y + frame >= content) return;
    sourceTableView->setContentOffset(Point{0, content - frame}, animated);
}

void LetterDetailViewController::textViewDidChange(TextView& textView) {
    sendButton->setEnabled(!textView.text().empty());
    // The height the text needs at the box's current width, before it is held within 33 to 80.
    double t = textView.sizeThatFits(Size{textView.frame().width(), 0}).height;
    // Past 80 points the box stops growing and its text scrolls inside it.
    inputTextView->setScrollEnabled(t > 80);
    // At the floor of 33 the bar is 47 tall, the send button sits at y 9 and the background is 35
    // tall, the sizes in the layout.
    if (t <= 33.1) t = 33;
    if (t > 80) t = 80;
    Rect bar = inputView->frame();
    // The bar's bottom stays put, so a taller box grows the bar upward.
    const double bottom = bar.origin.y + bar.height();
    inputView->setFrame(Rect{0, bottom - (t + 14), view()->frame().width(), t + 14});
    inputAllBg->setFrame(Rect{0, 0, view()->frame().width(), t + 14});
    Rect text = inputTextView->frame();
    inputTextView->setFrame(Rect{text.origin.x, text.origin.y, text.width(), t});
    Rect background = inputBg->frame();
    inputBg->setFrame(Rect{background.origin.x, background.origin.y, background.width(), t + 2});
    Rect send = sendButton->frame();
    sendButton->setFrame(Rect{send.origin.x, t - 24, send.width(), send.height()});
    Rect table = sourceTableView->frame();
    // Only the table's y changes: its bottom follows the bar's new top.
    sourceTableView->setFrame(Rect{table.origin.x, inputView->frame().origin.y - table.height(), table.width(), table.height()});
}

void LetterDetailViewController::scrollViewWillBeginDragging(ScrollView&) {
    // Dragging the conversation hides the keyboard.
    inputTextView->resignFirstResponder();
}

// The bar, the conversation, and the input bar at the bottom.
PLATFORM_LAYOUT(LetterDetailViewController, "LetterDetailViewController", b) {
    // An empty bar outlet leaves the bar unbound.
    auto parts = MoreLayout::withBar(b, "对话", "backAction:", "");
    // The table spans 44 to 501, where the input bar starts.
    auto table = std::make_shared<TableView>(Rect{0, 44, 320, 457});
    table->setSeparatorStyle(TableViewCellSeparatorStyle::None);
    // 501 + 47 = 548, which is 568 − 20, the height keyboardWillHide restores.
    auto bar = std::make_shared<View>(Rect{0, 501, 320, 47});
    auto barBackground = std::make_shared<ImageView>(Rect{0, 0, 320, 47});
    barBackground->setBackgroundColor(Color::rgb255(240, 240, 240));
    auto textBackground = std::make_shared<ImageView>(Rect{5, 7, 250, 35});
    auto text = std::make_shared<TextView>(Rect{5, 7, 250, 33});
    text->setFont(Font::systemFont(14));
    auto send = std::make_shared<Button>(Rect{262, 9, 52, 30});
    send->setTitle(std::string("发送"));
    for (const std::shared_ptr<View>& part :
         std::initializer_list<std::shared_ptr<View>>{barBackground, textBackground, text, send})
        bar->addSubview(part);
    // Index 0 puts the table beneath the title bar.
    parts.root->insertSubview(table, 0);
    parts.root->addSubview(bar);
    b.outlet("sourceTableView", table);
    b.outlet("inputView", bar);
    b.outlet("inputAllBg", barBackground);
    b.outlet("inputBg", textBackground);
    b.outlet("inputTextView", text);
    b.outlet("sendButton", send);
}

}  // namespace quorvi
