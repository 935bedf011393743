/*
 * Serves merchant and product reviews and the photos attached to them. A customer first uploads a
 * photo through uploadCommentFile, which keeps its Base64 JPEG in review_photo with no commentid.
 * addComment then checks the listed photo ids with attachablePhotos and, in one transaction,
 * inserts the review, gives each photo the new commentid and a position, and raises the partner's
 * counters. getCommentList pages reviews by product, partner or writer and attaches each review's
 * photos through photoList. photoAddress, photoIdOf and photo turn a photo id into a path and back
 * into bytes, and sweepPhotos deletes uploads still unattached after kUnattachedPhotoSeconds.
 */
#include "ReviewService.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <stdexcept>

#include "ActionTable.h"
#include "PictureMaker.h"
#include "ServiceAnswer.h"
#include "ServiceCall.h"
#include "ServiceClock.h"
#include "ServiceDatabase.h"
#include "ServicePage.h"
#include "UploadedPicture.h"
#include "service/Base64.h"
#include "service/Deployment.h"

namespace quorvi {

using platform::Json;

namespace {

// The commenttype written when the request names no product above 0.
constexpr long long kMerchantReview = 2;
// The commenttype written when the request names a product, which must then exist.
constexpr long long kProductReview = 1;
// Only an overall score of exactly 1 adds to the partner's goodcommentnum; 2 and 3 count only in
// commentnum.
constexpr long long kGoodJudgement = 1;

constexpr const char* kReviewColumns =
    "commentid, customerid, nickname, partnerid, partnername, productid, productname, commenttype, "
    "overallscore, avgprice, content, addtime";

// A seeded photo is a picture of the picture maker; an uploaded one is served from its JPEG.
std::string addressOfPhoto(const Json& row) {
    // The picture column decides the kind: non-empty means a seeded picture, otherwise the photoid
    // builds the path that photo() serves.
    const std::string picture = columnText(row["picture"]);
    if (!picture.empty()) return PictureMaker::addressOf(picture);
    return ReviewService::photoAddress(row["photoid"].get<long long>());
}

// Sorted by the position addComment gives each photo, which is its place in the request's list;
// photoid orders rows of equal position. Ids go out as text, as uploadCommentFile answers them.
Json photoList(ServiceDatabase& database, long long commentId) {
    Json photos = Json::array();
    for (const Json& row : database.query(
             "SELECT photoid, picture FROM review_photo WHERE commentid = ? ORDER BY position, photoid", {commentId}))
        photos.push_back({{"photoid", columnText(row["photoid"])}, {"photourl", addressOfPhoto(row)}});
    return photos;
}

// Ids of the listed photos; none when the list is malformed or names a photo the customer may
// not attach (someone else's, already in a review, unknown, or named twice).
std::optional<std::vector<long long>> attachablePhotos(ServiceDatabase& database, long long customerId,
                                                       const Json& list) {
    std::vector<long long> ids;
    // An absent list (null) is an empty vector, so a review without photos passes; only nullopt
    // makes addComment refuse.
    if (list.is_null()) return ids;
    if (!list.is_array()) return std::nullopt;
    for (const Json& entry : list) {
        if (!entry.is_object() || !entry.contains("photoid")) return std::nullopt;
        const Json& id = entry["photoid"];
        long long photoId = 0;
        // An id may be a JSON integer or its decimal text, since uploads answer ids as strings;
        // "7" gives 7, while "7 " or "7a" fail because from_chars must consume the whole text.
        if (id.is_number_integer()) {
            photoId = id.get<long long>();
        } else if (id.is_string()) {
            const std::string text = id.get<std::string>();
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), photoId);
            if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
        } else {
            return std::nullopt;
        }
        // Compared after parsing, so [{"photoid":5},{"photoid":"5"}] counts as a repeat and
        // refuses the list.
        if (std::find(ids.begin(), ids.end(), photoId) != ids.end()) return std::nullopt;
        // The photo must be this customer's and not yet attached; addComment calls this inside its
        // transaction, so this check and the later UPDATE see the same rows.
        if (!database.queryRow(
                "SELECT photoid FROM review_photo WHERE photoid = ? AND customerid = ? AND commentid IS NULL",
                {photoId, customerId}))
            return std::nullopt;
        ids.push_back(photoId);
    }
    return ids;
}

}  // namespace

// SalonService::addActions wraps the handler registered here for GetCommentList, looking it up
// when it registers, so that wrapper reaches getCommentList only if this runs first.
void ReviewService::addActions(ActionTable& table) {
    table.add(deployment::kPartnerHost, "GetCommentList", &ReviewService::getCommentList);
    table.add(deployment::kPartnerHost, "AddComment", &ReviewService::addComment);
    table.add(deployment::kBaseDataHost, "uploadcommentfile", &ReviewService::uploadCommentFile);
}

