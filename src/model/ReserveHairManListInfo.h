#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/RecordReader.h"
#include "platform/foundation/Json.h"

namespace quorvi {

class ReserveHairManCommentInfo;

// One stylist with works, comments and counts.
class ReserveHairManListInfo {
  public:
    static std::shared_ptr<ReserveHairManListInfo> initWithDic(const platform::Json& dic);
    static std::shared_ptr<ReserveHairManListInfo> reserveHairManListInfoWithDic(const platform::Json& dic);
    // The stylists under "info"; nothing when it holds no list.
    static RecordList<ReserveHairManListInfo> hairManArray(const platform::Json& dic);
    // The work pictures of every stylist under "info", the first stylist's first; nothing
    // when "info" holds no list.
    static std::optional<std::vector<std::string>> hairStyleProductsArray(const platform::Json& dic);
    // The "photourl" of each work object of one stylist's works.
    static std::vector<std::string> hairStyleProductsWithArray(const platform::Json& works);

    int cell_row = 0;    // row in the booking's stylist grid, set by that screen
    int isSelected = 0;  // set by the booking screens
    std::optional<std::string> photoid;
    int productId = 0;                    // the stylist's customer id, int reading
    platform::Json hairStyleroductArray;  // "employeejobphotos" as sent
    std::vector<std::shared_ptr<ReserveHairManCommentInfo>> commentArray;  // "dps"
    std::optional<std::string> hairManName;                                // "realname"
    std::optional<std::string> positionName;
    std::optional<std::string> age;
    std::optional<std::string> city;
    std::optional<std::string> detail;
    std::optional<std::string> iconURLstr;
    int isFavoured = 0;  // 1 when the user likes the stylist
    std::optional<std::string> likedNum;
    std::optional<std::string> commentNum;
    std::optional<std::string> reserverdNum;
    std::optional<std::string> partnerId;  // the stylist's salon
    std::optional<std::string> partnerName;
    std::optional<std::string> partnercustomerid;
};

}  // namespace quorvi
