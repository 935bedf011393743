#pragma once

#include <string_view>

// The cinemas' seat-order pages, shared by the client and the platform that serves them.
namespace quorvi::deployment {

// Where the seat-order pages are served, apart from the services.
inline constexpr std::string_view kSeatPageHost = "film.quorvi.test";
// The host a seat-order page links to when it speaks to the app; pages write it either way.
inline constexpr std::string_view kSeatBridgeHost = "seatbridge.quorvi.app";
inline constexpr std::string_view kSeatBridgeHostUpper = "seatBridge.quorvi.app";

}  // namespace quorvi::deployment
