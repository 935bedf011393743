/*
 * Builds a table cell's standard subviews according to its style and lays them out on each layout
 * pass. The constructor makes a content view that fills the cell and resizes with it, then adds
 * the image view, text label and detail label the style calls for. layoutSubviews places the
 * accessory, shrinks the content view by the accessory's room and shifts it right while editing,
 * then sets image and labels left to right inside it. Selection, highlight and selection style all
 * go through updateSelectionLook, which lights the labels and image and shows the selected
 * background together.
 */
#include "platform/ui/TableViewCell.h"

#include <algorithm>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace platform {

namespace {
// Gap before the first standard view, after the image, and at the right end of the labels.
constexpr double kMargin = 15;
// Value2's text label is at most this wide; its detail label starts 6 points after it.
constexpr double kValue2TitleWidth = 67;
}  // namespace

TableViewCell::TableViewCell() : TableViewCell(TableViewCellStyle::Default, {}) {}

TableViewCell::TableViewCell(TableViewCellStyle style, std::string reuseIdentifier)
    : View(Rect{0, 0, 320, kDefaultHeight}), style_(style), reuseIdentifier_(std::move(reuseIdentifier)) {
    setBackgroundColor(Color::white());
    contentView_ = std::make_shared<View>(bounds());
    contentView_->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
    addSubview(contentView_);
    // Value2 gets no image view, so imageView_ stays null there and layout skips it.
    if (style_ != TableViewCellStyle::Value2) {
        imageView_ = std::make_shared<ImageView>();
        contentView_->addSubview(imageView_);
    }
    textLabel_ = std::make_shared<Label>();
    textLabel_->setFont(Font::boldSystemFont(style_ == TableViewCellStyle::Value2 ? 12 : 17));
    contentView_->addSubview(textLabel_);
    // Default has no detail label; layout touches detailTextLabel_ only in the styles that create
    // it.
    if (style_ != TableViewCellStyle::Default) {
        detailTextLabel_ = std::make_shared<Label>();
        detailTextLabel_->setFont(Font::systemFont(style_ == TableViewCellStyle::Subtitle ? 14 : 15));
        detailTextLabel_->setTextColor(Color::gray());
        contentView_->addSubview(detailTextLabel_);
    }
    if (style_ == TableViewCellStyle::Value2) {
        textLabel_->setTextAlignment(TextAlignment::Right);
        textLabel_->setTextColor(Color::rgb255(82, 102, 145));
    }
    if (style_ == TableViewCellStyle::Value1) detailTextLabel_->setTextAlignment(TextAlignment::Right);
}

TableViewCell::~TableViewCell() = default;

void TableViewCell::setAccessoryType(TableViewCellAccessoryType type) {
    accessoryType_ = type;
    setNeedsLayout();
}

void TableViewCell::setAccessoryView(std::shared_ptr<View> view) {
    // Setting the same view again does nothing, so it is not removed and added back.
    if (view == accessoryView_) return;
    // The old view is detached only while it is still this cell's subview, so one moved elsewhere
    // is left where it is.
    if (accessoryView_ && accessoryView_->superview().get() == this) accessoryView_->removeFromSuperview();
    accessoryView_ = std::move(view);
    if (accessoryView_) addSubview(accessoryView_);
    setNeedsLayout();
}

void TableViewCell::setSelectionStyle(TableViewCellSelectionStyle style) {
    selectionStyle_ = style;
    updateSelectionLook();
}

void TableViewCell::setSelected(bool selected, bool) {
    selected_ = selected;
    updateSelectionLook();
}

void TableViewCell::setHighlighted(bool highlighted, bool) {
    highlighted_ = highlighted;
    updateSelectionLook();
}

void TableViewCell::updateSelectionLook() {
    // Selected or highlighted lights the cell, but a None selection style keeps it unlit in both
    // cases.
    bool lit = (selected_ || highlighted_) && selectionStyle_ != TableViewCellSelectionStyle::None;
    if (textLabel_) textLabel_->setHighlighted(lit);
    if (detailTextLabel_) detailTextLabel_->setHighlighted(lit);
    if (imageView_) imageView_->setHighlighted(lit);
    if (selectedBackgroundView_) selectedBackgroundView_->setHidden(!lit);
}

void TableViewCell::setBackgroundView(std::shared_ptr<View> view) {
    if (view == backgroundView_) return;
    if (backgroundView_ && backgroundView_->superview().get() == this) backgroundView_->removeFromSuperview();
    backgroundView_ = std::move(view);
    if (backgroundView_) {
        backgroundView_->setFrame(bounds());
        // Index 0 puts the background behind every other subview, the content view included.
        insertSubview(backgroundView_, 0);
    }
}

