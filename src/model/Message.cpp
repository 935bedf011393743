/*
 * Turns message answers into records. messageArrayWithDic checks that "info" holds a list, takes
 * the "hasmore" flag, then builds one Message per element through initWithDic.
 */
#include "model/Message.h"

namespace quorvi {

using platform::Json;

std::shared_ptr<Message> Message::initWithDic(const Json& dic) {
    if (!dic.is_object()) return nullptr;
    auto message = std::make_shared<Message>();
    message->messageId = readInt(dic, "msgid");
    message->title = readText(dic, "title");
    message->content = readText(dic, "content");
    message->nickName = readText(dic, "nickname");
    message->avatarURL = readText(dic, "iconurl");
    // An empty address would load no picture; the row shows the placeholder instead.
    if (message->avatarURL && message->avatarURL->empty()) message->avatarURL.reset();
    // This key is read with a capital T, unlike the other keys, which are all lower case.
    message->messageType = readInt(dic, "messageType");
    message->read = readBool(dic, "isread");
    message->status = readInt(dic, "status");
    message->addTime = readText(dic, "addtime");
    return message;
}

RecordList<Message> Message::messageArrayWithDic(const Json& dic, bool& hasMore) {
    const Json* list = valueForKeyNotNull(dic, "info");
    if (list == nullptr || !list->is_array()) return std::nullopt;
    hasMore = readBool(dic, "hasmore");
    // buildRecordList looks "info" up again; the earlier lookup only decides whether to go on and
    // touch the caller's flag.
    return buildRecordList<Message>(dic, "info", &Message::initWithDic);
}

}  // namespace quorvi
