/*
 * Builds the advertisement list from the "info" field of an answer. For each item it reads the
 * ids, type, texts and link into a new ADInfo.
 */
#include "model/ADInfo.h"

namespace quorvi {

RecordList<ADInfo> ADInfo::adListWithDic(const platform::Json& answer) {
    return buildRecordList<ADInfo>(answer, "info", [](const platform::Json& item) {
        auto ad = std::make_shared<ADInfo>();
        ad->adId = readInt(item, "id");
        ad->relationId = readInt(item, "relationid");
        ad->type = readInt(item, "type");
        ad->imageUrl = readText(item, "imageurl");
        ad->adText = readText(item, "text");
        ad->adTitle = readText(item, "title");
        ad->linkUrl = readText(item, "linkurl");
        ad->linkType = readInt(item, "linktype");
        return ad;
    });
}

}  // namespace quorvi
