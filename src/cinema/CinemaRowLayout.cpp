/*
 * Holds the layout and fill steps that the cinema rows share. Build-time helpers add views to a
 * CellLayout under fixed outlet names, and fill-time helpers size and show those views for each
 * record. The badges are laid at fixed x positions at build time and moved at fill time to follow
 * the name, so fillNameAndBadges must run after the name's text is set.
 */
#include "cinema/CinemaRowLayout.h"

#include "model/RecordReader.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMeasure.h"
#include "shell/CellLayout.h"

using namespace platform;

namespace quorvi {

void CinemaRowLayout::nameAndBadges(CellLayout& layout, double nameWidth, const char* nameOutlet) {
    // The label is made at nameWidth, the widest the name can be; fitName narrows it for each
    // record.
    auto name = CellLayout::label(Rect{15, 8, nameWidth, 22}, 16, Color::black());
    name->setFont(Font::boldSystemFont(16));
    layout.add(name, nameOutlet);
    auto badge = [](Rect frame, const char* picture) {
        auto view = std::make_shared<ImageView>(frame);
        view->setImage(Image::named(picture));
        return view;
    };
    layout.add(badge(Rect{200, 10, 18, 18}, "icon_group_buy.png"), "tuanIcon");
    layout.add(badge(Rect{228, 10, 18, 18}, "icon_seat.png"), "zuoIcon");
}

void CinemaRowLayout::priceOrPoints(CellLayout& layout, const char* priceOutlet) {
    layout.add(CellLayout::label(Rect{15, 34, 90, 20}, 13, Color::orange()), priceOutlet);
    auto orWord = CellLayout::label(Rect{105, 34, 20, 20}, 13, Color::gray());
    orWord->setText("或");
    layout.add(orWord, "orLabel");
    layout.add(CellLayout::label(Rect{125, 34, 90, 20}, 13, Color::orange()), "jifenLabel");
}

void CinemaRowLayout::fitName(Label& name, double maxWidth) {
    const Size measured = TextMeasure::boundingSize(name.text(), Font::boldSystemFont(16), maxWidth);
    Rect frame = name.frame();
    frame.size.width = measured.width <= maxWidth ? measured.width : maxWidth;
    name.setFrame(frame);
}

void CinemaRowLayout::fillNameAndBadges(Label& name, View& tuanIcon, View& zuoIcon, double maxWidth,
                                        const std::optional<std::string>& groupPurchase,
                                        const std::optional<std::string>& seatSelect) {
    fitName(name, maxWidth);
    const Rect fitted = name.frame();
    Rect tuan = tuanIcon.frame();
    // Each badge sits 10 points after whatever precedes it. Example: a name at x 15 fitted to 120
    // puts the deal badge at 145, and the 18-wide deal badge puts the seat badge at 145 + 18 + 10
    // = 173.
    tuan.origin.x = fitted.origin.x + fitted.size.width + 10;
    tuanIcon.setFrame(tuan);
    Rect zuo = zuoIcon.frame();
    zuo.origin.x = tuan.origin.x + tuan.size.width + 10;
    zuoIcon.setFrame(zuo);
    // A flag whose text reads 0 hides its badge. Positions are set either way, so the seat badge
    // keeps its place after a hidden deal badge.
    tuanIcon.setHidden(intValueOfText(groupPurchase.value_or("")) == 0);
    zuoIcon.setHidden(intValueOfText(seatSelect.value_or("")) == 0);
}

void CinemaRowLayout::fillPoints(Label& orLabel, Label& jifenLabel, bool shown, const std::string& points) {
    orLabel.setHidden(!shown);
    jifenLabel.setHidden(!shown);
    // The text is written even while the labels are hidden.
    jifenLabel.setText(points + "积分");
}

}  // namespace quorvi
