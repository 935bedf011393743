/*
 * Turns the raw bytes a terminal sends into one line being edited and the lines ended so far.
 * key() takes each byte through a small state machine: a '\n' right after '\r' is dropped first,
 * then escape sequences are gathered (escape_ 1, 2 or 3) and handed to escapeKey, then the bytes
 * of a multi-byte UTF-8 character are collected in partial_ until it is whole, and only then are
 * control keys and plain characters handled. Every edit goes through insert, previous and next, so
 * the cursor moves by whole characters. Ended lines wait in lines_ until a caller drains them, and
 * once Ctrl-D has ended the input every later key is dropped.
 */
#include "app/LineEditor.h"

namespace quorvi {

namespace {

constexpr unsigned char kEscape = 0x1b;
constexpr unsigned char kToStart = 0x01;     // Ctrl-A
constexpr unsigned char kEndOfInput = 0x04;  // Ctrl-D
constexpr unsigned char kToEnd = 0x05;       // Ctrl-E
constexpr unsigned char kKillLine = 0x15;    // Ctrl-U
constexpr unsigned char kEraseWord = 0x17;   // Ctrl-W
constexpr unsigned char kBackspace = 0x08;
constexpr unsigned char kDelete = 0x7f;

// How many bytes the UTF-8 character that starts with the byte takes (0: it starts none).
size_t lineEditorLength(unsigned char lead) {
    // Lead bytes follow UTF-8: 0xe4, for example, starts a 3-byte character. 0xc0, 0xc1 and
    // anything above 0xf4 start none, so they get 0 and are typed alone.
    if (lead >= 0xc2 && lead <= 0xdf) return 2;
    if (lead >= 0xe0 && lead <= 0xef) return 3;
    if (lead >= 0xf0 && lead <= 0xf4) return 4;
    return 0;
}

// A continuation byte has 10 as its top two bits.
bool lineEditorContinues(char c) {
    return (static_cast<unsigned char>(c) & 0xc0) == 0x80;
}

}  // namespace

void LineEditor::feed(std::string_view keys) {
    for (char c : keys) key(static_cast<unsigned char>(c));
}

void LineEditor::key(unsigned char c) {
    if (ended_) return;
    // "\r\n" ends one line, as does either alone.
    const bool newLineAfterReturn = afterReturn_ && c == '\n';
    // This is set on every byte, so only a '\n' that comes straight after '\r' is swallowed;
    // "\r\r" ends two lines.
    afterReturn_ = c == '\r';
    if (newLineAfterReturn) return;
    // After ESC, any byte other than '[' or 'O' is used up with the ESC, so "ESC x" types nothing.
    if (escape_ == 1) {
        escape_ = c == '[' ? 2 : c == 'O' ? 3 : 0;
        escapeParameters_.clear();
        return;
    }
    if (escape_ == 2) {
        // Parameters until the final byte.
        if (c >= 0x40 && c <= 0x7e) {
            escape_ = 0;
            escapeKey(c);
        } else {
            escapeParameters_ += static_cast<char>(c);
        }
        return;
    }
    // After "ESC O" the very next byte is the final one, as in "ESC O H" for Home.
    if (escape_ == 3) {
        escape_ = 0;
        escapeKey(c);
        return;
    }
    if (c >= 0x80) {
        // Take "é" sent as 0xc3 0xa9: 0xc3 sets partialLength_ to 2, and 0xa9 brings partial_ to 2
        // bytes, so the character is inserted. A continuation byte that arrives with nothing under
        // way falls through below, gets length 0 and is typed alone.
        if (c < 0xc0 && !partial_.empty()) {
            partial_ += static_cast<char>(c);
            if (partial_.size() == partialLength_) {
                insert(partial_);
                partial_.clear();
            }
            return;
        }
        // A lead byte starts a character; a stray byte stands for itself (the console escapes it).
        partial_.clear();
        partialLength_ = lineEditorLength(c);
        if (partialLength_ == 0) {
            insert(std::string(1, static_cast<char>(c)));
        } else {
            partial_ += static_cast<char>(c);
        }
        return;
    }
    // An ASCII byte also drops any unfinished character.
    partial_.clear();
    auto& text = typed_.text;
    auto& cursor = typed_.cursor;
    switch (c) {
        case '\r':
        case '\n':
            // The line goes out as typed, whatever the cursor's place; the next line starts empty
            // with the cursor at 0.
            lines_.push_back(text);
            typed_ = {};
            return;
        case kBackspace:
        case kDelete:
            if (cursor > 0) {
                const size_t from = previous(cursor);
                text.erase(from, cursor - from);
                cursor = from;
            }
            return;
        case kKillLine:
            // Text after the cursor stays.
            text.erase(0, cursor);
            cursor = 0;
            return;
        case kEraseWord: {
            // First back over spaces, then back to just after the previous space: "ab cd  " with
            // the cursor at 7 leaves "ab ".
            size_t from = cursor;
            while (from > 0 && text[from - 1] == ' ') --from;
            while (from > 0 && text[previous(from)] != ' ') from = previous(from);
            text.erase(from, cursor - from);
            cursor = from;
            return;
        }
        case kToStart:
            cursor = 0;
            return;
        case kToEnd:
            cursor = text.size();
            return;
        case kEndOfInput:
            // With text typed, Ctrl-D does nothing.
            if (text.empty()) ended_ = true;
            return;
        case kEscape:
            escape_ = 1;
            return;
        case '\t':
            insert(" ");
            return;
        default:
            // Other control keys type nothing.
            if (c >= 0x20) insert(std::string(1, static_cast<char>(c)));
    }
}

void LineEditor::escapeKey(unsigned char final) {
    auto& text = typed_.text;
    auto& cursor = typed_.cursor;
    // Terminals send Home and End as "ESC [ H", "ESC O H", "ESC [ 1 ~" or "ESC [ 7 ~" (and F, 4,
    // 8); a modifier ("ESC [ 1 ; 5 C") changes nothing here.
    const std::string number = escapeParameters_.substr(0, escapeParameters_.find(';'));
    if (final == '~') {
        if (number == "1" || number == "7") final = 'H';
        if (number == "4" || number == "8") final = 'F';
        // Delete erases at the cursor; final stays '~', so the switch below leaves the cursor
        // where it is.
        if (number == "3" && cursor < text.size()) text.erase(cursor, next(cursor) - cursor);
    }
    // Up ('A'), down ('B') and every other final byte reach default and change nothing.
    switch (final) {
        case 'D':
            if (cursor > 0) cursor = previous(cursor);
            return;
        case 'C':
            if (cursor < text.size()) cursor = next(cursor);
            return;
        case 'H':
            cursor = 0;
            return;
        case 'F':
            cursor = text.size();
            return;
        default:
            return;
    }
}

void LineEditor::insert(const std::string& character) {
    typed_.text.insert(typed_.cursor, character);
    typed_.cursor += character.size();
}

size_t LineEditor::previous(size_t at) const {
    // The character before, with all of its bytes.
    size_t from = at - 1;
    while (from > 0 && lineEditorContinues(typed_.text[from])) --from;
    return from;
}

size_t LineEditor::next(size_t at) const {
    // The caller must pass at < text.size().
    size_t to = at + 1;
    while (to < typed_.text.size() && lineEditorContinues(typed_.text[to])) ++to;
    return to;
}

}  // namespace quorvi
