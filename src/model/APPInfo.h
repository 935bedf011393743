#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/RecordReader.h"
#include "platform/foundation/Json.h"

namespace quorvi {

// One recommended application.
class APPInfo {
  public:
    static std::shared_ptr<APPInfo> initWithDic(const platform::Json& dic);
    // Nothing for an answer that is a list or an "info" that is not a list; an answer
    // without "info" gives an empty list.
    static RecordList<APPInfo> appArrayWithDic(const platform::Json& dic);

    int appid = 0;
    std::optional<std::string> name;
    std::optional<std::string> icon;
    std::optional<std::string> url;
};

}  // namespace quorvi
