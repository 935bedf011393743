#pragma once

#include <deque>
#include <istream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "app/LineEditor.h"

namespace quorvi {

// Reads lines on a thread of its own, so that the main run loop never blocks on input; each line
// (and, from a terminal, each key) wakes the loop. The thread may outlive the reader (a read
// cannot be interrupted): it keeps the state it shares.
class LineReader {
  public:
    // The lines of a stream: a pipe, a file, or a terminal that echoes and edits them itself.
    explicit LineReader(std::istream& in);
    // The keys of a file descriptor, the line edited here (LineEditor); a terminal is set not to
    // echo nor edit while the program runs (restoreTerminal puts it back), so the console echoes
    // what is typed and can show it again after a line of its own, on the terminal `screen`.
    explicit LineReader(int keys, int screen = -1);

    bool hasLine() const;
    // The oldest line not yet taken.
    std::optional<std::string> take();
    // The stream has ended and every line has been taken.
    bool finished() const;
    // Whether the console echoes the lines (keys are read), and what is typed of the next line.
    bool echoedHere() const { return keys_; }
    LineEditor::Typed typed() const;
    // How many columns the screen's terminal has now (it may be resized), 0 when unknown.
    int columns() const;

    // Puts a terminal the reader set back as it was; safe in a signal handler.
    static void restoreTerminal();

  private:
    struct Shared {
        mutable std::mutex mutex;
        std::deque<std::string> lines;
        bool ended = false;
        LineEditor editor;
    };
    std::shared_ptr<Shared> shared_;
    bool keys_ = false;
    int screen_ = -1;
};

}  // namespace quorvi
