/*
 * Checks a chunked body's framing one byte at a time with a state machine, so the caller knows
 * where the body ends without reading past it. The caller asks nextRun how many bytes it may hand
 * on, then passes them to readOn, which skips chunk data in bulk and gives every framing byte to
 * readByte. Once the framing breaks, the state stays broken and every later call fails.
 */
#include "ChunkedFraming.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "HexDigit.h"

namespace quorvi {

namespace {

// Fifteen digits are more than any bound the server sets and cannot overflow.
constexpr int kSizeDigitsAtMost = 15;

}  // namespace

// Done and broken give 0, so the caller hands on nothing more; during data the chunk's remainder
// is clamped to SIZE_MAX for narrow size_t.
size_t ChunkedFraming::nextRun() const {
    if (state_ == State::done || state_ == State::broken) return 0;
    return state_ == State::data ? static_cast<size_t>(std::min<std::uint64_t>(left_, SIZE_MAX)) : 1;
}

bool ChunkedFraming::readOn(const char* data, size_t size) {
    for (size_t i = 0; i < size && state_ != State::broken;) {
        if (state_ == State::data) {
            // A data run takes the smaller of what the chunk still needs and what is left here:
            // with 10 bytes left in the chunk and 4 given, 4 are taken and the state stays data
            // with 6 left.
            const size_t run = static_cast<size_t>(std::min<std::uint64_t>(left_, size - i));
            left_ -= run;
            i += run;
            if (left_ == 0) state_ = State::dataCr;
            continue;
        }
        if (!readByte(data[i++])) state_ = State::broken;
    }
    return state_ != State::broken;
}

// Only the size line's bytes count toward kMaxSizeLine, its CR included; a CR ends the line only
// after a digit, so "1a\r\n" sets left_ to 26 and enters data.
bool ChunkedFraming::readByte(char c) {
    const bool sizeLine = state_ == State::size || state_ == State::sizeSpace || state_ == State::extension;
    if (sizeLine && ++lineLength_ > kMaxSizeLine) return false;
    if (sizeLine && c == '\r') {
        if (digits_ == 0) return false;
        state_ = State::sizeLf;
        return true;
    }
    switch (state_) {
        case State::size:
            if (const int digit = hexDigit(c); digit >= 0) {
                if (++digits_ > kSizeDigitsAtMost) return false;
                left_ = left_ * 16 + static_cast<std::uint64_t>(digit);
                return true;
            }
            if (digits_ == 0) return false;
            state_ = State::sizeSpace;
            [[fallthrough]];
        case State::sizeSpace:
            if (c == ';') state_ = State::extension;
            return c == ';' || c == ' ' || c == '\t';
        case State::extension: {
            const auto byte = static_cast<unsigned char>(c);
            return !((byte < 0x20 && c != '\t') || byte == 0x7f);
        }
        case State::sizeLf:
            if (c != '\n') return false;
            // A zero size is the last chunk: only a bare CRLF may follow, so any trailer field
            // breaks the framing.
            state_ = left_ == 0 ? State::lastCr : State::data;
            digits_ = 0;
            lineLength_ = 0;
            return true;
        case State::dataCr:
        case State::lastCr:
            if (c != '\r') return false;
            state_ = state_ == State::dataCr ? State::dataLf : State::lastLf;
            return true;
        case State::dataLf:
        case State::lastLf:
            if (c != '\n') return false;
            state_ = state_ == State::dataLf ? State::size : State::done;
            return true;
        // Any byte after the final CRLF lands here and breaks the framing.
        default:
            return false;
    }
}

}  // namespace quorvi
