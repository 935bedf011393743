/*
 * Feeds lines to the main run loop from a detached thread, either from a stream read with getline
 * or from raw keys read from a descriptor and run through a LineEditor. Both threads put lines
 * into a Shared block under its mutex and post an empty task to RunLoop::main(), which wakes the
 * loop so its caller can check hasLine, take and finished. The key reader also puts the terminal
 * into non-canonical, unechoed mode. It installs signal handlers and an atexit hook that write
 * back the saved settings; these settings live at file scope because a handler cannot reach an
 * instance.
 */
#include "app/LineReader.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "platform/foundation/RunLoop.h"

namespace quorvi {

namespace {

// The terminal as it was and as the reader keeps it, for the signal handlers.
struct termios lineReaderSaved;
// The unechoed settings, applied again after SIGCONT.
struct termios lineReaderKeys;
int lineReaderTerminal = -1;
// restoreTerminal exchanges this flag, so only the first restore after taking the terminal writes
// anything.
std::atomic<bool> lineReaderSet{false};

void lineReaderApply() {
    // TCSADRAIN waits for queued output to be written before the settings change.
    if (lineReaderTerminal >= 0) ::tcsetattr(lineReaderTerminal, TCSADRAIN, &lineReaderKeys);
}

// Interrupted, hung up or stopped: the terminal goes back as it was first; once continued, it is
// set again.
void lineReaderOnSignal(int signal) {
    // The terminal goes back first, so the shell gets it as it was.
    LineReader::restoreTerminal();
    if (signal == SIGTSTP) {
        // Putting back the default action and raising again stops or ends the process as the
        // signal would have; lineReaderOnContinue installs this handler again.
        std::signal(SIGTSTP, SIG_DFL);
        ::raise(SIGTSTP);
        return;
    }
    std::signal(signal, SIG_DFL);
    ::raise(signal);
}

void lineReaderOnContinue(int) {
    if (!lineReaderSet.load()) return;
    lineReaderApply();
    std::signal(SIGTSTP, lineReaderOnSignal);
}

// Takes the terminal's echo and line editing while keys are read; false when it is no terminal.
bool lineReaderTakeTerminal(int fd) {
    // The constructor ignores this result, so the bytes of a pipe or file still go through the
    // editor, just without terminal settings.
    if (!::isatty(fd) || ::tcgetattr(fd, &lineReaderSaved) != 0) return false;
    lineReaderKeys = lineReaderSaved;
    // Keys come one at a time, unechoed; Ctrl-C still interrupts.
    lineReaderKeys.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    // A read returns as soon as one byte is there, with no timer.
    lineReaderKeys.c_cc[VMIN] = 1;
    lineReaderKeys.c_cc[VTIME] = 0;
    lineReaderTerminal = fd;
    lineReaderSet.store(true);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP}) std::signal(signal, lineReaderOnSignal);
    std::signal(SIGCONT, lineReaderOnContinue);
    // Covers a normal exit, where no signal comes.
    std::atexit(LineReader::restoreTerminal);
    lineReaderApply();
    return true;
}

}  // namespace

LineReader::LineReader(std::istream& in) : shared_(std::make_shared<Shared>()) {
    // shared is copied, so the state outlives the reader; `in` is captured by reference and must
    // stay alive while the thread reads.
    std::thread([shared = shared_, &in] {
        std::string line;
        while (std::getline(in, line)) {
            {
                std::lock_guard lock(shared->mutex);
                shared->lines.push_back(line);
            }
            // The empty task only wakes the loop.
            platform::RunLoop::main().post([] {});
        }
        {
            std::lock_guard lock(shared->mutex);
            shared->ended = true;
        }
        // This last wake-up lets a waiting loop see finished().
        platform::RunLoop::main().post([] {});
    }).detach();
}

LineReader::LineReader(int keys, int screen)
    : shared_(std::make_shared<Shared>()), keys_(true), screen_(screen) {
    lineReaderTakeTerminal(keys);
    std::thread([shared = shared_, keys] {
        char buffer[256];
        while (true) {
            const ssize_t got = ::read(keys, buffer, sizeof buffer);
            // A read cut short by a signal is tried again.
            if (got < 0 && errno == EINTR) continue;
            std::lock_guard lock(shared->mutex);
            // End of file (0) or an error ends the input.
            if (got <= 0) {
                shared->ended = true;
            } else {
                // Lines these bytes ended move across in order, and the editor's queue is emptied
                // each time.
                shared->editor.feed({buffer, static_cast<size_t>(got)});
                auto& ended = shared->editor.lines();
                shared->lines.insert(shared->lines.end(), ended.begin(), ended.end());
                ended.clear();
                shared->ended = shared->editor.ended();
            }
            platform::RunLoop::main().post([] {});
            // Ends after Ctrl-D on an empty line or at end of input.
            if (shared->ended) break;
        }
    }).detach();
}

void LineReader::restoreTerminal() {
    if (!lineReaderSet.exchange(false)) return;
    ::tcsetattr(lineReaderTerminal, TCSADRAIN, &lineReaderSaved);
}

bool LineReader::hasLine() const {
    std::lock_guard lock(shared_->mutex);
    return !shared_->lines.empty();
}

std::optional<std::string> LineReader::take() {
    std::lock_guard lock(shared_->mutex);
    if (shared_->lines.empty()) return std::nullopt;
    std::string line = std::move(shared_->lines.front());
    shared_->lines.pop_front();
    return line;
}

bool LineReader::finished() const {
    std::lock_guard lock(shared_->mutex);
    // Lines read before the end are still handed out first.
    return shared_->ended && shared_->lines.empty();
}

LineEditor::Typed LineReader::typed() const {
    std::lock_guard lock(shared_->mutex);
    // Returns a copy made under the lock, since the key thread edits it.
    return shared_->editor.typed();
}

int LineReader::columns() const {
    struct winsize size {};
    // Gives 0 when there is no screen descriptor or the ioctl fails.
    if (screen_ < 0 || ::ioctl(screen_, TIOCGWINSZ, &size) != 0) return 0;
    return size.ws_col;
}

}  // namespace quorvi
