#pragma once

#include <cstddef>
#include <cstdint>

namespace quorvi {

// The chunks of a body checked as their bytes are handed on, so that a body the server reads as
// chunks ends where any other reader would end it: a chunk's size is hexadecimal digits on a line
// of its own (extensions after a semicolon), its data is followed by CRLF, and the last chunk by
// a CRLF (no trailer fields). A broken framing is refused rather than read some other way, and a
// size line costs at most kMaxSizeLine bytes.
class ChunkedFraming {
  public:
    static constexpr size_t kMaxSizeLine = 1024;

    // How many of the next bytes may be handed on at once: the rest of a chunk's data, else one,
    // so no byte past the body's end is ever taken from the next request.
    size_t nextRun() const;
    // Reads bytes on; false once they break the framing.
    bool readOn(const char* data, size_t size);
    bool done() const { return state_ == State::done; }

  private:
    enum class State {
        size,
        sizeSpace,
        extension,
        sizeLf,
        data,
        dataCr,
        dataLf,
        lastCr,
        lastLf,
        done,
        broken
    };

    bool readByte(char c);

    State state_ = State::size;
    int digits_ = 0;
    size_t lineLength_ = 0;
    std::uint64_t left_ = 0;  // of a chunk's data
};

}  // namespace quorvi
