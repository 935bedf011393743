/*
 * Reads one uploaded review photo's id and URL, returning nothing for a non-object.
 * commentPhotoInfoWith only forwards to initWithDic and gives the same result.
 */
#include "model/CommentPhotoInfo.h"

#include "model/RecordReader.h"

namespace quorvi {

using platform::Json;

std::shared_ptr<CommentPhotoInfo> CommentPhotoInfo::initWithDic(const Json& dic) {
    if (!dic.is_object()) return nullptr;
    auto photo = std::make_shared<CommentPhotoInfo>();
    photo->photoid = readText(dic, "photoid");
    photo->photourl = readText(dic, "photourl");
    return photo;
}

std::shared_ptr<CommentPhotoInfo> CommentPhotoInfo::commentPhotoInfoWith(const Json& dic) {
    return initWithDic(dic);
}

}  // namespace quorvi
