#pragma once

#include <string>
#include <utility>

#include "app/LineEditor.h"

namespace quorvi {

// The prompt and the line typed after it as the terminal shows them: the bytes that bring the
// terminal from what it shows to the line and cursor at hand. A line longer than the terminal is
// wide wraps onto more rows (a wide character that does not fit at a row's end starts the next);
// a change rewrites every row from the prompt on, or only adds what was typed at the end.
class PromptLine {
  public:
    explicit PromptLine(std::string prompt) : prompt_(std::move(prompt)) {}

    // The prompt where the terminal's cursor stands, at the start of a line; nothing typed yet.
    std::string start();
    // From what shows to `typed`, on a terminal `columns` wide (0 when unknown: one endless row).
    std::string show(const LineEditor::Typed& typed, int columns);
    // The cursor past the line's end, then on the next line, where what is printed next goes.
    std::string leave(int columns);

    const LineEditor::Typed& shown() const { return shown_; }

  private:
    struct Place {
        int row = 0;
        int column = 0;
        bool operator==(const Place&) const = default;
    };
    struct Layout {
        Place cursor;
        // Just past the last character: its column is the width when that filled its row.
        Place end;
    };
    // Where the prompt and `typed` fall on rows `columns` wide.
    Layout layOut(const LineEditor::Typed& typed, int columns) const;
    // From the cursor's place to `to`, by rows then columns.
    static std::string moveBetween(const Place& from, const Place& to);

    std::string prompt_;
    LineEditor::Typed shown_;
    int shownColumns_ = 0;
    Place cursor_;
    // The cursor stands at the start of the row past a line that filled its last row exactly.
    bool pastFullRow_ = false;
};

}  // namespace quorvi
