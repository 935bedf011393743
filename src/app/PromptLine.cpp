#include "app/PromptLine.h"

#include "app/TerminalColumns.h"
#include "platform/testing/TerminalText.h"

namespace quorvi {

namespace {

// Clears from the cursor to the end of the screen.
constexpr const char* kClearBelow = "\x1b[J";

// A cursor move of `count` rows or columns: "A" up, "B" down, "C" right.
std::string promptLineRepeat(const char* final, int count) {
    return "\x1b[" + std::to_string(count) + final;
}

}  // namespace

std::string PromptLine::start() {
    shown_ = {};
    pastFullRow_ = false;
    cursor_ = layOut(shown_, 0).cursor;
    return prompt_;
}

PromptLine::Layout PromptLine::layOut(const LineEditor::Typed& typed, int columns) const {
    // The text as the terminal receives it, its control bytes escaped.
    const std::string text = prompt_ + platform::TerminalText::printable(typed.text);
    const size_t cursorAt =
        prompt_.size() + platform::TerminalText::printable(typed.text.substr(0, typed.cursor)).size();
    Layout layout;
    Place place;
    bool cursorPlaced = false;
    for (size_t at = 0; at < text.size();) {
        const size_t start = at;
        const int width = TerminalColumns::of(TerminalColumns::decode(text, at));
        // A character that does not fit starts the next row, as the terminal wraps it.
        if (columns > 0 && width > 0 && place.column + width > columns) place = {place.row + 1, 0};
        if (start == cursorAt) {
            layout.cursor = place;
            cursorPlaced = true;
        }
        place.column += width;
    }
    layout.end = place;
    if (!cursorPlaced) layout.cursor = place;
    // Where the cursor stands past a full row: at the start of the next.
    if (columns > 0 && layout.cursor.column >= columns) layout.cursor = {layout.cursor.row + 1, 0};
    return layout;
}

std::string PromptLine::moveBetween(const Place& from, const Place& to) {
    if (from == to) return "";
    std::string out = "\r";
    if (to.row < from.row) out += promptLineRepeat("A", from.row - to.row);
    if (to.row > from.row) out += promptLineRepeat("B", to.row - from.row);
    if (to.column > 0) out += promptLineRepeat("C", to.column);
    return out;
}

std::string PromptLine::show(const LineEditor::Typed& typed, int columns) {
    if (columns < 2) columns = 0;
    const bool sameWidth = columns == shownColumns_ || shown_.text.empty();
    if (typed == shown_ && sameWidth) return "";
    // The terminal was resized: it has wrapped the rows it shows anew at its width, as most do, and
    // the cursor stands where that puts it.
    if (!sameWidth) cursor_ = layOut(shown_, columns).cursor;
    const Layout layout = layOut(typed, columns);
    // The cursor at the end of a line that fills its last row stands at the start of the next
    // row, which only a character written past the full row makes: a space, then back over it.
    const bool pastFullRow = columns > 0 && typed.cursor == typed.text.size() && layout.end.column >= columns;
    std::string out;
    bool written = true;
    if (sameWidth && shown_.cursor == shown_.text.size() && typed.text.starts_with(shown_.text)) {
        out = platform::TerminalText::printable(typed.text.substr(shown_.text.size()));
    } else if (sameWidth && typed.text == shown_.text && !pastFullRow) {
        out = moveBetween(cursor_, layout.cursor);
        written = false;
    } else {
        // Every row the line took, written anew from the prompt's.
        if (cursor_.row > 0) out += promptLineRepeat("A", cursor_.row);
        out += "\r";
        out += kClearBelow;
        out += prompt_ + platform::TerminalText::printable(typed.text);
    }
    if (written && pastFullRow) {
        out += " \r";
    } else if (written) {
        // Past the last character; at a full row's last column until a character moves it on.
        Place end = layout.end;
        if (columns > 0 && end.column >= columns) end.column = columns - 1;
        out += moveBetween(end, layout.cursor);
    }
    shown_ = typed;
    shownColumns_ = columns;
    cursor_ = layout.cursor;
    pastFullRow_ = pastFullRow;
    return out;
}

std::string PromptLine::leave(int columns) {
    std::string out = show({shown_.text, shown_.text.size()}, columns);
    // Past a full row the cursor is on a row of its own already.
    if (!pastFullRow_) out += "\n";
    shown_ = {};
    pastFullRow_ = false;
    return out;
}

}  // namespace quorvi
