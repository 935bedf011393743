/*
 * Declares a cinema's showings of one film, with factories that read a single element, the "info"
 * list of such elements, and the per-day showing lists inside one element.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/RecordReader.h"
#include "platform/foundation/Json.h"

namespace quorvi {

class PlayInfo;

// One film's showings at one cinema, today's and tomorrow's.
class MoviePlaysListInfo {
  public:
    static std::shared_ptr<MoviePlaysListInfo> moviePlaysInfoWithDic(const platform::Json& dic);
    static RecordList<MoviePlaysListInfo> moviePlaysListWithDic(const platform::Json& dic);
    static RecordList<PlayInfo> todayPlayInfoWithDic(const platform::Json& dic);
    static RecordList<PlayInfo> tomorrowPlayInfoWithDic(const platform::Json& dic);

    std::optional<std::string> cinemaid;
    std::optional<std::string> iconimg;
    std::optional<std::string> moviename;
    std::optional<std::string> movienum;
    std::optional<std::string> pid;
    std::optional<std::string> productid;
    // A record from moviePlaysInfoWithDic always has both days set, possibly empty, since a
    // missing or non-list day becomes an empty vector.
    std::vector<std::shared_ptr<PlayInfo>> today;
    std::vector<std::shared_ptr<PlayInfo>> tomorrow;
};

}  // namespace quorvi
