#pragma once

#include <optional>
#include <string>

#include "model/RecordReader.h"

namespace quorvi {

// One row of the travel product list.
class TravelInfo {
  public:
    static RecordList<TravelInfo> travelListWithdic(const platform::Json& answer);

    int productId = 0;
    std::optional<std::string> productName;
    std::optional<std::string> productType;
    std::optional<std::string> couponType;
    float salePrice = 0;
    float primePrice = 0;
    std::optional<std::string> address;
    int orderNumber = 0;
    std::optional<std::string> distance;  // as the server gives it
    std::optional<std::string> summary;
    std::optional<std::string> imageurl;
    std::optional<std::string> iconurl;
};

}  // namespace quorvi