void TableViewCell::setSelectedBackgroundView(std::shared_ptr<View> view) {
    if (view == selectedBackgroundView_) return;
    if (selectedBackgroundView_ && selectedBackgroundView_->superview().get() == this)
        selectedBackgroundView_->removeFromSuperview();
    selectedBackgroundView_ = std::move(view);
    if (selectedBackgroundView_) {
        selectedBackgroundView_->setFrame(bounds());
        // Above the background, below the content.
        insertSubviewBelow(selectedBackgroundView_, contentView_);
    }
    // Gives the new view the hidden state that matches the current selection right away.
    updateSelectionLook();
}

void TableViewCell::setIndentationLevel(int level) {
    // Negative levels become 0.
    indentationLevel_ = std::max(0, level);
    setNeedsLayout();
}

void TableViewCell::setIndentationWidth(double width) {
    indentationWidth_ = width;
    setNeedsLayout();
}

void TableViewCell::setEditing(bool editing, bool animated) {
    // An unchanged state returns early, so no layout or animation starts.
    if (editing == editing_) return;
    editing_ = editing;
    // Layout runs at once, so inside View::animate the content view's new frame is set within the
    // animation block.
    auto place = [this] {
        setNeedsLayout();
        layoutIfNeeded();
    };
    if (animated) {
        View::animate(kEditingSeconds, place);
    } else {
        place();
    }
}

void TableViewCell::prepareForReuse() {
    selected_ = false;
    highlighted_ = false;
    updateSelectionLook();
}

void TableViewCell::layoutSubviews() {
    Size size = bounds().size;
    if (backgroundView_) backgroundView_->setFrame(bounds());
    if (selectedBackgroundView_) selectedBackgroundView_->setFrame(bounds());

    double accessory = 0;
    if (accessoryView_) {
        Size a = accessoryView_->frame().size;
        accessoryView_->setFrame(
            {size.width - 10 - a.width, (size.height - a.height) / 2, a.width, a.height});
        // An accessory view sits 10 points from the right edge and reserves its width plus 20; a
        // 24-wide view takes 44 from the content width.
        accessory = a.width + 20;
    } else if (accessoryType_ != TableViewCellAccessoryType::None) {
        accessory = kAccessoryWidth;
    }
    // A cell narrower than its accessory gets a zero-width content view rather than a negative
    // one.
    double width = std::max(0.0, size.width - accessory);
    // Editing moves the content view right by kEditingIndent; its width stays the same.
    contentView_->setFrame({editing_ ? kEditingIndent : 0, 0, width, size.height});

    // With level 2 and width 10 the standard views start at 15 + 20 = 35.
    double x = kMargin + indentationLevel_ * indentationWidth_;
    if (imageView_ && imageView_->image()) {
        Size s = imageView_->image()->size();
        // An image taller than the cell is cut to the cell's height and centred vertically; its
        // width is kept.
        s.height = std::min(s.height, size.height);
        imageView_->setFrame({x, (size.height - s.height) / 2, s.width, s.height});
        x += s.width + kMargin;
    } else if (imageView_) {
        // With no image the view gets a zero frame at x and x does not advance.
        imageView_->setFrame({x, 0, 0, 0});
    }
    // Room left for the labels between x and the right margin: width 320 and no image give 320 -
    // 15 - 15 = 290.
    double rest = std::max(0.0, width - x - kMargin);
    double h = size.height;
    switch (style_) {
        case TableViewCellStyle::Default:
            textLabel_->setFrame({x, 0, rest, h});
            break;
        case TableViewCellStyle::Subtitle:
            // Subtitle splits the height: the text from y 2 in the top half, the detail from the
            // middle, each 2 points short of half.
            textLabel_->setFrame({x, 2, rest, h / 2 - 2});
            detailTextLabel_->setFrame({x, h / 2, rest, h / 2 - 2});
            break;
        case TableViewCellStyle::Value1: {
            // The detail label takes its natural width, capped at rest, against the right margin;
            // the text label gets what remains.
            double detail = std::min(rest, detailTextLabel_->sizeThatFits({0, 0}).width);
            detailTextLabel_->setFrame({width - kMargin - detail, 0, detail, h});
            textLabel_->setFrame({x, 0, std::max(0.0, rest - detail), h});
            break;
        }
        case TableViewCellStyle::Value2: {
            double title = std::min(rest, kValue2TitleWidth);
            textLabel_->setFrame({x, 0, title, h});
            detailTextLabel_->setFrame({x + title + 6, 0, std::max(0.0, rest - title - 6), h});
            break;
        }
    }
}

}  // namespace platform
