#pragma once

#include "platform/foundation/Json.h"

namespace quorvi {

class ActionTable;
class ServiceCall;

// What the merchant pages ask about one merchant: its record with facilities, trade details,
// reviews, offers and nearby coupons; its products page by page; a salon's stylists.
class PartnerDetailService {
  public:
    static void addActions(ActionTable& table);

    // The merchant of "partnerid" in detail.
    static platform::Json getPartnerDetail(const ServiceCall& call);
    // One page of the merchant's deals and coupons under "products".
    static platform::Json getPartnersAllProduct(const ServiceCall& call);
    // The stylists of the salon "partnerid" with their works.
    static platform::Json getPartnerCustomerList(const ServiceCall& call);

    static constexpr const char* kUnknownPartnerNotice = "该商户不存在";
    // Coupons of neighbouring merchants offered on a merchant page.
    static constexpr int kNearbyItems = 4;
};

}  // namespace quorvi
