/*
 * Builds the bar's shown parts from its item stack. rebuild removes the old parts and adds the top
 * item's title label or title view, a left view (the item's left button, or a back button titled
 * from the item below) and a right view, then lays them out at once. Each item carries a change
 * handler that reruns rebuild; setItems and the destructor swap those handlers. layoutSubviews
 * puts the buttons at the bar's ends and centres the title between them.
 */
#include "platform/ui/NavigationBar.h"

#include <algorithm>

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationItem.h"

namespace platform {

namespace {

constexpr double kSideMargin = 5;
constexpr double kButtonHeight = 30;
constexpr double kMinButtonWidth = 44;
const char* const kBackTitle = "返回";

std::shared_ptr<Button> makeButton(const std::string& title) {
    auto button = std::make_shared<Button>(ButtonType::System);
    button->setTitle(title);
    return button;
}

// The view a bar button item shows: its own view, else a button that sends its action.
std::shared_ptr<View> viewFor(const std::shared_ptr<BarButtonItem>& item) {
    if (item->customView()) return item->customView();
    auto button = makeButton(item->title());
    if (item->image()) button->setImage(item->image());
    button->setEnabled(item->isEnabled());
    button->setTag(item->tag());
    button->addAction(
        [weak = std::weak_ptr<BarButtonItem>(item)](Control&) {
            if (auto i = weak.lock()) i->sendAction();
        },
        ControlEvents::TouchUpInside);
    return button;
}

// Buttons are measured at the button height and never narrower than 44 points, so a button whose
// text needs 30 points still takes 44; any other view keeps its own frame width.
double sideWidth(const std::shared_ptr<View>& view) {
    if (!view) return 0;
    if (std::dynamic_pointer_cast<Button>(view))
        return std::max(kMinButtonWidth, view->sizeThatFits({0, kButtonHeight}).width);
    return view->frame().width();
}

}  // namespace

NavigationBar::NavigationBar() : NavigationBar(Rect{0, 0, 320, kHeight}) {}

NavigationBar::NavigationBar(const Rect& frame) : View(frame) {
    titleLabel_ = std::make_shared<Label>();
    titleLabel_->setFont(Font::boldSystemFont(17));
    titleLabel_->setTextAlignment(TextAlignment::Center);
}

NavigationBar::~NavigationBar() {
    watchItems(false);
}

void NavigationBar::setItems(std::vector<std::shared_ptr<NavigationItem>> items, bool) {
    // Handlers come off the old items before the list is replaced, so an item no longer in the bar
    // cannot rebuild it.
    watchItems(false);
    items_ = std::move(items);
    watchItems(true);
    rebuild();
}

std::shared_ptr<NavigationItem> NavigationBar::topItem() const {
    return items_.empty() ? nullptr : items_.back();
}

std::shared_ptr<NavigationItem> NavigationBar::backItem() const {
    return items_.size() < 2 ? nullptr : items_[items_.size() - 2];
}

std::shared_ptr<Button> NavigationBar::backButton() const {
    // The back button counts as shown only while it fills the left slot; leftButton, in turn,
    // leaves it out.
    return back_ && left_ == back_ ? back_ : nullptr;
}

std::shared_ptr<Button> NavigationBar::leftButton() const {
    return left_ == back_ ? nullptr : std::dynamic_pointer_cast<Button>(left_);
}

std::shared_ptr<Button> NavigationBar::rightButton() const {
    return std::dynamic_pointer_cast<Button>(right_);
}

void NavigationBar::watchItems(bool on) {
    for (const auto& item : items_) {
        if (!on) {
            item->setChangeHandler(nullptr);
            continue;
        }
        // The handler holds the bar weakly, so items do not keep the bar alive.
        item->setChangeHandler([weak = weak_from_this()] {
            if (auto self = weak.lock()) static_cast<NavigationBar*>(self.get())->rebuild();
        });
    }
}

void NavigationBar::rebuild() {
    // Old parts come off first; with no top item the bar is left empty.
    for (const auto& part : {titleView_, left_, right_}) {
        if (part) part->removeFromSuperview();
    }
    titleLabel_->removeFromSuperview();
    titleView_.reset();
    left_.reset();
    right_.reset();
    back_.reset();

    auto top = topItem();
    if (!top) return;
    if (top->titleView()) {
        titleView_ = top->titleView();
        addSubview(titleView_);
    } else {
        titleLabel_->setText(top->title());
        addSubview(titleLabel_);
    }
    if (top->leftBarButtonItem()) {
        left_ = viewFor(top->leftBarButtonItem());
    } else if (auto below = backItem(); below && !top->hidesBackButton()) {
        // The back title is the lower item's back bar button title, else its title, else the fixed
        // fallback; e.g. a lower item titled "Mail" with no back item gives "Mail".
        std::string title = below->backBarButtonItem() ? below->backBarButtonItem()->title()
                            : !below->title().empty()  ? below->title()
                                                       : kBackTitle;
        back_ = makeButton(title);
        // The tap goes through the bar, so it runs whichever back action is set at the time of the
        // tap.
        back_->addAction(
            [weak = weak_from_this()](Control&) {
                auto self = weak.lock();
                auto* bar = static_cast<NavigationBar*>(self.get());
                if (bar && bar->backAction_) bar->backAction_();
            },
            ControlEvents::TouchUpInside);
        left_ = back_;
    }
    if (left_) addSubview(left_);
    if (top->rightBarButtonItem()) {
        right_ = viewFor(top->rightBarButtonItem());
        addSubview(right_);
    }
    // Layout runs straight away so the new parts have frames as soon as the items change.
    setNeedsLayout();
    layoutSubviews();
}

void NavigationBar::layoutSubviews() {
    Rect b = bounds();
    double leftWidth = sideWidth(left_);
    double rightWidth = sideWidth(right_);
    auto place = [&](const std::shared_ptr<View>& view, double x, double width) {
        if (!view) return;
        double height = std::dynamic_pointer_cast<Button>(view) ? kButtonHeight : view->frame().height();
        view->setFrame({x, (b.height() - height) / 2, width, height});
    };
    place(left_, kSideMargin, leftWidth);
    place(right_, b.width() - kSideMargin - rightWidth, rightWidth);

    // The title is centred on the bar, narrowed to stay clear of both sides.
    double side = std::max(leftWidth, rightWidth) + 2 * kSideMargin;
    // E.g. a 320-point bar with a 60-point left button and no right one: side is 60 + 10 = 70,
    // leaving 320 - 140 = 180 points for the title label.
    double maxWidth = std::max(0.0, b.width() - 2 * side);
    if (titleView_) {
        // A title view keeps its own size and is centred without the side limit.
        Size size = titleView_->frame().size;
        titleView_->setFrame(
            {(b.width() - size.width) / 2, (b.height() - size.height) / 2, size.width, size.height});
    } else {
        double width = std::min(maxWidth, titleLabel_->sizeThatFits({0, 0}).width);
        titleLabel_->setFrame({(b.width() - width) / 2, 0, width, b.height()});
    }
}

}  // namespace platform