std::string ReviewService::photoAddress(long long photoId) {
    return "http://" + PictureMaker::host() + std::string(kPhotoPathPrefix) + std::to_string(photoId) + ".jpg";
}

Json ReviewService::getCommentList(const ServiceCall& call) {
    std::string sql = std::string("SELECT ") + kReviewColumns + " FROM review WHERE ";
    std::vector<Json> bindings;
    // The filters exclude each other and the first one above 0 wins: productid 4 with partnerid 9
    // lists only product 4's reviews.
    if (const long long product = call.integer("productid"); product > 0) {
        sql += "productid = ?";
        bindings.push_back(product);
    } else if (const long long partner = call.integer("partnerid"); partner > 0) {
        sql += "partnerid = ?";
        bindings.push_back(partner);
    } else if (const long long customer = call.integer("customerid"); customer > 0) {
        // Only the writer filter checks that its id exists, so an unknown customer is refused
        // while an unknown product or partner just gives an empty page.
        if (!customerExists(call.database, customer)) return ServiceAnswer::refused("用户不存在");
        sql += "customerid = ?";
        bindings.push_back(customer);
    } else {
        return ServiceAnswer::refused("请指定商户或产品");
    }
    // commentid breaks ties between reviews of the same addtime, keeping pages in a fixed order.
    sql += " ORDER BY addtime DESC, commentid DESC";

    ServiceDatabase& database = call.database;
    // The row lambda holds the database by reference while ServicePage::accepted runs; each listed
    // review costs one more query for its photos.
    return ServicePage::accepted(call, sql, bindings, [&database](const Json& row) {
        const long long commentId = row["commentid"].get<long long>();
        return Json{{"commentid", commentId},
                    {"customerid", columnText(row["customerid"])},
                    {"customernickname", row["nickname"]},
                    {"commenttext", row["content"]},
                    {"addtime", row["addtime"]},
                    {"avgprice", row["avgprice"]},
                    {"partnername", row["partnername"]},
                    {"productname", row["productname"]},
                    {"commenttype", row["commenttype"]},
                    {"overallscore", row["overallscore"]},
                    {"commentphotolist", photoList(database, commentId)}};
    });
}

Json ReviewService::uploadCommentFile(const ServiceCall& call) {
    const long long customerId = call.integer("customerid");
    // The customer is checked before the picture is decoded, so an unknown customer's upload is
    // refused without keeping anything.
    if (!customerExists(call.database, customerId)) return ServiceAnswer::refused("用户不存在");
    const UploadedPicture::Kept picture = UploadedPicture::kept(call.textAsSent("files"), call.text("fileextension"));
    if (picture.refusal) return ServiceAnswer::refused(*picture.refusal);
    // The new id comes from the insert itself, never from a query another request may run between.
    const auto row = call.database.queryRow(
        "INSERT INTO review_photo (customerid, jpeg_base64, uploadtime) VALUES (?, ?, ?) RETURNING photoid",
        {customerId, picture.base64, static_cast<long long>(ServiceClock::seconds())});
    if (!row) return ServiceAnswer::refused("图片保存失败");
    const long long photoId = (*row)["photoid"].get<long long>();
    return ServiceAnswer::accepted({{"photoid", std::to_string(photoId)}, {"photourl", photoAddress(photoId)}},
                                   "上传成功");
}

