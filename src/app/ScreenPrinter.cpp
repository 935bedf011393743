#include "app/ScreenPrinter.h"

#include <ostream>

#include "platform/testing/UiDriver.h"
#include "platform/ui/Window.h"

namespace quorvi {

std::string ScreenPrinter::current() {
    if (!platform::Window::keyWindow()) return "no window\n";
    return platform::UiDriver().screenText();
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
