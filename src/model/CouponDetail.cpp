/*
 * Builds a coupon detail from the product-detail answer. The name is split into merchant and offer
 * parts, and the dates give the days left against a supplied now. The good-comment count becomes
 * praise text, and the first recent partner supplies the nearest store. A missing name, or a
 * recentpartner that is not a list, gives nothing.
 */
#include "model/CouponDetail.h"

#include "model/RecordReader.h"

namespace quorvi {

namespace {

// A missing key gives no date. Text that is present is parsed by dateFromServiceText.
std::optional<Date> readDate(const platform::Json& dic, std::string_view key) {
    const std::optional<std::string> text = readText(dic, key);
    return text ? dateFromServiceText(*text) : std::nullopt;
}

// No begin date, or one after now, gives kNotBegunRemainDays. No end gives 0. Otherwise it gives
// whole days to the end, truncated toward zero: 36 hours left is 1, and an end 12 hours past is
// also 0.
int remainingDays(const std::optional<Date>& begin, const std::optional<Date>& end, Date now) {
    if (!begin || *begin > now) return CouponDetail::kNotBegunRemainDays;
    if (!end) return 0;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(*end - now).count();
    return static_cast<int>(seconds / 86400);
}

}  // namespace

std::shared_ptr<CouponDetail> CouponDetail::couponDetailWithdic(const platform::Json& dic, Date now) {
    auto detail = std::make_shared<CouponDetail>();
    detail->productId = readInt(dic, "productid");
    detail->couponName2 = readText(dic, "productname");
    // Without a name the whole detail is dropped, before the split runs.
    if (!detail->couponName2) return nullptr;
    OfferName split = splitOfferName(*detail->couponName2);
    detail->couponName = std::move(split.merchant);
    detail->policybriefs = std::move(split.offer);

    detail->beginDate = readDate(dic, "begindate");
    detail->endDate = readDate(dic, "enddate");
    detail->remainday = remainingDays(detail->beginDate, detail->endDate, now);

    detail->policyDetail = readText(dic, "detail");
    detail->validate = readText(dic, "validate");
    detail->couponImage = readText(dic, "image");
    detail->groupId = readInt(dic, "groupid");
    detail->commentCount = readInt(dic, "commentcount");
    detail->goodcommentCount = readInt(dic, "goodcommentcount");
    // The flags are stored as 1 or 0, not as bool.
    detail->isfavorite = readBool(dic, "isfavorite") ? 1 : 0;
    detail->isdownload = readBool(dic, "isdownload") ? 1 : 0;
    detail->imageurl = readText(dic, "imageurl");
    detail->productsShow = readText(dic, "productshow");
    detail->supportPartnerCount = readInt(dic, "supportpartnercount");
    detail->goodCommentRate = readInt(dic, "goodcommentrate");
    detail->allowordertype = readInt(dic, "allowordertype");

    // The praise text comes from goodcommentCount, not goodCommentRate: 85 gives ":85%", and zero
    // or less gives ": --".
    detail->praiserate = detail->goodcommentCount <= 0 ? std::string(": --")
                                                       : ":" + std::to_string(detail->goodcommentCount) + "%";

    const platform::Json* partners = valueForKeyNotNull(dic, "recentpartner");
    // This check runs after most fields are read, and a failure discards the partly filled detail.
    if (partners == nullptr || !partners->is_array()) return nullptr;
    // An empty list, or a first entry that is not an object, leaves every store field at its
    // default.
    if (!partners->empty() && partners->front().is_object()) {
        const platform::Json& nearest = partners->front();
        detail->partnerId = readInt(nearest, "partnerid");
        detail->partnerName = readText(nearest, "partnername");
        detail->partnerAddress = readText(nearest, "address");
        detail->distance = readInt(nearest, "distance");
        detail->partnerPhone = readText(nearest, "phone");
        detail->longitude = readFloat(nearest, "longitude");
        detail->latitude = readFloat(nearest, "latitude");
    }
    return detail;
}

}  // namespace quorvi
