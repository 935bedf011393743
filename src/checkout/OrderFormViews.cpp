/*
 * Builds the 320-by-40 header bands of the order forms. Each band gets a one-point separator line
 * near its bottom and 15-point labels from a shared helper. The separator is added before the
 * labels, so the labels are drawn over it.
 */
#include "checkout/OrderFormViews.h"

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

using namespace platform;

namespace quorvi {

namespace {

// Every band label has a clear background, so the colour of the band behind it shows through.
std::shared_ptr<Label> bandLabel(Rect frame, const std::string& text, TextAlignment alignment) {
    auto label = std::make_shared<Label>(frame);
    label->setFont(Font::systemFont(15));
    label->setTextAlignment(alignment);
    label->setBackgroundColor(Color::clear());
    label->setText(text);
    return label;
}

std::shared_ptr<ImageView> separator() {
    auto line = std::make_shared<ImageView>(Rect{10, 35, 300, 1});
    line->setImage(Image::named("btn_pink.png"));
    return line;
}

}  // namespace

std::shared_ptr<View> OrderFormViews::productHeader(const std::string& name, const std::string& price) {
    auto band = std::make_shared<View>(Rect{0, 0, 320, 40});
    band->setBackgroundColor(Color::white());
    band->addSubview(separator());
    band->addSubview(bandLabel(Rect{20, 10, 200, 18}, name, TextAlignment::Left));
    // The price label spans x 0 to 300 and is right-aligned, so the price ends 20 points short of
    // the band's right edge, matching the name's 20-point left inset.
    band->addSubview(bandLabel(Rect{0, 10, 300, 18}, price, TextAlignment::Right));
    return band;
}

std::shared_ptr<View> OrderFormViews::captionHeader(const std::string& icon, Rect iconFrame, double captionX,
                                                    const std::string& caption) {
    auto band = std::make_shared<View>(Rect{0, 0, 320, 40});
    band->setBackgroundColor(Color::clear());
    // The icon frame and the caption's left edge are both set by the caller, so the caller alone
    // keeps the caption clear of the icon.
    auto picture = std::make_shared<ImageView>(iconFrame);
    picture->setImage(Image::named(icon));
    band->addSubview(picture);
    band->addSubview(separator());
    band->addSubview(bandLabel(Rect{captionX, 10, 200, 18}, caption, TextAlignment::Left));
    return band;
}

}  // namespace quorvi
