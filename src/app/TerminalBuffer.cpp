#include "app/TerminalBuffer.h"

#include "platform/testing/TerminalText.h"

namespace quorvi {

TerminalBuffer::int_type TerminalBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    pending_ += traits_type::to_char_type(c);
    if (pending_.back() == '\n') passLines();
    return c;
}

std::streamsize TerminalBuffer::xsputn(const char* text, std::streamsize count) {
    pending_.append(text, static_cast<size_t>(count));
    passLines();
    return count;
}

int TerminalBuffer::sync() {
    // A line cut short (the prompt's, a flush) goes out too: a sequence is only judged whole.
    if (!pending_.empty()) target_ << platform::TerminalText::printable(pending_);
    pending_.clear();
    target_.flush();
    return 0;
}

void TerminalBuffer::passLines() {
    const size_t end = pending_.rfind('\n');
    if (end == std::string::npos) return;
    target_ << platform::TerminalText::printable(pending_.substr(0, end + 1));
    pending_.erase(0, end + 1);
}

}  // namespace quorvi
