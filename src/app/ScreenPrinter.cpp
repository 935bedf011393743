/*
 * Turns the key window into text and prints it only on change: current builds the text from the UI
 * driver's screen text followed by the pictures' description, show writes it and records it in
 * last_, and changeNote compares current text with last_ line by line. Only show updates last_, so
 * changeNote keeps reporting a change until the screen is shown.
 */
#include "app/ScreenPrinter.h"

#include <algorithm>
#include <ostream>
#include <sstream>
#include <vector>

#include "platform/testing/ScreenPictures.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Window.h"

namespace quorvi {

namespace {

// A changed line shown in a note is cut to this many characters.
constexpr size_t kNoteLength = 60;

// getline splits on '\n' and a trailing newline adds no empty last line, so "a\nb\n" gives two
// lines.
std::vector<std::string> printedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Counts UTF-8 characters, not bytes: after each lead byte it skips continuation bytes (10xxxxxx),
// so a cut never splits a character; e.g. "商户" cut to 1 stops at byte 3 and gives "商…".
std::string cutToCharacters(const std::string& line, size_t count) {
    size_t at = 0, characters = 0;
    while (at < line.size() && characters < count) {
        ++at;
        while (at < line.size() && (static_cast<unsigned char>(line[at]) & 0xc0) == 0x80) ++at;
        ++characters;
    }
    return at < line.size() ? line.substr(0, at) + "…" : line;
}

}  // namespace

std::string ScreenPrinter::current() {
    if (!platform::Window::keyWindow()) return "no window\n";
    platform::UiDriver driver;
    // The pictures follow the screen, numbered as `save picture N` takes them.
    return driver.screenText() + platform::ScreenPictures::describe(driver.scope());
}

std::optional<std::string> ScreenPrinter::changeNote() const {
    const std::string text = current();
    if (text == last_) return std::nullopt;
    const auto before = printedLines(last_);
    std::vector<std::string> changed;
    for (const auto& line : printedLines(text))
        if (std::find(before.begin(), before.end(), line) == before.end()) changed.push_back(line);
    // A line counts as changed only when no equal line was printed before, so a screen that only
    // lost or reordered lines has none and gets the generic note.
    if (changed.empty()) return "(the screen changed: screen prints it)";
    std::string headline = changed.front();
    // Prefixes are tried in this order, so a screen line outranks an alert line even when the
    // alert comes first.
    for (const char* telling : {"screen: ", "presented: ", "alert", "sheet", "toast"}) {
        auto it = std::find_if(changed.begin(), changed.end(),
                               [&](const std::string& line) { return line.rfind(telling, 0) == 0; });
        if (it != changed.end()) {
            headline = *it;
            break;
        }
    }
    std::string note = "(changed: " + cutToCharacters(headline, kNoteLength);
    if (changed.size() > 1) note += " and " + std::to_string(changed.size() - 1) + " more line(s)";
    return note + "; screen prints it)";
}

bool ScreenPrinter::show(bool evenUnchanged) {
    std::string text = current();
    // A skipped print leaves last_ untouched, so changeNote still sees the difference.
    if (text == last_ && !evenUnchanged) return false;
    out_ << text;
    if (!text.empty() && text.back() != '\n') out_ << '\n';
    out_.flush();
    last_ = std::move(text);
    return true;
}

}  // namespace quorvi
