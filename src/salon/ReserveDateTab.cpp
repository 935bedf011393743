/*
 * Builds one day button for the booking's day column: two centered labels stacked over a
 * background picture that changes with selection, with label colors that follow the selected
 * state.
 */
#include "salon/ReserveDateTab.h"

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

using namespace platform;

namespace quorvi {

ReserveDateTab::ReserveDateTab(const Rect& frame) : Button(frame) {
    auto label = [this](Rect at, const char* text) {
        auto made = std::make_shared<Label>(at);
        made->setTextAlignment(TextAlignment::Center);
        made->setFont(Font::systemFont(12));
        made->setText(std::string(text));
        addSubview(made);
        return made;
    };
    dateLabel = label(Rect{0, 2, 45, 20}, "04-10");
    weekLabel = label(Rect{0, 15, 45, 20}, "星期三");
    setBackgroundImage(Image::named("selfsever_date_unselected"), ControlState::Normal);
    setBackgroundImage(Image::named("selfsever_date_selected"), ControlState::Selected);
}

void ReserveDateTab::setSelected(bool selected) {
    Button::setSelected(selected);
    const Color color = selected ? Color::white() : Color::black();
    dateLabel->setTextColor(color);
    weekLabel->setTextColor(color);
    // reserveDate is copied only here, so a day text set after the last selection change is not
    // seen until the next setSelected call.
    reserveDate = dateLabel->text();
}

}  // namespace quorvi
