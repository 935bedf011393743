/*
 * Header-only helpers, each building one title-bar view in a frame the caller gives: a bold
 * 20-point white centred label, and a back button with the same image for its normal and
 * highlighted states.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shell/StatusBar.h"

namespace quorvi {

// The pieces of the title bars the discovery pages draw themselves.
inline std::shared_ptr<platform::Label> makeTitleBarLabel(const platform::Rect& frame, const std::string& text) {
    auto title = std::make_shared<platform::Label>(frame);
    title->setText(text);
    title->setFont(platform::Font::boldSystemFont(20));
    title->setTextColor(platform::Color::white());
    title->setTextAlignment(platform::TextAlignment::Center);
    return title;
}

inline std::shared_ptr<platform::Button> makeTitleBarBackButton(const platform::Rect& frame) {
    auto back = std::make_shared<platform::Button>(frame);
    back->setImage(platform::Image::named("nav_bar_backbtn.png"));
    // The highlighted state gets the normal image too, so a pressed button shows the same picture.
    back->setImage(platform::Image::named("nav_bar_backbtn.png"), platform::ControlState::Highlighted);
    return back;
}

}  // namespace quorvi
