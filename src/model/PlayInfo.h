#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/RecordReader.h"
#include "platform/foundation/Json.h"

namespace quorvi {

// One showing of a film at a cinema.
class PlayInfo {
  public:
    static std::shared_ptr<PlayInfo> playInfoWithDic(const platform::Json& dic);

    std::optional<std::string> allowbook;
    std::optional<std::string> cineupdatetime;
    std::optional<std::string> endtime;  // "yyyy-MM-dd HH:mm:ss"
    std::optional<std::string> buypoint;
    std::optional<std::string> buytelfee;
    std::optional<std::string> hallid;
    std::optional<std::string> hallname;
    std::optional<std::string> lowestprice;
    std::optional<std::string> marketprice;
    std::optional<std::string> moviedimensional;  // "2D" or "3D"
    std::optional<std::string> movieformat;
    std::optional<std::string> movielanguage;
    std::optional<std::string> moviename;
    std::optional<std::string> moviesize;  // "IMAX" marks an IMAX showing
    std::optional<std::string> moviesubtitle;
    std::optional<std::string> playid;  // handed to the seat-order page
    std::optional<std::string> price;
    std::optional<std::string> pricetype;
    std::optional<std::string> seatavailablenum;
    std::optional<std::string> seattotalnum;
    std::optional<std::string> starttime;  // "yyyy-MM-dd HH:mm:ss"
};

}  // namespace quorvi
