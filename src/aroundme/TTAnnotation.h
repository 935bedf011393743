#pragma once

#include <memory>
#include <string>

#include "platform/kits/MapPointAnnotation.h"

namespace quorvi {

class PartnerInfo;
class QLXProduct;

// The record behind every pin of the map screens: which picture the pin shows (`pinType`), which
// bubble it gets (`bubbleType`) and the merchant or product the bubble shows and opens.
class TTAnnotation : public platform::MapPointAnnotation {
  public:
    // Pin kinds.
    static constexpr int kPinMulti = 0;
    static constexpr int kPinRouteStart = 1;
    static constexpr int kPinRouteEnd = 2;
    static constexpr int kPinBusNode = 3;
    static constexpr int kPinRailNode = 4;
    static constexpr int kPinRouteStep = 5;
    static constexpr int kPinMyPosition = 10;
    static constexpr int kPinDefault = 11;
    static constexpr int kPinEntertainment = 12;
    static constexpr int kPinFood = 13;
    static constexpr int kPinWomen = 14;
    static constexpr int kPinHotel = 15;
    static constexpr int kPinLife = 16;
    static constexpr int kPinPartner = 17;
    static constexpr int kPinMovie = 18;
    static constexpr int kPinShopping = 19;
    static constexpr int kPinTravel = 20;
    // Bubble kinds.
    static constexpr int kBubblePartner = 0;
    static constexpr int kBubbleProduct = 1;

    // Writes the six field lines to the log and returns "TTAnnotation -- des".
    std::string description() const;

    int tag = 0;
    int bubbleType = 0;
    int pinType = 0;
    int degree = 0;
    std::string identifier;
    std::string review;
    std::string consumption;
    std::string bizzone;
    std::string subcategory;
    std::shared_ptr<QLXProduct> product;
    std::shared_ptr<PartnerInfo> partner;
    int isMe = 0;
};

}  // namespace quorvi
