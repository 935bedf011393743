#pragma once

#include <string>

namespace platform {

// Text from answers, codes and fields made safe to print on a terminal: control bytes (ESC, CR,
// NUL, DEL and the C1 set) and bytes that are not UTF-8 print as escapes ("\x1b", "\r", "\xff"),
// so no text can clear, move or recolour the terminal. Line breaks stay.
class TerminalText {
  public:
    static std::string printable(const std::string& text);
};

}  // namespace platform
