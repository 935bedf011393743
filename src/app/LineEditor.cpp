#include "app/LineEditor.h"

namespace quorvi {

namespace {

constexpr unsigned char kEscape = 0x1b;
constexpr unsigned char kEndOfInput = 0x04;  // Ctrl-D
constexpr unsigned char kKillLine = 0x15;    // Ctrl-U
constexpr unsigned char kEraseWord = 0x17;   // Ctrl-W
constexpr unsigned char kBackspace = 0x08;
constexpr unsigned char kDelete = 0x7f;

// How many bytes the UTF-8 character that starts with the byte takes (0: it starts none).
size_t lineEditorLength(unsigned char lead) {
    if (lead >= 0xc2 && lead <= 0xdf) return 2;
    if (lead >= 0xe0 && lead <= 0xef) return 3;
    if (lead >= 0xf0 && lead <= 0xf4) return 4;
    return 0;
}

}  // namespace

void LineEditor::feed(std::string_view keys) {
    for (char c : keys) key(static_cast<unsigned char>(c));
}

void LineEditor::key(unsigned char c) {
    if (ended_) return;
    // "\r\n" ends one line, as does either alone.
    const bool newLineAfterReturn = afterReturn_ && c == '\n';
    afterReturn_ = c == '\r';
    if (newLineAfterReturn) return;
    if (escape_ == 1) {
        escape_ = c == '[' ? 2 : c == 'O' ? 3 : 0;
        return;
    }
    if (escape_ == 2) {
        // Parameters until the final byte.
        if (c >= 0x40 && c <= 0x7e) escape_ = 0;
        return;
    }
    if (escape_ == 3) {
        escape_ = 0;
        return;
    }
    if (c >= 0x80) {
        if (c < 0xc0 && !partial_.empty()) {
            partial_ += static_cast<char>(c);
            if (partial_.size() == partialLength_) {
                typing_ += partial_;
                partial_.clear();
            }
            return;
        }
        // A lead byte starts a character; a stray byte stands for itself (the console escapes it).
        partial_.clear();
        partialLength_ = lineEditorLength(c);
        if (partialLength_ == 0) {
            typing_ += static_cast<char>(c);
        } else {
            partial_ += static_cast<char>(c);
        }
        return;
    }
    partial_.clear();
    switch (c) {
        case '\r':
        case '\n':
            lines_.push_back(typing_);
            typing_.clear();
            return;
        case kBackspace:
        case kDelete:
            eraseCharacter();
            return;
        case kKillLine:
            typing_.clear();
            return;
        case kEraseWord:
            while (!typing_.empty() && typing_.back() == ' ') typing_.pop_back();
            while (!typing_.empty() && typing_.back() != ' ') eraseCharacter();
            return;
        case kEndOfInput:
            if (typing_.empty()) ended_ = true;
            return;
        case kEscape:
            escape_ = 1;
            return;
        case '\t':
            typing_ += ' ';
            return;
        default:
            // Other control keys type nothing.
            if (c >= 0x20) typing_ += static_cast<char>(c);
    }
}

void LineEditor::eraseCharacter() {
    if (typing_.empty()) return;
    // The last character, with all of its bytes.
    size_t at = typing_.size() - 1;
    while (at > 0 && (static_cast<unsigned char>(typing_[at]) & 0xc0) == 0x80) --at;
    typing_.erase(at);
}

}  // namespace quorvi
