#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace quorvi {

// Prints the screen as text (the UI driver's description of the key window, then the pictures
// shown, QR pictures as scannable blocks), only when it differs from what was printed last
// unless asked to.
class ScreenPrinter {
  public:
    explicit ScreenPrinter(std::ostream& out) : out_(out) {}

    // True when it printed.
    bool show(bool evenUnchanged = false);
    static std::string current();
    // When the screen differs from what was printed last, one short line saying so, with the
    // line that tells most (a new screen, an alert, a toast, else the first changed line);
    // the screen itself is left to be printed later.
    std::optional<std::string> changeNote() const;

  private:
    std::ostream& out_;
    std::string last_;
};

}  // namespace quorvi
