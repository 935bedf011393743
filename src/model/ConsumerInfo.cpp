/*
 * Builds the logged-in customer from an answer object, or returns nothing for a non-object. The
 * inherited LoginInfo fields are filled first through fillLoginFields. Then come the account
 * counters, the saved amounts, the icon URLs, and the expiring and unreviewed counts.
 */
#include "model/ConsumerInfo.h"

#include "model/RecordReader.h"

namespace quorvi {

std::shared_ptr<ConsumerInfo> ConsumerInfo::initWithDic(const platform::Json& dic) {
    if (!dic.is_object()) return nullptr;
    auto info = std::make_shared<ConsumerInfo>();
    info->fillLoginFields(dic);
    info->exposeNum = readInt(dic, "exposenum");
    info->unPayOrderNum = readInt(dic, "unpayordernum");
    info->commentNum = readInt(dic, "commentnum");
    info->couponNum = readInt(dic, "couponnum");
    info->groupPurchaseNum = readInt(dic, "grouppurchasenum");
    info->couponSaveMoney = readFloat(dic, "couponsavemoney");
    // The key is read exactly as the answer spells it, "grouppuchasesavemoney".
    info->groupPurchaseSaveMoney = readFloat(dic, "grouppuchasesavemoney");
    info->iconUrl = readText(dic, "iconurl");
    info->defaultIconUrl = readText(dic, "defaulticonurl");
    info->groupExpiringNum = readInt(dic, "tuansoonexpirednum");
    info->couponExpiringNum = readInt(dic, "youhuisoonexpirednum");
    info->unComemntNum = readInt(dic, "tuannocommentnum");
    return info;
}

}  // namespace quorvi
