#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/RecordReader.h"
#include "platform/foundation/Json.h"

namespace quorvi {

// One film on show.
class PosterInfoList {
  public:
    static std::shared_ptr<PosterInfoList> posterInfoWithDic(const platform::Json& dic);
    static RecordList<PosterInfoList> posterArrayListWithDic(const platform::Json& dic);

    std::optional<std::string> area;
    std::optional<std::string> content;
    std::optional<std::string> dimensional;
    std::optional<std::string> director;
    std::optional<std::string> grademark;
    std::optional<std::string> movienum;  // key of the film at the movie services
    std::optional<std::string> movieseffect;
    std::optional<std::string> moviesid;  // sent as "id" when made a favourite
    std::optional<std::string> moviesimg;
    std::optional<std::string> moviesname;
    std::optional<std::string> moviestype;
    std::optional<std::string> timelength;
    std::optional<std::string> performdate;
    std::optional<std::string> cinemaexist;
};

}  // namespace quorvi
