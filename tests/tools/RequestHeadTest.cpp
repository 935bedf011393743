/*
 * Tests the incremental HTTP request-head reader with small limits. Each head is fed whole, then
 * as a prefix that grows one byte per call, and the test checks that both ways give the same
 * status, framing and length. Status 0 means the head is accepted. Any other value is the HTTP
 * status of the refusal, with refusal() giving its text. A last test checks how leaveOutIgnored
 * rewrites an accepted head in place, leaving out leading blank lines and every Range field.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "RequestHead.h"

using namespace quorvi;
using namespace std::string_literals;

namespace {

// Only size (1024) is read by name below. The cases exceed the other two limits with five fields
// against 4 and with 130-character lines against 128.
constexpr RequestHead::Limits kLimits{1024, 4, 128};

// Reads a head as it arrives: all at once, or a byte at a time.
RequestHead readHead(std::string_view text, bool byteByByte) {
    // A fresh reader for each case, so no state carries over between runs.
    RequestHead head(kLimits);
    // Byte by byte, readOn sees the first 1, 2, 3… bytes, the same buffer growing. At once, it
    // sees the full text in one call. The loop stops as soon as readOn reports true.
    for (size_t size = byteByByte ? 1 : text.size(); size <= text.size(); ++size)
        if (head.readOn(text.substr(0, size))) break;
    // If readOn never reports true, the reader is returned as the full text left it.
    return head;
}

TEST(RequestHeadTest, AHeadIsReadOneWayOrRefused) {
    using Framing = RequestHead::Framing;
    // Refused cases leave framing and length at their zero defaults, because they are never
    // compared.
    const struct {
        const char* what;
        std::string text;
        int status;
        Framing framing;
        size_t length;
    } cases[] = {
        {"a GET", "GET / HTTP/1.1\r\nHost: a\r\n\r\n", 0, Framing::none, 0},
        {"a GET of no length", "GET / HTTP/1.0\r\nContent-Length: 0\r\n\r\n", 0, Framing::none, 0},
        {"a length given twice alike", "POST / HTTP/1.1\r\ncontent-length: 5\r\nContent-Length:5 \r\n\r\n", 0,
         Framing::length, 5},
        {"chunks in any case", "POST / HTTP/1.1\r\nTransfer-Encoding: Chunked\r\n\r\n", 0, Framing::chunked,
         0},
        {"lengths that differ", "POST / HTTP/1.1\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\n", 400},
        {"a list of lengths", "POST / HTTP/1.1\r\nContent-Length: 5, 5\r\n\r\n", 400},
        {"a length too long to count", "POST / HTTP/1.1\r\nContent-Length: 1234567890123456789\r\n\r\n", 400},
        {"a length and chunks", "POST / HTTP/1.1\r\nContent-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n",
         400},
        {"two codings", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n",
         400},
        {"another coding", "POST / HTTP/1.1\r\nTransfer-Encoding: gzip\r\n\r\n", 501},
        {"a HEAD with a body", "HEAD / HTTP/1.1\r\nContent-Length: 1\r\n\r\n", 400},
        {"two hosts", "GET / HTTP/1.1\r\nHost: a\r\nHost: b\r\n\r\n", 400},
        {"a control character", "GET / HTTP/1.1\r\nX: a\0b\r\n\r\n"s, 400},
        {"a bare carriage return", "GET / HTTP/1.1\r\nX: a\rb\r\n\r\n", 400},
        {"no colon", "GET / HTTP/1.1\r\nHost\r\n\r\n", 400},
        {"another version", "GET / HTTP/2.0\r\n\r\n", 505},
        {"no target", "GET HTTP/1.1\r\n\r\n", 400},
        {"too many fields", "GET / HTTP/1.1\r\na:1\r\nb:2\r\nc:3\r\nd:4\r\ne:5\r\n\r\n", 431},
        {"a field too long", "GET / HTTP/1.1\r\nX: " + std::string(130, 'x') + "\r\n\r\n", 431},
        {"a request line too long", "GET /" + std::string(130, 'x') + " HTTP/1.1\r\n\r\n", 414},
    };
    // Each case runs both ways, so a result that depends on where a read ends shows up as one
    // failing trace.
    for (const auto& item : cases) {
        for (bool byteByByte : {false, true}) {
            SCOPED_TRACE(std::string(item.what) + (byteByByte ? ", a byte at a time" : ", at once"));
            const RequestHead head = readHead(item.text, byteByByte);
            EXPECT_EQ(head.status(), item.status) << head.refusal();
            // A refused head is checked only for its status.
            if (item.status != 0) continue;
            EXPECT_TRUE(head.whole());
            // The whole text is the head, so no byte beyond it was counted.
            EXPECT_EQ(head.size(), item.text.size());
            EXPECT_EQ(head.framing(), item.framing);
            EXPECT_EQ(head.contentLength(), item.length);
        }
    }
}

// "GET /next" follows the first head's end and must not be counted in its size.
TEST(RequestHeadTest, BlankLinesBeforeARequestAreLeftOutAndWhatFollowsItsHeadIsNotRead) {
    const std::string text = "\r\n\r\nGET / HTTP/1.1\r\n\r\nGET /next";
    const RequestHead head = readHead(text, true);
    EXPECT_TRUE(head.whole());
    // The four leading bytes are counted in leading(), apart from the head's size().
    EXPECT_EQ(head.leading(), 4u);
    EXPECT_EQ(head.size(), std::string("GET / HTTP/1.1\r\n\r\n").size());

    // Endless blank lines count against the head's size.
    std::string blanks;
    while (blanks.size() <= kLimits.size) blanks += "\r\n";
    // The loop appends "\r\n" until the text exceeds 1024 bytes, stopping at 1026. Read at once,
    // these blank lines alone are refused with 431, the same as an oversized head.
    const RequestHead endless = readHead(blanks, false);
    EXPECT_EQ(endless.status(), 431);
}

// The server answers every request whole: its Range fields, wherever and however often they
// stand, never reach the library, and the rest of the head and what follows it stay as sent.
TEST(RequestHeadTest, RangeFieldsAreLeftOutOfTheHeadHandedOn) {
    // Every case must reduce to this text. The value "range" of X-B shows that only a field's name
    // makes it a Range field, in any letter case.
    const std::string kept = "GET /p HTTP/1.1\r\nHost: a\r\nX-B: range\r\n\r\n";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"no range", kept},
        {"a range first", "GET /p HTTP/1.1\r\nRange: bytes=0-,0-\r\nHost: a\r\nX-B: range\r\n\r\n"},
        {"a range last", "GET /p HTTP/1.1\r\nHost: a\r\nX-B: range\r\nrange:bytes=1-2\r\n\r\n"},
        {"ranges between and after", "GET /p HTTP/1.1\r\nHost: a\r\nRANGE: bytes=0-\r\nX-B: range\r\nRange: x\r\n\r\n"},
        {"blank lines before", "\r\n\r\nGET /p HTTP/1.1\r\nHost: a\r\nRange: bytes=0-\r\nX-B: range\r\n\r\n"},
    };
    for (const auto& item : cases) {
        for (bool byteByByte : {false, true}) {
            SCOPED_TRACE(std::string(item.what) + (byteByByte ? ", a byte at a time" : ", at once"));
            // "NEXT" stands after each head to show that the bytes following it stay in place.
            std::string text = item.text + "NEXT";
            RequestHead head = readHead(text, byteByByte);
            ASSERT_TRUE(head.whole()) << head.refusal();
            // The buffer is rewritten in place, and the returned offset is where the kept head
            // begins, after any blank lines. size() then counts only the kept head, and "NEXT"
            // follows it directly.
            const size_t begin = head.leaveOutIgnored(text.data());
            EXPECT_EQ(text.substr(begin, head.size()), kept);
            EXPECT_EQ(text.substr(begin + head.size()), "NEXT");
            // Asked again, it tells the same.
            EXPECT_EQ(head.leaveOutIgnored(text.data()), begin);
        }
    }
}

}  // namespace
