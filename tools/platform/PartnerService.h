#pragma once

#include "platform/foundation/Json.h"

namespace quorvi {

class ActionTable;
class ServiceCall;

// The partner service: the category tree and the merchant lists.
class PartnerService {
  public:
    static void addActions(ActionTable& table);

    // Every category, tops ("parentid" "0") and their sub-categories, in one list.
    static platform::Json getCategoryList(const ServiceCall& call);
    // One page of the merchants that pass the filters (city, district, business
    // zone, category, sub-category, keyword, chain, price range), in the order
    // "ordertype" names, paged by ServicePage.
    static platform::Json getPartnerList(const ServiceCall& call);
    // Up to "pagesize" merchants nearest the position that pass the city, category and price
    // filters and are not among the comma-joined "excludeid".
    static platform::Json onShake(const ServiceCall& call);
};

}  // namespace quorvi
