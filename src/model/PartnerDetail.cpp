/*
 * Builds one merchant detail from the whole detail answer. It first copies the flat fields and the
 * "partnerscore" sub-object, then derives the praise and introduction texts. Three helpers then
 * add the facility flags, the time-sorted comments and the coupon and deal lists. Each helper
 * reads its own key of the same answer and writes only its own fields of the detail.
 */
#include "model/PartnerDetail.h"

#include <algorithm>

#include "model/CommentInfo.h"
#include "model/GroupPurchaseInfo.h"
#include "model/ProductInfo.h"
#include "model/SimpleCommentInfo.h"

namespace quorvi {

namespace {

// A flag becomes 1 when any entry's "property" text matches exactly, and repeated entries leave it
// at 1. Entries without text and unknown names are skipped. An absent or non-array list leaves all
// three flags at 0.
void readFacilities(const platform::Json& dic, PartnerDetail& detail) {
    const platform::Json* properties = valueForKeyNotNull(dic, "property");
    if (properties == nullptr || !properties->is_array()) return;
    for (const platform::Json& item : *properties) {
        const std::optional<std::string> name = readText(item, "property");
        if (!name) continue;
        if (*name == "可以刷卡") detail.creditcard = 1;
        if (*name == "免费停车") detail.parking = 1;
        if (*name == "无线上网") detail.wifi = 1;
    }
}

// Items that SimpleCommentInfo::initWithDic rejects are dropped. commentArray is assigned even
// when nothing is left.
void readComments(const platform::Json& dic, PartnerDetail& detail) {
    std::vector<std::shared_ptr<SimpleCommentInfo>> comments;
    const platform::Json* list = valueForKeyNotNull(dic, "comment");
    if (list != nullptr && list->is_array()) {
        for (const platform::Json& item : *list) {
            if (auto comment = SimpleCommentInfo::initWithDic(item)) comments.push_back(std::move(comment));
        }
    }
    // The sort is stable, so comments that compareWithTime ranks equal keep the order the answer
    // gave them.
    std::stable_sort(comments.begin(), comments.end(),
                     [](const auto& a, const auto& b) { return a->compareWithTime(*b) < 0; });
    detail.commentArray = std::move(comments);
}

void readProducts(const platform::Json& dic, PartnerDetail& detail) {
    // Both lists are created before the early return, so they exist, empty, even when "product" is
    // missing or not an array.
    detail.couponArray.emplace();
    detail.groupPurchaseArray.emplace();
    const platform::Json* list = valueForKeyNotNull(dic, "product");
    if (list == nullptr || !list->is_array()) return;

    // Sorted by the text of the type, descending, so type 4 comes before type 2.
    struct Entry {
        std::optional<std::string> typeText;
        const platform::Json* item;
    };
    std::vector<Entry> entries;
    for (const platform::Json& item : *list) entries.push_back({readText(item, "producttype"), &item});
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Entries with a type text go before entries without one. Two entries without one compare
        // equal, so they keep their answer order.
        if (!a.typeText || !b.typeText) return a.typeText.has_value() && !b.typeText.has_value();
        // This compares text, not numbers: "4" > "2" > "1", but "10" sorts after "2" because its
        // first character '1' is smaller.
        return *a.typeText > *b.typeText;
    });

    for (const Entry& entry : entries) {
        auto product = GroupPurchaseInfo::initWithDic(*entry.item);
        if (!product) continue;
        // Types 2 and 4 go to the deals, which therefore hold the type 4 entries first. Type 1
        // goes to the coupons. Any other type, and any item GroupPurchaseInfo rejects, is dropped.
        if (product->productType == 2 || product->productType == 4) {
            detail.groupPurchaseArray->emplace_back(std::move(product));
        } else if (product->productType == 1) {
            detail.couponArray->emplace_back(std::move(product));
        }
    }
}

}  // namespace

std::shared_ptr<PartnerDetail> PartnerDetail::partnerDetailWithDic(const platform::Json& dic) {
    auto detail = std::make_shared<PartnerDetail>();
    detail->partnerId = readText(dic, "partnerid");
    detail->partnerName = readText(dic, "partnername");
    detail->iconUrl = readText(dic, "iconurl");
    detail->address = readText(dic, "address");
    detail->phoneNumber = readText(dic, "phone");
    detail->couponId = readInt(dic, "couponid");
    detail->couponTitle = readText(dic, "coupontitle");
    detail->groupPurchaseId = readInt(dic, "grouppurchaseid");
    detail->groupPurchaseTitle = readText(dic, "grouppurchasetitle");
    detail->category = readInt(dic, "category");
    detail->otherStr = readText(dic, "others");
    detail->partnerDescription = readText(dic, "description");
    detail->longitude = readDouble(dic, "longitude");
    detail->latitude = readDouble(dic, "latitude");
    // "category" is read a second time here as text; the int read of the same key went into
    // category above.
    detail->categoryName = readText(dic, "category");
    detail->subCategoryName = readText(dic, "subcategory");
    detail->districtCode = readText(dic, "districtcode");
    detail->bizzoneCode = readText(dic, "bizzonecode");
    detail->chainstoreCount = readInt(dic, "chainstorecount");
    detail->partnershow = readText(dic, "partnershow");
    detail->isAlliance = readBool(dic, "partnerlevel");

    const platform::Json* score = valueForKeyNotNull(dic, "partnerscore");
    if (score != nullptr && score->is_object()) {
        detail->averagePrice = readTruncatedFloat(*score, "avgprice");
        detail->commentNumber = readInt(*score, "commentnum");
        detail->downloadNumber = readInt(*score, "downloadnum");
        detail->goodCommentNumber = readInt(*score, "goodcommentnum");
        detail->goodCommentRate = readInt(*score, "goodcommentrate");
        detail->likeNumber = readInt(*score, "likednum");
        detail->score1 = readTruncatedFloat(*score, "score1");
        detail->score2 = readTruncatedFloat(*score, "score2");
        detail->score3 = readTruncatedFloat(*score, "score3");
        detail->score4 = readTruncatedFloat(*score, "score4");
    }

    // The text comes from goodCommentNumber, not goodCommentRate. For example, 12 gives "12%", and
    // 0 gives "--", which is also the result when "partnerscore" is missing.
    detail->praiserate =
        detail->goodCommentNumber == 0 ? std::string("--") : std::to_string(detail->goodCommentNumber) + "%";

    detail->groupId = readInt(dic, "groupid");
    // With no "others" in the answer its place stays empty.
    const std::optional<std::string> others = readText(dic, "others");
    // A missing description reads "无". For example, description "A" with others "B" gives "商户介绍：A；
    // B".
    detail->others = "商户介绍：" + detail->partnerDescription.value_or("无") + "； " + others.value_or("");

    readFacilities(dic, *detail);
    readComments(dic, *detail);
    readProducts(dic, *detail);
    return detail;
}

}  // namespace quorvi
