/*
 * Checks an HTTP/1.x request head as its bytes arrive, before a library parses it. The caller
 * passes readOn the whole buffer from its first byte each time, and scanned_ and lineStart_ carry
 * the scan from call to call, so each byte is searched once. readOn sends each CRLF-ended line to
 * readLine, which passes the first to readRequestLine and the rest to readField; the blank line
 * that ends the head runs settleFraming. The first refusal stops all further reading, and only a
 * whole head can then be compacted by leaveOutIgnored.
 */
#include "RequestHead.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace quorvi {

namespace {

bool isTokenChar(char c) {
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool isToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, isTokenChar);
}

// Control characters but the tab; bytes from 0x80 are text.
bool isControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t') || byte == 0x7f;
}

// Only the first argument is folded, so expected must be given in lower case; only ASCII letters
// fold.
bool sameName(std::string_view name, std::string_view expected) {
    return name.size() == expected.size() &&
           std::equal(name.begin(), name.end(), expected.begin(),
                      [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a + ('a' - 'A') : a) == b; });
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Eighteen digits cannot overflow; a length that long is refused for its size anyway.
constexpr size_t kLengthDigitsAtMost = 18;

}  // namespace

// Assigning a fresh object keeps the limits and clears every other member, the list of ignored
// lines included.
void RequestHead::reset() {
    *this = RequestHead(limits_);
}

void RequestHead::refuse(int status, const char* why) {
    // Only the first refusal is kept, so the status and reason describe the earliest problem found
    // in the head.
    if (status_ != 0) return;
    status_ = status;
    refusal_ = why;
}

bool RequestHead::readOn(std::string_view text) {
    // Once the head is refused or whole, later calls do nothing and report it done.
    if (status_ != 0 || size_ > 0) return true;
    while (scanned_ < text.size()) {
        // Only bytes past scanned_ are searched; a line split across calls is still taken from
        // lineStart_, which stays at its start until its LF arrives.
        const size_t end = text.find('\n', scanned_);
        if (end == std::string_view::npos) {
            scanned_ = text.size();
            break;
        }
        scanned_ = end + 1;
        const size_t lineStart = lineStart_;
        std::string_view line = text.substr(lineStart, end - lineStart);
        lineStart_ = scanned_;
        // The count includes CR and LF: with a limit of 8192, a line of 8190 characters plus CRLF
        // passes and one of 8191 is refused.
        if (line.size() + 1 > limits_.lineLength) {
            refuse(lines_ == 0 ? 414 : 431,
                   lines_ == 0 ? "request line too long" : "request header field too large");
            return true;
        }
        // A bare LF ends no line, so a reader that also splits on LF cannot see different lines.
        if (line.empty() || line.back() != '\r') {
            refuse(400, "request line or header field not ended by CRLF");
            return true;
        }
        line.remove_suffix(1);
        if (!line.empty()) {
            readLine(line, lineStart);
            if (status_ != 0) return true;
        } else if (lines_ == 0) {
            leading_ = scanned_;
        } else {
            // size_ counts from the first byte: "GET / HTTP/1.1\r\nHost: a\r\n\r\n" gives 16 + 9 +
            // 2 = 27.
            size_ = scanned_;
            if (size_ > limits_.size)
                refuse(431, "request header too large");
            else
                settleFraming();
            return true;
        }
    }
    // A line or head still arriving is refused as soon as it passes its limit, without waiting for
    // its end.
    if (scanned_ - lineStart_ > limits_.lineLength)
        refuse(lines_ == 0 ? 414 : 431,
               lines_ == 0 ? "request line too long" : "request header field too large");
    else if (scanned_ > limits_.size)
        refuse(431, "request header too large");
    return status_ != 0;
}

void RequestHead::readLine(std::string_view line, size_t lineStart) {
    // Control characters are checked before the line is dispatched, so they refuse the request
    // line as well as fields.
    if (std::ranges::any_of(line, isControl)) return refuse(400, "request head holds a control character");
    if (lines_++ == 0) return readRequestLine(line);
    // lines_ now counts the request line too, so lines_ - 1 is this field's number; with a limit
    // of 100 the 101st field is refused.
    if (lines_ - 1 > limits_.fields) return refuse(431, "request has too many header fields");
    const size_t colon = line.find(':');
    // A space before the colon or at the line's start (a folded line) makes no name.
    if (colon == std::string_view::npos || !isToken(line.substr(0, colon)))
        return refuse(400, "request header field malformed");
    readField(line.substr(0, colon), trimmed(line.substr(colon + 1)), lineStart);
}

