#pragma once

#include "platform/foundation/Json.h"

namespace quorvi {

class ActionTable;
class ServiceCall;

// The stand-in's actions of Around me and the maps: the merchants with their coupons and deals
// that the deal map pins, nearest first when the caller sorts by distance.
class AroundMeService {
  public:
    static void addActions(ActionTable& table);

    // "GetPartnerProduct": a page of merchants offering products that match the list filters
    // (city, product type, district, business zone, category, sub-category), each with its
    // offers in "productlist".
    static platform::Json getPartnerProduct(const ServiceCall& call);
};

}  // namespace quorvi
