/*
 * Table tests for SeatOrderBridge's static helpers. A bridge address is recognised only by one of
 * two exact prefixes that differ in the case of one letter. A close link is one whose tail starts
 * with "close". The tail is the address with the prefix cut out, and it splits into name-value
 * pairs kept exactly as written.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cinema/SeatOrderBridge.h"

using namespace quorvi;

namespace {

// The two forms differ only in the "B" of the host name.
constexpr const char* kLower = "http://seatbridge.quorvi.app/";
constexpr const char* kUpper = "http://seatBridge.quorvi.app/";

std::string bridgeLower(const std::string& tail) {
    return kLower + tail;
}
std::string bridgeUpper(const std::string& tail) {
    return kUpper + tail;
}

// After the prefix, "close" is matched as lower-case text at the start of the tail, so a query
// after it still closes, while "Close" or an empty tail does not. The prefix must match exactly,
// including the scheme, the case of the host and the final slash.
TEST(SeatOrderBridgeTest, BridgeLinksAreKnownByEitherFormOfTheHostAndNothingElse) {
    struct Case {
        std::string address;
        std::optional<std::string> prefix;
        bool close;
    };
    const Case cases[] = {
        {bridgeLower("playid=9104&seats=4-5"), kLower, false},
        {bridgeUpper("playid=9104&seats=4-5"), kUpper, false},
        {bridgeLower("close"), kLower, true},
        {bridgeUpper("close"), kUpper, true},
        {bridgeLower("close?from=page"), kLower, true},
        {bridgeLower("Close"), kLower, false},
        {bridgeLower(""), kLower, false},
        // Exact otherwise: the scheme, the other letters' case and the slash all count.
        {"HTTP://seatbridge.quorvi.app/close", std::nullopt, false},
        {"https://seatbridge.quorvi.app/close", std::nullopt, false},
        {"http://SEATBRIDGE.quorvi.app/close", std::nullopt, false},
        {"http://seatbridge.quorvi.app", std::nullopt, false},
        {"http://film.quorvi.test/moviewap/?play_id=9104", std::nullopt, false},
        {"", std::nullopt, false},
    };
    const std::vector<std::string> both = SeatOrderBridge::prefixes();
    // The order matters: prefixes() lists the upper-case form before the lower-case one.
    EXPECT_EQ(both, (std::vector<std::string>{kUpper, kLower})) << "the upper-case form first";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(SeatOrderBridge::prefixOf(c.address), c.prefix);
        EXPECT_EQ(SeatOrderBridge::isCloseLink(c.address), c.close);
    }
}

// Every copy of the matched prefix is cut, wherever it appears, but a copy of the other form is
// left in place.
TEST(SeatOrderBridgeTest, ALockLinksTailIsTheAddressWithoutEveryCopyOfItsOwnPrefix) {
    struct Case {
        std::string address;
        std::string tail;
    };
    const Case cases[] = {
        {bridgeLower("playid=9104&seats=4-5"), "playid=9104&seats=4-5"},
        {bridgeUpper("playid=9105") + kUpper, "playid=9105"},
        {bridgeLower("a=1&b=") + kLower + "&c=3", "a=1&b=&c=3"},
        // Only the form the address begins with is cut.
        {bridgeLower("a=") + kUpper, std::string("a=") + kUpper},
        {bridgeUpper(""), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const auto prefix = SeatOrderBridge::prefixOf(c.address);
        ASSERT_TRUE(prefix);
        EXPECT_EQ(SeatOrderBridge::tailOf(c.address, *prefix), c.tail);
    }
}

// The tail splits on "&", and each piece splits at its first "=". Anything after a second "=" is
// dropped, as in "4-7=x". Nothing is trimmed or decoded, duplicate names are kept in order, and
// pieces without "=", empty ones included, are left out.
TEST(SeatOrderBridgeTest, ATailSplitsIntoNameValuePairsTakenAsTheyStand) {
    using Pairs = std::vector<SeatOrderBridge::Pair>;
    struct Case {
        std::string tail;
        Pairs pairs;
    };
    const Case cases[] = {
        {"playid=9104&seats=4-5,4-6", {{"playid", "9104"}, {"seats", "4-5,4-6"}}},
        {"seats=4-7=x", {{"seats", "4-7"}}},
        {"note=%E5%BA%A7&+a+=+1+", {{"note", "%E5%BA%A7"}, {"+a+", "+1+"}}},
        {" a = 1 ", {{" a ", " 1 "}}},
        {"seats=1-1&seats=1-2", {{"seats", "1-1"}, {"seats", "1-2"}}},
        // An empty name is a name; a pair without "=" has no value and is left out.
        {"=5", {{"", "5"}}},
        {"==", {{"", ""}}},
        {"a=", {{"a", ""}}},
        {"lone&a=1&&b=2&", {{"a", "1"}, {"b", "2"}}},
        {"", {}},
        {"&", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        EXPECT_EQ(SeatOrderBridge::pairsOf(c.tail), c.pairs);
    }
}

}  // namespace
