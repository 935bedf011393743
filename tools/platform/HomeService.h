#pragma once

#include "platform/foundation/Json.h"

namespace quorvi {

class ActionTable;
class ServiceCall;

// What the Home tab asks for: the deal index of a city and the cities offered for switching.
class HomeService {
  public:
    static void addActions(ActionTable& table);

    // One page of the offers of "citycode" (any city for "0"), deals or coupons as
    // "producttype" says (both for "0"), most sold first; "hasmore" tells whether a
    // later page has any.
    static platform::Json getProductIndexList(const ServiceCall& call);
    // Every city the platform serves, in its own order.
    static platform::Json getCityList(const ServiceCall& call);
};

}  // namespace quorvi
