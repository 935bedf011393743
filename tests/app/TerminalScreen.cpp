/*
 * Emulates a small terminal for tests. Fed bytes move a cursor over a grid of cells; each cell
 * holds one character's bytes, and an empty string marks the second half of a wide character.
 * Escape sequences are collected up to their final byte, and then only cursor moves and clears
 * act. A return goes to the start of the row, and a new line also moves down a row, scrolling the
 * top row away at the bottom. Writing into the last column leaves the cursor there with a pending
 * wrap, and rows can be read back as text with the cursor marked by "|".
 */
#include "TerminalScreen.h"

#include <algorithm>
#include <cstdlib>

#include "app/TerminalColumns.h"

TerminalScreen::TerminalScreen(int columns, int rows)
    : columns_(columns),
      cells_(static_cast<size_t>(rows), std::vector<std::string>(static_cast<size_t>(columns), " ")) {}

void TerminalScreen::feed(std::string_view bytes) {
    for (size_t at = 0; at < bytes.size();) {
        const char c = bytes[at];
        if (!escape_.empty()) {
            ++at;
            escape_ += c;
            // A sequence ends at a byte in 0x40-0x7e after its two opening bytes. The number after
            // those bytes is the count, or 1 when it is absent or zero, so ESC [ 2 A moves up 2.
            if (escape_.size() > 2 && c >= 0x40 && c <= 0x7e) {
                const int count = std::atoi(escape_.substr(2).c_str());
                cursorKey(c, std::max(count, 1));
                escape_.clear();
            }
        } else if (c == '\x1b') {
            ++at;
            escape_ = c;
        } else if (c == '\r' || c == '\n') {
            ++at;
            column_ = 0;
            waitingToWrap_ = false;
            if (c == '\n') lineFeed();
        } else {
            const size_t start = at;
            // decode moves `at` past one whole UTF-8 character, so all of its bytes go into a
            // single cell.
            const int width = quorvi::TerminalColumns::of(quorvi::TerminalColumns::decode(bytes, at));
            put(std::string(bytes.substr(start, at - start)), width);
        }
    }
}

void TerminalScreen::put(const std::string& character, int width) {
    // Zero-width characters are dropped, not combined with the cell before them.
    if (width == 0) return;
    // A pending wrap, or a wide character that does not fit, first moves to the start of the next
    // row: at 20 columns, a wide character at column 19 goes to the next row.
    if (waitingToWrap_ || column_ + width > columns_) {
        column_ = 0;
        lineFeed();
    }
    waitingToWrap_ = false;
    auto& row = cells_[static_cast<size_t>(row_)];
    for (int i = 0; i < width; ++i) blank(row_, column_ + i);
    row[static_cast<size_t>(column_)] = character;
    if (width == 2) row[static_cast<size_t>(column_ + 1)] = "";
    column_ += width;
    // Filling the last column leaves the cursor on it with a pending wrap, so the next character,
    // not this one, moves to the next row.
    if (column_ >= columns_) {
        column_ = columns_ - 1;
        waitingToWrap_ = true;
    }
}

void TerminalScreen::blank(int row, int column) {
    // Half of a wide character overwritten leaves the other half blank.
    auto& cells = cells_[static_cast<size_t>(row)];
    const auto at = static_cast<size_t>(column);
    if (cells[at].empty() && at > 0) cells[at - 1] = " ";
    if (at + 1 < cells.size() && cells[at + 1].empty()) cells[at + 1] = " ";
    cells[at] = " ";
}

void TerminalScreen::lineFeed() {
    if (row_ + 1 < static_cast<int>(cells_.size())) {
        ++row_;
        return;
    }
    // At the bottom, the top row is dropped and a blank row is added, so the cursor stays on the
    // last row.
    cells_.erase(cells_.begin());
    cells_.emplace_back(static_cast<size_t>(columns_), " ");
}

void TerminalScreen::cursorKey(char final, int count) {
    waitingToWrap_ = false;
    const int rows = static_cast<int>(cells_.size());
    // Moves are clamped to the grid. J clears from the cursor to the end of the screen and K to
    // the end of the row; any other final byte is ignored.
    switch (final) {
        case 'A':
            row_ = std::max(row_ - count, 0);
            break;
        case 'B':
            row_ = std::min(row_ + count, rows - 1);
            break;
        case 'C':
            column_ = std::min(column_ + count, columns_ - 1);
            break;
        case 'D':
            column_ = std::max(column_ - count, 0);
            break;
        case 'J':
            for (int row = row_; row < rows; ++row)
                for (int column = row == row_ ? column_ : 0; column < columns_; ++column) blank(row, column);
            break;
        case 'K':
            for (int column = column_; column < columns_; ++column) blank(row_, column);
            break;
        default:
            break;
    }
}

std::string TerminalScreen::text(int row, bool withCursor) const {
    std::string out;
    for (int column = 0; column < columns_; ++column) {
        // The cursor mark goes before the cell it stands on. Trailing spaces are trimmed
        // afterward, so a cursor on blanks ends the text with "|".
        if (withCursor && column == column_) out += '|';
        out += cells_[static_cast<size_t>(row)][static_cast<size_t>(column)];
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::vector<std::string> TerminalScreen::rowsFrom(const std::string& start) const {
    const int rows = static_cast<int>(cells_.size());
    int first = 0;
    while (first < rows && !text(first, false).starts_with(start)) ++first;
    int last = row_;
    for (int row = first; row < rows; ++row)
        if (!text(row, false).empty()) last = std::max(last, row);
    std::vector<std::string> out;
    for (int row = first; row <= last; ++row) out.push_back(text(row, row == row_));
    return out;
}

quorvi::LineEditor::Typed TerminalScreen::typed(const std::string& marked) {
    // The marked text must hold "|" where the cursor stands; the mark is removed, and its byte
    // offset becomes the cursor.
    quorvi::LineEditor::Typed typed{marked, marked.find('|')};
    typed.text.erase(typed.cursor, 1);
    return typed;
}
