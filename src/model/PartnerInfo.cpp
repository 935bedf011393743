/*
 * Builds merchant-list rows from answer objects and returns null for a non-object. The score
 * fields come from the item's "PartnerScore" sub-object, spelled with capitals unlike the detail's
 * "partnerscore". They stay at 0 when that object is missing or not an object. partnerListWithDic
 * runs the same builder over each element of "info".
 */
#include "model/PartnerInfo.h"

namespace quorvi {

std::shared_ptr<PartnerInfo> PartnerInfo::initWithDic(const platform::Json& dic) {
    if (!dic.is_object()) return nullptr;
    auto info = std::make_shared<PartnerInfo>();
    const platform::Json* score = valueForKeyNotNull(dic, "PartnerScore");
    if (score != nullptr && score->is_object()) {
        // The scores and the average price are kept as floats here, while PartnerDetail keeps them
        // as ints through readTruncatedFloat.
        info->averagePrice = readFloat(*score, "avgprice");
        info->commentNumber = readInt(*score, "commentnum");
        info->downloadNumber = readInt(*score, "downloadnum");
        info->goodCommentNumber = readInt(*score, "goodcommentnum");
        info->goodCommentRate = readInt(*score, "goodcommentrate");
        // This reads the key "likenum"; PartnerDetail reads "likednum".
        info->likeNumber = readInt(*score, "likenum");
        info->score1 = readFloat(*score, "score1");
        info->score2 = readFloat(*score, "score2");
        info->score3 = readFloat(*score, "score3");
        info->score4 = readFloat(*score, "score4");
    }
    info->address = readText(dic, "address");
    info->couponDiscount = readInt(dic, "coupondiscount");
    info->couponId = readInt(dic, "couponid");
    info->distance = readInt(dic, "distance");
    // "grouppurchase" is read twice: as a bool flag here and as text into groupPurchaseId on the
    // next line.
    info->groupPurchase = readBool(dic, "grouppurchase");
    info->groupPurchaseId = readText(dic, "grouppurchase");
    info->iconUrl = readText(dic, "iconurl");
    info->partnerId = readText(dic, "partnerid");
    info->partnerName = readText(dic, "partnername");
    info->phoneNumber = readText(dic, "phone");
    info->longitude = readDouble(dic, "longitude");
    info->latitude = readDouble(dic, "latitude");
    info->categoryName = readText(dic, "category");
    info->subCategoryName = readText(dic, "subcategory");
    info->districtCode = readText(dic, "districtcode");
    info->bizzoneCode = readText(dic, "bizzonecode");
    info->isAlliance = readBool(dic, "partnerlevel");
    return info;
}

RecordList<PartnerInfo> PartnerInfo::partnerListWithDic(const platform::Json& answer) {
    return buildRecordList<PartnerInfo>(answer, "info", &PartnerInfo::initWithDic);
}

}  // namespace quorvi
