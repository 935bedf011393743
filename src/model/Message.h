#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/RecordReader.h"
#include "platform/foundation/Json.h"

namespace quorvi {

// One platform message or tip-off.
class Message {
  public:
    static std::shared_ptr<Message> initWithDic(const platform::Json& dic);
    // The messages under "info". `hasMore` receives "hasmore" only when a list is given;
    // otherwise the caller's value stands.
    static RecordList<Message> messageArrayWithDic(const platform::Json& dic, bool& hasMore);

    int messageId = 0;  // "msgid"
    std::optional<std::string> title;
    std::optional<std::string> content;
    std::optional<std::string> nickName;
    std::optional<std::string> avatarURL;  // "iconurl"; never empty
    bool read = false;                     // "isread"
    int status = 0;
    std::optional<std::string> addTime;
    int messageType = 0;  // picks the row layout
};

}  // namespace quorvi
