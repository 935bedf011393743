#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace quorvi {

// The line a person types at a terminal that neither echoes nor edits it (the console echoes it,
// so it can show it again after a line of its own): keys in, what is typed so far and the lines
// ended out. Backspace takes the last character, Ctrl-U the whole line, Ctrl-W the last word;
// Ctrl-D on an empty line ends the input; the keys that move the cursor are passed over.
class LineEditor {
  public:
    void feed(std::string_view keys);

    // What is typed of the line not yet ended, whole characters only.
    const std::string& typing() const { return typing_; }
    std::deque<std::string>& lines() { return lines_; }
    bool ended() const { return ended_; }

  private:
    void key(unsigned char c);
    void eraseCharacter();

    std::string typing_;
    std::deque<std::string> lines_;
    bool ended_ = false;
    // A character of several bytes while its bytes come, and how many it takes.
    std::string partial_;
    size_t partialLength_ = 0;
    // Within an escape sequence (a cursor key): 1 after ESC, 2 inside "ESC [", 3 after "ESC O".
    int escape_ = 0;
    bool afterReturn_ = false;
};

}  // namespace quorvi
