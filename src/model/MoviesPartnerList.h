#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/RecordReader.h"
#include "platform/foundation/Json.h"

namespace quorvi {

// One cinema of a cinema list; the screens that open a cinema also fill one by hand.
class MoviesPartnerList {
  public:
    static std::shared_ptr<MoviesPartnerList> moviesPartnerWithDic(const platform::Json& dic);
    static RecordList<MoviesPartnerList> moviesPartnerListWithDic(const platform::Json& dic);

    platform::Json PartnerScore;  // object with "goodcommentnum" and "commentnum"
    std::optional<std::string> address;
    std::optional<std::string> bizzonecode;
    std::optional<std::string> category;
    std::optional<std::string> coupondiscount;
    std::optional<std::string> couponid;
    std::optional<std::string> distance;  // metres
    std::optional<std::string> districtcode;
    std::optional<std::string> grouppurchase;  // "1" when group tickets are sold
    std::optional<std::string> grouppurchaseid;
    std::optional<std::string> iconurl;
    std::optional<std::string> latitude;
    std::optional<std::string> longitude;
    std::optional<std::string> partnerid;
    std::optional<std::string> partnerlevel;
    std::optional<std::string> partnername;
    std::optional<std::string> phone;
    std::optional<std::string> subcategory;
    std::optional<std::string> updatetime;
    std::optional<std::string> pointbuy;
    std::optional<std::string> seatselect;  // "1" when seats can be chosen online
    std::optional<std::string> minpointvalue;
    std::optional<std::string> minproductprice;
};

}  // namespace quorvi
