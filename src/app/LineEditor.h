#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace quorvi {

// The line a person types at a terminal that neither echoes nor edits it (the console echoes it,
// so it can show it again after a line of its own): keys in, what is typed so far with its cursor
// and the lines ended out. Characters go in at the cursor; left and right move it a character,
// Home and End (or Ctrl-A, Ctrl-E) to the ends; Backspace takes the character before it, Delete
// the one under it, Ctrl-U all before it, Ctrl-W the word before it; Ctrl-D on an empty line ends
// the input; up and down are passed over.
class LineEditor {
  public:
    // What is typed of the line not yet ended, whole characters only, and the cursor: the byte
    // where the next character goes, at a character's start.
    struct Typed {
        std::string text;
        size_t cursor = 0;
        bool operator==(const Typed&) const = default;
    };

    void feed(std::string_view keys);

    const Typed& typed() const { return typed_; }
    std::deque<std::string>& lines() { return lines_; }
    bool ended() const { return ended_; }

  private:
    void key(unsigned char c);
    // The last byte of an escape sequence (a cursor or editing key), with what came between.
    void escapeKey(unsigned char final);
    void insert(const std::string& character);
    // Where the character before or after the one at `at` starts.
    size_t previous(size_t at) const;
    size_t next(size_t at) const;

    Typed typed_;
    std::deque<std::string> lines_;
    bool ended_ = false;
    // A character of several bytes while its bytes come, and how many it takes.
    std::string partial_;
    size_t partialLength_ = 0;
    // Within an escape sequence: 1 after ESC, 2 inside "ESC [" (its parameters in
    // escapeParameters_), 3 after "ESC O".
    int escape_ = 0;
    std::string escapeParameters_;
    bool afterReturn_ = false;
};

}  // namespace quorvi
