/*
 * An alert view that puts text fields beneath its message. The constructor trims the extra buttons
 * to one, and addTextField counts each field and adds it. sizeThatFits grows the height by one row
 * per counted field. layoutSubviews then stacks the fields under the last label and moves every
 * other non-image view to a fixed distance above the bottom.
 */
#include "checkout/TextFieldAlertView.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

using namespace platform;

namespace quorvi {

namespace {

// Empty and single-title lists pass through unchanged.
std::vector<std::string> firstOnly(std::vector<std::string> titles) {
    if (titles.size() > 1) titles.resize(1);
    return titles;
}

}  // namespace

TextFieldAlertView::TextFieldAlertView(std::optional<std::string> title, std::optional<std::string> message,
                                       std::weak_ptr<AlertViewDelegate> delegate,
                                       std::optional<std::string> cancelButtonTitle,
                                       std::vector<std::string> otherButtonTitles)
    : AlertView(std::move(title), std::move(message), std::move(delegate), std::move(cancelButtonTitle),
                firstOnly(std::move(otherButtonTitles))) {}

void TextFieldAlertView::addTextField(const std::shared_ptr<TextField>& field, const std::string& placeHolder) {
    if (!field) return;
    // The count drives both sizeThatFits and the field rows in layoutSubviews. textField keeps
    // only the most recently added field.
    ++fieldCount_;
    textField = field;
    // The frame starts empty; layoutSubviews gives the field its real place.
    field->setFrame(Rect{0, 0, 0, 0});
    field->setBorderStyle(TextBorderStyle::RoundedRect);
    field->setPlaceholder(placeHolder);
    addSubview(field);
}

// The extra height belongs to the size, so each layout pass sees it once.
Size TextFieldAlertView::sizeThatFits(Size size) const {
    Size fitted = AlertView::sizeThatFits(size);
    fitted.height += kFieldRowHeight * fieldCount_;
    return fitted;
}

void TextFieldAlertView::layoutSubviews() {
    AlertView::layoutSubviews();
    const double width = bounds().width();
    const double bottom = bounds().height();
    double labelBottom = 0;
    int field = 0;
    for (const auto& view : subviews()) {
        if (std::dynamic_pointer_cast<ImageView>(view)) continue;
        if (std::dynamic_pointer_cast<Label>(view)) {
            // After the loop's label cases, labelBottom holds the bottom of the last label in
            // subview order.
            labelBottom = view->frame().minY() + view->frame().height();
            continue;
        }
        if (std::dynamic_pointer_cast<TextField>(view)) {
            // Each field is 30 high with a 10 gap above it, 40 per row as kFieldRowHeight counts:
            // field 0 sits at labelBottom + 10, field 1 at labelBottom + 50. A 10 inset is left on
            // each side.
            view->setFrame(Rect{10, labelBottom + (field + 1) * 10.0 + field * 30.0, width - 20, 30});
            ++field;
            continue;
        }
        // Any other view keeps its x and size; only its top moves to 65 above the bottom.
        Rect frame = view->frame();
        view->setFrame(Rect{frame.minX(), bottom - kButtonsFromBottom, frame.width(), frame.height()});
    }
}

}  // namespace quorvi
