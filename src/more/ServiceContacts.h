#pragma once

namespace quorvi {

// The platform operator's fixed contacts: the customer-service number the screens show, the
// hotline the More tab dials (a second line), and the web site.
inline constexpr const char* kServiceNumberShown = "400-660-0371";
inline constexpr const char* kServiceHotline = "4006600372";
inline constexpr const char* kServiceNumberDisplay = "0371-65595888";
inline constexpr const char* kServiceNumberDigits = "037165595888";
inline constexpr const char* kPlatformWebSite = "http://www.quorvi.example";

}  // namespace quorvi
