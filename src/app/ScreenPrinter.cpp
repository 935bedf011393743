#include "app/ScreenPrinter.h"

#include <ostream>

#include "platform/testing/ScreenPictures.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Window.h"

namespace quorvi {

std::string ScreenPrinter::current() {
    if (!platform::Window::keyWindow()) return "no window\n";
    platform::UiDriver driver;
    // The pictures follow the screen, numbered as `save picture N` takes them.
    return driver.screenText() + platform::ScreenPictures::describe(driver.scope());
}

bool ScreenPrinter::show(bool evenUnchanged) {
    std::string text = current();
    if (text == last_ && !evenUnchanged) return false;
    out_ << text;
    if (!text.empty() && text.back() != '\n') out_ << '\n';
    out_.flush();
    last_ = std::move(text);
    return true;
}

}  // namespace quorvi
