/*
 * Reads one stylist comment from an answer object, giving no record when the value is not an
 * object.
 */
#include "model/ReserveHairManCommentInfo.h"

#include "model/RecordReader.h"

namespace quorvi {

using platform::Json;

std::shared_ptr<ReserveHairManCommentInfo> ReserveHairManCommentInfo::initWithDic(const Json& dic) {
    if (!dic.is_object()) return nullptr;
    auto comment = std::make_shared<ReserveHairManCommentInfo>();
    comment->iconUrl = readText(dic, "useurl");
    comment->name = readText(dic, "username");
    comment->addTime = readText(dic, "addtime");
    comment->content = readText(dic, "description");
    return comment;
}

std::shared_ptr<ReserveHairManCommentInfo> ReserveHairManCommentInfo::reserveHairManCommentInfoWith(
    const Json& dic) {
    // Gives the same result as initWithDic, under the name passed as the make function when
    // comment lists are built.
    return initWithDic(dic);
}

}  // namespace quorvi
