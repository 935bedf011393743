#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/LineEditor.h"

// A terminal window as a person sees it, fed what the console writes: rows of cells, the cursor,
// the wrap at a row's end (a character past the last column goes to the next row, the cursor
// waiting on the last column until one comes; a wide character that does not fit goes whole), the
// rows scrolling up at the foot, and the cursor keys the console sends. A line feed starts the next
// row at its first column, as the terminal's driver makes it.
class TerminalScreen {
  public:
    TerminalScreen(int columns, int rows);

    void feed(std::string_view bytes);
    // The rows from the first whose text starts with `start` to the last not blank or the cursor's,
    // blanks at their ends cut; "|" marks the cursor.
    std::vector<std::string> rowsFrom(const std::string& start) const;
    // A line typed, written with "|" at its cursor.
    static quorvi::LineEditor::Typed typed(const std::string& marked);

  private:
    void put(const std::string& character, int width);
    void blank(int row, int column);
    void lineFeed();
    void cursorKey(char final, int count);
    std::string text(int row, bool withCursor) const;

    int columns_;
    // A cell holds its character; a wide character's right half holds "".
    std::vector<std::vector<std::string>> cells_;
    int row_ = 0;
    int column_ = 0;
    bool waitingToWrap_ = false;
    std::string escape_;
};
