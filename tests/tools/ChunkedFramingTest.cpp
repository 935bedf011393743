/*
 * Checks ChunkedFraming, which reads a chunked body piece by piece and reports when the last chunk
 * is in or refuses the framing. Every case is fed twice, in the runs nextRun asks for and then a
 * byte at a time, so where a body ends or is refused must not depend on how reads split it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "ChunkedFraming.h"

using namespace quorvi;

namespace {

// Feeds a body as the server hands it on: at most nextRun() bytes a time, or a byte at a time.
ChunkedFraming readChunks(std::string_view body, bool byteByByte, bool& broken) {
    ChunkedFraming chunks;
    broken = false;
    while (!body.empty() && !chunks.done()) {
        // nextRun may ask for more than is left, so the run is clamped to the bytes that remain.
        const size_t run = std::min(byteByByte ? 1 : chunks.nextRun(), body.size());
        // A refused run stops the feed and marks the body broken; bytes are dropped from the front
        // only after readOn has taken them.
        if (!chunks.readOn(body.data(), run)) {
            broken = true;
            break;
        }
        body.remove_prefix(run);
    }
    return chunks;
}

TEST(ChunkedFramingTest, ChunksEndWhereEveryReaderEndsThemOrAreRefused) {
    // A body may be neither done nor broken, as with half a body: the reader is still waiting for
    // the rest.
    const struct {
        const char* what;
        std::string body;
        bool done;    // read whole
        bool broken;  // refused
    } cases[] = {
        {"two chunks", "5\r\nhello\r\nA\r\n0123456789\r\n0\r\n\r\n", true, false},
        {"an extension", "5;name=value\r\nhello\r\n0\r\n\r\n", true, false},
        {"space before an extension", "5 \t;x\r\nhello\r\n0\r\n\r\n", true, false},
        {"leading zeros", "0005\r\nhello\r\n000\r\n\r\n", true, false},
        {"half a body", "5\r\nhel", false, false},
        {"a prefix", "0x5\r\nhello\r\n0\r\n\r\n", false, true},
        {"a sign", "+5\r\nhello\r\n0\r\n\r\n", false, true},
        {"no size", "\r\nhello\r\n0\r\n\r\n", false, true},
        {"text after the size", "5 x\r\nhello\r\n0\r\n\r\n", false, true},
        {"data not followed by CRLF", "5\r\nhelloGET / HTTP/1.1\r\n\r\n", false, true},
        {"a line feed alone", "5\nhello\r\n0\r\n\r\n", false, true},
        {"trailer fields", "5\r\nhello\r\n0\r\nX-Sum: 1\r\n\r\n", false, true},
        {"a size past counting", "1000000000000000\r\n", false, true},
        {"a size line past its limit", "5;" + std::string(ChunkedFraming::kMaxSizeLine, 'e') + "\r\n", false,
         true},
    };
    // Every case runs in both feeding modes and must give the same outcome in each.
    for (const auto& item : cases) {
        for (bool byteByByte : {false, true}) {
            SCOPED_TRACE(std::string(item.what) + (byteByByte ? ", a byte at a time" : ", in runs"));
            bool broken = false;
            const ChunkedFraming chunks = readChunks(item.body, byteByByte, broken);
            EXPECT_EQ(broken, item.broken);
            EXPECT_EQ(chunks.done(), item.done);
        }
    }
    // Once the last chunk is in, nothing more is taken.
    bool broken = false;
    EXPECT_EQ(readChunks("0\r\n\r\n", false, broken).nextRun(), 0u);
}

}  // namespace
