#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Json.h"

namespace quorvi {

// The details of one film, from the answer's "info" object.
class MovieDetailInfo {
  public:
    // Nothing when "info" is not an object.
    static std::shared_ptr<MovieDetailInfo> movieDetailInfoWithDic(const platform::Json& dic);

    std::optional<std::string> area;
    std::optional<std::string> detailcontent;
    platform::Json carousel;  // stills as sent: objects with the picture under "url"
    std::optional<std::string> dimensional;
    std::optional<std::string> director;
    std::optional<std::string> movienum;
    std::optional<std::string> moviesid;
    std::optional<std::string> moviesname;
    std::optional<std::string> moviestype;
    std::optional<std::string> performdate;
    std::optional<std::string> timelength;
};

}  // namespace quorvi