void RequestHead::readRequestLine(std::string_view line) {
    const size_t methodEnd = line.find(' ');
    // With no first space, targetEnd stays npos and the line is refused; two spaces together (an
    // empty target) are refused too.
    const size_t targetEnd = methodEnd == std::string_view::npos ? methodEnd : line.find(' ', methodEnd + 1);
    if (targetEnd == std::string_view::npos || targetEnd == methodEnd + 1 ||
        !isToken(line.substr(0, methodEnd)))
        return refuse(400, "request line malformed");
    const std::string_view method = line.substr(0, methodEnd);
    const std::string_view version = line.substr(targetEnd + 1);
    // The version is everything after the second space, so a target holding a space leaves a
    // version that fails here with 505.
    if (version != "HTTP/1.1" && version != "HTTP/1.0") return refuse(505, "HTTP version not supported");
    bodyless_ = method == "GET" || method == "HEAD";
    http10_ = version == "HTTP/1.0";
}

void RequestHead::readField(std::string_view name, std::string_view value, size_t lineStart) {
    // An HTTP/1.0 client knows no interim answer: it would read a 100 (Continue) as the answer.
    if (sameName(name, "range") || (http10_ && sameName(name, "expect"))) {
        // scanned_ is already past this line's LF, so the span runs from the line's start through
        // its CRLF.
        ignored_.emplace_back(lineStart, scanned_ - lineStart);
    } else if (sameName(name, "content-length")) {
        if (value.empty() || value.size() > kLengthDigitsAtMost ||
            !std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; }))
            return refuse(400, "request length malformed");
        std::uint64_t length = 0;
        // At most 18 digits keeps the value below 10^18, well within uint64.
        for (char c : value) length = length * 10 + static_cast<std::uint64_t>(c - '0');
        // Two readers taking different ones would split the bytes into different requests.
        if (hasLength_ && length != contentLength_) return refuse(400, "request has conflicting lengths");
        hasLength_ = true;
        contentLength_ = length;
    } else if (sameName(name, "transfer-encoding")) {
        // Every Transfer-Encoding field counts, and only the last sets chunked_; a value such as
        // "gzip, chunked" is not chunked and ends in 501.
        ++codings_;
        chunked_ = sameName(value, "chunked");
    } else if (sameName(name, "host")) {
        if (hasHost_) return refuse(400, "request has more than one Host");
        hasHost_ = true;
    } else if (sameName(name, "content-encoding")) {
        // The last Content-Encoding field decides.
        compressed_ = !value.empty() && !sameName(value, "identity");
    }
}

size_t RequestHead::leaveOutIgnored(char* text) {
    if (!whole() || leftOut_ > 0) return leading_ + leftOut_;
    // From the last line left out to the first, the lines after each move on by what is left out
    // after them, so the kept lines close up against the head's end.
    size_t keptEnd = size_;
    // For example, leading 0, size 30 and one ignored line at 16 of 9 bytes: bytes 25 to 30 stay,
    // leftOut_ becomes 9, and bytes 0 to 16 move to 9, so the head handed on is bytes 9 to 30 and
    // size() is 21.
    for (auto at = ignored_.rbegin(); at != ignored_.rend(); ++at) {
        const size_t keptStart = at->first + at->second;
        std::memmove(text + keptStart + leftOut_, text + keptStart, keptEnd - keptStart);
        leftOut_ += at->second;
        keptEnd = at->first;
    }
    std::memmove(text + leading_ + leftOut_, text + leading_, keptEnd - leading_);
    return leading_ + leftOut_;
}

void RequestHead::settleFraming() {
    // A length would be ignored for the chunks; whoever trusts it reads another body.
    if (codings_ > 0 && hasLength_) return refuse(400, "request has both a length and a transfer coding");
    if (codings_ > 1) return refuse(400, "request has more than one transfer coding");
    if (codings_ == 1 && !chunked_) return refuse(501, "transfer coding not supported");
    // Content-Length: 0 gives none, so a GET with a zero length passes the check below.
    framing_ = chunked_ ? Framing::chunked : contentLength_ > 0 ? Framing::length : Framing::none;
    // Their body would be left unread, to be taken for the next request.
    if (bodyless_ && framing_ != Framing::none) return refuse(400, "a GET or HEAD request has no body");
}

}  // namespace quorvi
