#pragma once

#include <string_view>

// Values of this deployment that the platform's services share with the client.
// Each is defined here and nowhere else.
namespace quorvi::deployment {

inline constexpr std::string_view kBaseDataHost = "base.quorvi.test";
inline constexpr std::string_view kCustomerHost = "customer.quorvi.test";
inline constexpr std::string_view kPartnerHost = "partner.quorvi.test";
inline constexpr std::string_view kMovieHost = "movie.quorvi.test";
inline constexpr std::string_view kProductHost = "product.quorvi.test";
inline constexpr std::string_view kOrderHost = "order.quorvi.test";
inline constexpr std::string_view kPaymentHost = "payment.quorvi.test";
inline constexpr std::string_view kLetterHost = "letter.quorvi.test";
inline constexpr std::string_view kBehaviourHost = "behaviour.quorvi.test";

// Every service answers on this path of its host, plain HTTP on the default port.
inline constexpr std::string_view kServicePath = "/services/default.aspx";

// Appended to the req text before digesting; never sent.
inline constexpr std::string_view kSigningSalt = "d3b8e80f-85c8-4312-b37e-3e19a2c9257d";

// Follows the device identifier in the key text that passwords are encrypted with.
inline constexpr std::string_view kPasswordKeySuffix = "7e5534f6-1428-4a8c-a83b-a1b87c3b9391";

// Keys of the platform kits, as registered for this application.
inline constexpr std::string_view kShareAppKey = "5a1c3e7b9d2f4a6c8e0b1d3f";
inline constexpr std::string_view kAnalyticsAppKey = "6b2d4f8a0c3e5b7d9f1a2c4e";
inline constexpr std::string_view kChatAppId = "qv3f8a1c6e2b9d4a07";
inline constexpr std::string_view kChatAppSecret = "9c4e1a7f3b8d2e6a0f5c9b3d7e1a4f8c";
inline constexpr std::string_view kMessengerAppId = "1104783652";
inline constexpr std::string_view kMessengerAppKey = "Qv7k2Lm9Xp4Rt8Zw";

// The platform's web site for phones, the link of shared items.
inline constexpr std::string_view kMobileSiteUrl = "http://m.quorvi.test";
// Links into the application come from hosts containing this domain.
inline constexpr std::string_view kWebSiteDomain = "quorvi.test";

}  // namespace quorvi::deployment
