#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvi {

// A request's line and header fields, checked as they arrive and before the HTTP library parses
// them, so that the server and anything in front of it read one framing: every line ends in CRLF,
// a field is a name of token characters, a colon and a value without control characters, a length
// is digits (a repeated one the same), at most one transfer coding, and no GET or HEAD carries a
// body. The head costs at most its limits: its size, the number of its fields and a line's length.
// A Range field is left out of what the library reads: the server answers every request whole,
// so no small request has an answer built of many copies of a large one. So is an HTTP/1.0
// request's Expect, which such a server ignores.
class RequestHead {
  public:
    enum class Framing { none, length, chunked };

    struct Limits {
        size_t size;  // the request line and the fields, the blank line included
        size_t fields;
        size_t lineLength;  // a request line or a field, CRLF included
    };

    explicit RequestHead(Limits limits) : limits_(limits) {}

    // Starts on the head of the next request.
    void reset();

    // Reads on through text, the head's bytes from its first (more of them than at the last
    // call): true once the head is whole, or refused.
    bool readOn(std::string_view text);

    bool whole() const { return size_ > 0 && status_ == 0; }
    // The status a refused head is answered with (0: not refused) and why.
    int status() const { return status_; }
    const char* refusal() const { return refusal_; }

    // Of a whole head: the blank lines before the request line, which a server ignores (a client
    // may end a body with an extra CRLF), the head's bytes after them up to and with its blank
    // line, and how its body is framed.
    size_t leading() const { return leading_; }
    size_t size() const { return size_ - leading_ - leftOut_; }
    Framing framing() const { return framing_; }
    std::uint64_t contentLength() const { return contentLength_; }
    bool compressed() const { return compressed_; }

    // Of a whole head, in text (the bytes read, from the first): moves its lines but the fields
    // the server ignores to its end, and returns where the head now begins (after its blank lines
    // and the lines left out), so size() bytes from there are the head to hand on.
    size_t leaveOutIgnored(char* text);

  private:
    void refuse(int status, const char* why);
    void readLine(std::string_view line, size_t lineStart);
    void readRequestLine(std::string_view line);
    void readField(std::string_view name, std::string_view value, size_t lineStart);
    void settleFraming();

    Limits limits_;
    size_t scanned_ = 0;  // bytes looked at
    size_t lineStart_ = 0;
    size_t lines_ = 0;
    size_t leading_ = 0;
    size_t size_ = 0;  // from the first byte
    int status_ = 0;
    const char* refusal_ = "";
    bool bodyless_ = false;  // GET and HEAD
    bool http10_ = false;
    bool hasLength_ = false;
    std::uint64_t contentLength_ = 0;
    int codings_ = 0;
    bool chunked_ = false;
    bool hasHost_ = false;
    bool compressed_ = false;
    Framing framing_ = Framing::none;
    // The ignored fields' lines (their start and size, CRLF included), at most one a field.
    std::vector<std::pair<size_t, size_t>> ignored_;
    size_t leftOut_ = 0;
};

}  // namespace quorvi
