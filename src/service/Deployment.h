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

}  // namespace quorvi::deployment
