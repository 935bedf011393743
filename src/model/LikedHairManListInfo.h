#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/RecordReader.h"
#include "platform/foundation/Json.h"

namespace quorvi {

// One stylist the user likes.
class LikedHairManListInfo {
  public:
    static std::shared_ptr<LikedHairManListInfo> initWithDic(const platform::Json& dic);
    // The stylists under "info"; nothing when it holds no list.
    static RecordList<LikedHairManListInfo> likeHairManArray(const platform::Json& dic);

    std::optional<std::string> detail;       // "description"
    std::optional<std::string> likedNum;     // as sent
    std::optional<std::string> hairManName;  // "partnercustomernickname"
    int partnerId = 0;                       // sent as "partnercustomerid" to remove the like
    std::optional<std::string> photoid;
    std::optional<std::string> iconURLstr;  // "photourl"
    std::optional<std::string> positionName;
    std::optional<std::string> title;
    std::vector<std::string> jobphotos;  // picture addresses of the works
    // The salon the stylist works at, where a booking from the favourites goes ("partnerid" above
    // names the stylist, not the salon).
    std::optional<std::string> contractPartnerId;  // "contractpartnerid"
};

}  // namespace quorvi
