#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/RecordReader.h"
#include "platform/foundation/Json.h"

namespace quorvi {

// One cinema near the user that shows a given film.
class MoviesNearbyPartnerListInfo {
  public:
    static std::shared_ptr<MoviesNearbyPartnerListInfo> moviesNearbyPartnerListInfoWithDic(
        const platform::Json& dic);
    static RecordList<MoviesNearbyPartnerListInfo> moviesNearbyPartnerListWithDic(const platform::Json& dic);

    std::optional<std::string> avgprice;
    std::optional<std::string> commentnum;
    std::optional<std::string> distance;  // metres
    std::optional<std::string> goodcommentnum;
    std::optional<std::string> iconurl;
    std::optional<std::string> partnerid;
    std::optional<std::string> partnername;
    std::optional<std::string> seatselect;  // "1" when seats can be chosen online
    std::optional<std::string> pointbuy;
    std::optional<std::string> minproductprice;
    std::optional<std::string> minpointvalue;
    std::optional<std::string> grouppurchaseid;
    std::optional<std::string> grouppurchase;  // "1" when group tickets are sold
};

}  // namespace quorvi
