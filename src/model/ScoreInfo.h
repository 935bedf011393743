#pragma once

#include <optional>
#include <string>

#include "model/RecordReader.h"

namespace quorvi {

// One entry of the points history.
class ScoreInfo {
  public:
    static RecordList<ScoreInfo> scoreListWithDic(const platform::Json& answer);

    std::optional<std::string> imageUrl;
    std::optional<std::string> productid;
    std::optional<std::string> productname;
    std::optional<std::string> integralamount;
    std::optional<std::string> balance;
    std::optional<std::string> addtime;  // begins with the date "yyyy-MM-dd"
    std::optional<std::string> description;
    std::optional<std::string> orderid;
};

}  // namespace quorvi