Json ReviewService::addComment(const ServiceCall& call) {
    ServiceDatabase& database = call.database;
    const long long customerId = call.integer("customerid");
    if (!customerExists(database, customerId)) return ServiceAnswer::refused("用户不存在");
    const std::string content = call.text("content");
    // Whitespace alone is refused, but the content is stored as sent, untrimmed.
    if (call.trimmedText("content").empty()) return ServiceAnswer::refused("请输入点评内容");
    // The request key is spelled "overalscore"; only 1 to 3 are accepted.
    const long long overall = call.integer("overalscore");
    if (overall < 1 || overall > 3) return ServiceAnswer::refused("请选择总体评价");

    long long partnerId = call.integer("partnerid");
    const long long productId = call.integer("productid");
    std::string partnerName = call.text("partnername");
    std::string productName = call.text("productname");
    // With a product, its partner and name fill whatever the request left empty or at 0; values
    // the request did send are kept.
    if (productId > 0) {
        auto product = database.queryRow("SELECT partnerid, productname FROM product WHERE productid = ?", {productId});
        if (!product) return ServiceAnswer::refused("该产品不存在");
        if (partnerId <= 0) partnerId = (*product)["partnerid"].get<long long>();
        if (productName.empty()) productName = columnText((*product)["productname"]);
    }
    // Checked in every case, so a merchant review with partnerid 0 and no product is refused here.
    auto partner = database.queryRow("SELECT partnername FROM partner WHERE partnerid = ?", {partnerId});
    if (!partner) return ServiceAnswer::refused("该商户不存在");
    if (partnerName.empty()) partnerName = columnText((*partner)["partnername"]);

    const long long type = productId > 0 ? kProductReview : kMerchantReview;
    std::optional<long long> commentId;
    // The photos are checked and attached with the review, so one photo joins one review only.
    database.transaction([&] {
        const auto photos = attachablePhotos(database, customerId, call.req.contains("commentphotolist")
                                                                       ? call.req["commentphotolist"]
                                                                       : Json());
        // A malformed or unattachable photo list leaves the lambda before the insert, so commentId
        // stays empty and the review is refused below.
        if (!photos) return;
        const std::optional<Json> row = database.queryRow(
            "INSERT INTO review (customerid, nickname, partnerid, partnername, productid, productname, transid, "
            "commenttype, overallscore, score1, score2, score3, score4, avgprice, period, content, addtime) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING commentid",
            {customerId, call.text("nickname"), partnerId, partnerName, productId, productName,
             call.integer("transid"), type, overall, call.integer("score1"), call.integer("score2"),
             call.integer("score3"), call.integer("score4"), call.number("avgprice"), call.text("period"), content,
             ServiceClock::nowText()});
        // Throwing leaves the lambda, so no photo is attached and no counter raised for a review
        // that was not written.
        if (!row) throw std::runtime_error("the review was not written");
        commentId = (*row)["commentid"].get<long long>();
        // Position i keeps the request's photo order, which photoList sorts by. The commentid IS
        // NULL condition matches the check attachablePhotos made.
        for (size_t i = 0; i < photos->size(); ++i)
            database.execute("UPDATE review_photo SET commentid = ?, position = ? WHERE photoid = ? AND commentid IS NULL",
                             {*commentId, static_cast<long long>(i), (*photos)[i]});
        database.execute(
            "UPDATE partner SET commentnum = commentnum + 1, goodcommentnum = goodcommentnum + ? WHERE partnerid = ?",
            {overall == kGoodJudgement ? 1LL : 0LL, partnerId});
    });
    // The only path that leaves commentId empty without throwing is the photo check, hence this
    // refusal.
    if (!commentId) return ServiceAnswer::refused("图片不存在");
    return ServiceAnswer::accepted({{"commentid", std::to_string(*commentId)}}, "点评成功");
}

std::vector<long long> ReviewService::sweepPhotos(ServiceDatabase& database, long long now) {
    std::vector<long long> removed;
    database.transaction([&] {
        // jpeg_base64 IS NOT NULL spares seeded photos, which have a picture instead. With now
        // 10000, uploads before 6400 that are still unattached are deleted.
        for (const Json& row : database.query("DELETE FROM review_photo WHERE commentid IS NULL AND jpeg_base64 IS NOT "
                                              "NULL AND uploadtime < ? RETURNING photoid",
                                              {now - kUnattachedPhotoSeconds}))
            removed.push_back(row["photoid"].get<long long>());
    });
    return removed;
}

std::optional<long long> ReviewService::photoIdOf(std::string_view path) {
    if (!path.starts_with(kPhotoPathPrefix) || !path.ends_with(".jpg")) return std::nullopt;
    // For "/reviewphotos/7.jpg" the name is what lies between the 14-character prefix and the
    // 4-character ".jpg", here "7"; "/reviewphotos/.jpg" leaves an empty name, which from_chars
    // rejects.
    const std::string_view name = path.substr(kPhotoPathPrefix.size(), path.size() - kPhotoPathPrefix.size() - 4);
    long long photoId = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), photoId);
    if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return photoId;
}

std::optional<std::vector<std::uint8_t>> ReviewService::photo(ServiceDatabase& database, long long photoId) {
    // Seeded photos keep no jpeg_base64, so their ids answer none here.
    auto row = database.queryRow("SELECT jpeg_base64 FROM review_photo WHERE photoid = ? AND jpeg_base64 IS NOT NULL",
                                 {photoId});
    if (!row) return std::nullopt;
    auto jpeg = dataWithBase64EncodedString(columnText((*row)["jpeg_base64"]));
    // Photos kept before uploads were cut to their picture are served without what followed it.
    if (jpeg) jpeg->resize(UploadedPicture::jpegLength(*jpeg).value_or(jpeg->size()));
    return jpeg;
}

}  // namespace quorvi
