/*
 * Reads one short review object and orders reviews by time. compareWithTime gives a sign a sort
 * can use, putting later reviews first.
 */
#include "model/SimpleCommentInfo.h"

#include "model/RecordReader.h"

namespace quorvi {

std::shared_ptr<SimpleCommentInfo> SimpleCommentInfo::initWithDic(const platform::Json& dic) {
    if (!dic.is_object()) return nullptr;
    auto info = std::make_shared<SimpleCommentInfo>();
    info->customerId = readInt(dic, "customerid");
    info->nickName = readText(dic, "nickname");
    info->content = readText(dic, "content");
    info->addtime = readText(dic, "addtime");
    info->photoUrl = readText(dic, "photoid");
    // The photo list is kept as raw JSON for the screen to walk.
    info->photos = readPlain(dic, "commentphotolist");
    return info;
}

int SimpleCommentInfo::compareWithTime(const SimpleCommentInfo& other) const {
    // Compares the other's time with this one's; a review without a time sorts last.
    if (!other.addtime || !addtime) return (addtime ? -1 : 0) + (other.addtime ? 1 : 0);
    // This is a plain string comparison, so it matches time order only when both texts share one
    // fixed-width format. For example, this "2014-05-02" and other "2014-05-01" make compare
    // negative, so the result is -1 and this review sorts first.
    const int order = other.addtime->compare(*addtime);
    // Clamps the result to -1, 0 or 1.
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

}  // namespace quorvi
