#pragma once

#include "platform/foundation/Json.h"

namespace quorvi {

class ActionTable;
class ServiceCall;

// What the Home tab asks for: the deal index of a city, the cities offered for switching, the
// advertisements and whether a newer client exists.
class HomeService {
  public:
    static void addActions(ActionTable& table);

    // One page of the offers of "citycode" (any city for "0"), deals or coupons as
    // "producttype" says (both for "0"), of the merchants of "category" and
    // "subcategory" (any for "0"), whose name or merchant holds "keyword" (any when
    // empty), most sold first; "hasmore" tells whether a later page has any.
    static platform::Json getProductIndexList(const ServiceCall& call);
    // Every city the platform serves, in its own order.
    static platform::Json getCityList(const ServiceCall& call);
    // The advertisements of "citycode" for an "adarea": "104" the slider, "102" the picture
    // ads; none for another area.
    static platform::Json getNewADList(const ServiceCall& call);
    // Whether a client newer than "version" exists for "devicetype", with its address and note.
    static platform::Json checkClientVersion(const ServiceCall& call);

    // One product row (with its merchant's "partnername" and "address") as the lists read it.
    static platform::Json productItem(const platform::Json& row);
};

}  // namespace quorvi
