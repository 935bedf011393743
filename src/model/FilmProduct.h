#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/RecordReader.h"
#include "platform/foundation/Json.h"

namespace quorvi {

// One ticket product (a group-purchase deal) of a cinema.
class FilmProduct {
  public:
    static std::shared_ptr<FilmProduct> filmProductInfoWithDic(const platform::Json& dic);
    // The products under the answer's top-level "product", beside the merchant's "info".
    static RecordList<FilmProduct> filmProductListWithDic(const platform::Json& dic);

    std::optional<std::string> allowpointbuy;
    std::optional<std::string> imageurl;
    std::optional<std::string> onlineprice;
    std::optional<std::string> point;
    std::optional<std::string> primeprice;
    std::optional<std::string> productid;  // the deal detail opens with its integer value
    std::optional<std::string> productname;
    std::optional<std::string> producttype;
    std::optional<std::string> summary;
};

}  // namespace quorvi
