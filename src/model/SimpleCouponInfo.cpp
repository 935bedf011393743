/*
 * Reads one voucher object of an order detail. It derives the state text from the numeric state
 * through couponStatusText, and keeps only the day part of the last-use and valid-until times.
 * couponStatusText is also public for screens that hold just a code.
 */
#include "model/SimpleCouponInfo.h"

#include "model/RecordReader.h"

namespace quorvi {

using platform::Json;

namespace {

// "2014-05-01 10:20:30" keeps its day; a text without a blank stays whole.
std::optional<std::string> beforeFirstBlank(std::optional<std::string> text) {
    // An absent text passes through as nothing.
    if (text) {
        const size_t blank = text->find(' ');
        // Cuts at the first blank only. Text after it, such as the clock time, is dropped.
        if (blank != std::string::npos) text->resize(blank);
    }
    return text;
}

}  // namespace

std::optional<std::string> SimpleCouponInfo::couponStatusText(int couponStatus) {
    // Codes are matched exactly, so a value that combines two of these codes, such as 3, gets no
    // text.
    switch (couponStatus) {
        case 128:
            return "已退款";
        case 32:
            return "全部使用";
        case 16:
            return "部分使用";
        case 2:
            return "已过期";
        case 1:
            return "可使用";
        case 0:
            return "待生成";
        case -1:
            return "已取消";
        default:
            // Any other code gives nothing rather than a placeholder text.
            return std::nullopt;
    }
}

std::shared_ptr<SimpleCouponInfo> SimpleCouponInfo::initWithDic(const Json& dic) {
    if (!dic.is_object()) return nullptr;
    auto info = std::make_shared<SimpleCouponInfo>();
    info->couponCode = readText(dic, "couponcode");
    info->channelid = readInt(dic, "channelid");
    info->couponId = readInt(dic, "couponid");
    info->couponType = readInt(dic, "coupontype");
    info->couponStatus = readInt(dic, "couponstatus");
    info->couponBalance = readFloat(dic, "couponbalance");
    info->latestPartnerId = readInt(dic, "latestpartnerid");
    info->latestPartnerName = readText(dic, "latestpartnername");
    info->commentStatus = readInt(dic, "commentstatus");
    info->usedCount = readInt(dic, "usedcount");
    // Must follow the "couponstatus" read above, since it maps the value just stored.
    info->couponStatusStr = couponStatusText(info->couponStatus);
    // For example, "2014-05-01 10:20:30" is stored as "2014-05-01".
    info->latestUseDate = beforeFirstBlank(readText(dic, "lastusetime"));
    info->validateDate = beforeFirstBlank(readText(dic, "validendtime"));
    info->surpulsNum = readInt(dic, "surplusnum");
    info->surpluPrice = readFloat(dic, "surpluprice");
    return info;
}

}  // namespace quorvi
