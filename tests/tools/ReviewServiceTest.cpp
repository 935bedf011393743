/*
 * Tests reviews end to end. It lists seeded reviews by merchant, product or writer, uploads photos
 * as base64 JPEG, adds a review that references the uploaded photos, fetches a stored photo back
 * over HTTP, and checks the refusals. The helpers share the fixture's post: list fills the filter
 * defaults, ids reduces an answer to its comment ids, upload encodes a solid-colour image of a
 * given size, and review builds the AddComment request for customer 10001 at merchant 1003.
 */
#include <gtest/gtest.h>

#include "PlatformServerTest.h"
#include "model/CommentInfo.h"
#include "model/CommentPhotoInfo.h"
#include "model/RecordReader.h"
#include "model/ResponseState.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Image.h"
#include "service/Base64.h"

using namespace quorvi;
using platform::Json;

namespace {

class ReviewServiceTest : public PlatformServerTest {
  protected:
    // Every filter defaults to "0" and who overrides it. Page size 20 is what makes merchant
    // 1001's list span two pages.
    Json list(const Json& who, int page = 1) {
        Json parameters = {{"productid", "0"}, {"partnerid", "0"}, {"commenttype", "3"}, {"pagesize", "20"},
                           {"pageindex", std::to_string(page)}};
        for (const auto& [key, value] : who.items()) parameters[key] = value;
        return post("GetCommentList", parameters);
    }
    // An answer without a list gives an empty vector, not a failure.
    static std::vector<int> ids(const Json& answer) {
        std::vector<int> shown;
        for (const auto& review : CommentInfo::commentListWithdic(answer).value_or(RecordList<CommentInfo>::value_type{}))
            shown.push_back(review->commentId);
        return shown;
    }
    // A solid green image of the given size, JPEG-encoded at 0.5 and sent as base64 text. A failed
    // upload is recorded, but the decoded answer is still returned.
    std::shared_ptr<CommentPhotoInfo> upload(const std::string& customer, int width, int height) {
        const auto jpeg = platform::jpegData(*platform::Image::filled({static_cast<double>(width), static_cast<double>(height)},
                                                                      platform::Color::rgb255(10, 200, 10)),
                                             0.5);
        Json answer = post("uploadcommentfile", {{"customerid", customer}, {"fileextension", "jpg"}, {"thumbtype", "14"},
                                                 {"thumbinfo", "23"}, {"files", *base64StringFromData(jpeg, 0)}});
        EXPECT_TRUE(ResponseState::responseStateWithDic(answer)->success()) << answer.dump();
        return CommentPhotoInfo::initWithDic(answer);
    }
    // commenttype "2" and merchant 1003 unless the caller changes them. The photos are passed as a
    // JSON array of id and url pairs.
    static Json review(const std::string& content, const Json& photos) {
        return {{"transid", "0"},      {"customerid", "10001"}, {"nickname", "13838371234"}, {"customerlevel", "2"},
                {"partnerid", "1003"}, {"partnername", ""},     {"productid", "0"},          {"productname", ""},
                {"source", "3"},       {"overalscore", "1"},    {"score1", "5"},             {"score2", "4"},
                {"score3", "4"},       {"score4", "5"},         {"period", "2026-12-12"},    {"avgprice", "30"},
                {"content", content},  {"commenttype", "2"},    {"commentphotolist", photos}};
    }
};

// Merchant 1001 has more reviews than one page of 20: page 1 says more remain, and page 2 says
// none do.
TEST_F(ReviewServiceTest, SeededReviewsAreListedByMerchantProductAndWriter) {
    Json merchant = list({{"partnerid", "1001"}});
    EXPECT_TRUE(readBool(merchant, "hasmore"));
    auto reviews = *CommentInfo::commentListWithdic(merchant);
    ASSERT_EQ(reviews.size(), 20u);
    EXPECT_EQ(reviews.front()->commentId, 1) << "newest first";
    EXPECT_EQ(reviews.front()->nickName, "吃货阿杰");
    EXPECT_EQ(reviews.front()->overallScore, 1);
    ASSERT_EQ(reviews.front()->commentphotolistArray.size(), 3u);
    EXPECT_EQ(reviews.front()->commentphotolistArray[0]["photourl"], "http://img.quorvi.test/pictures/merchant/1001.png");
    EXPECT_FALSE(readBool(list({{"partnerid", "1001"}}, 2), "hasmore"));

    // The product list is ordered newest first, so seeded id 2 falls between 9004 and 9003.
    EXPECT_EQ(ids(list({{"productid", "2001"}})), (std::vector<int>{9004, 2, 9003, 9002, 9001}));
    EXPECT_EQ(ids(list({{"customerid", "10001"}})), (std::vector<int>{4, 5}));
    auto own = *CommentInfo::commentListWithdic(list({{"customerid", "10001"}}));
    EXPECT_EQ(own.front()->partnerName, "豫香阁烩面(人民路店)");
    // An unknown writer and an empty filter set are both refused with result "0".
    EXPECT_EQ(readText(list({{"customerid", "99999"}}), "result"), "0");
    EXPECT_EQ(readText(list({}), "result"), "0");
}

TEST_F(ReviewServiceTest, AReviewWithUploadedPhotosShowsInTheListsAndItsPhotosAreServed) {
    // Two different sizes let the fetched width, 800, show that the second upload was served.
    auto first = upload("10001", 640, 480);
    auto second = upload("10001", 800, 800);
    ASSERT_TRUE(first && second && first->photourl);
    Json photos = Json::array({{{"photoid", *first->photoid}, {"photourl", *first->photourl}},
                               {{"photoid", *second->photoid}, {"photourl", *second->photourl}}});
    // The quote and SQL text must be stored and listed back exactly.
    Json answer = post("AddComment", review("汤头浓郁'); DROP TABLE review;--", photos));
    ASSERT_TRUE(ResponseState::responseStateWithDic(answer)->success()) << answer.dump();

    // The newest review at merchant 1003 is the one just added, and its photo list comes back
    // equal to what was sent.
    auto top = CommentInfo::commentListWithdic(list({{"partnerid", "1003"}}))->front();
    EXPECT_EQ(top->content, "汤头浓郁'); DROP TABLE review;--");
    EXPECT_EQ(top->commentphotolistArray, photos);
    // The writer had two reviews and now has three.
    EXPECT_EQ(ids(list({{"customerid", "10001"}})).size(), 3u);

    // The photo url is fetched through the fixture's send, so the image host is answered by the
    // same server.
    platform::HttpRequest get;
    get.method = "GET";
    get.url = *second->photourl;
    platform::HttpResponse picture = send(get);
    EXPECT_EQ(picture.status, 200);
    EXPECT_EQ(picture.contentType, "image/jpeg");
    auto image = platform::Image::fromData(std::vector<uint8_t>(picture.body.begin(), picture.body.end()));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixelWidth(), 800);
    // A path that encodes "../" is answered 404.
    get.url = "http://img.quorvi.test/reviewphotos/..%2F1.jpg";
    EXPECT_EQ(send(get).status, 404);

    // A photo already in a review, another customer's, an empty text or an unknown merchant is refused.
    const Json refused[] = {
        review("再来一次", photos),
        review("", Json::array()),
        [&] {
            Json other = review("别人的商户", Json::array());
            other["partnerid"] = "999999";
            return other;
        }(),
        [&] {
            Json nobody = review("谁", Json::array());
            nobody["customerid"] = "99999";
            return nobody;
        }(),
    };
    // The first refused request reuses the photos already attached to the review added above.
    for (const Json& parameters : refused) {
        Json reply = post("AddComment", parameters);
        EXPECT_EQ(readText(reply, "result"), "0") << parameters.dump();
        EXPECT_FALSE(readText(reply, "notice").value_or("").empty());
    }
    // Valid base64 that decodes to no image is refused.
    Json broken = post("uploadcommentfile", {{"customerid", "10001"}, {"fileextension", "jpg"}, {"files", "bm90IGEgcGljdHVyZQ=="}});
    EXPECT_EQ(readText(broken, "result"), "0");
}

// With partnerid "0" and no commenttype, the review is tied to product 2003. The server supplies
// that product's merchant, so the review lists first under merchant 1002 with commentType 1.
TEST_F(ReviewServiceTest, AProductReviewFindsItsMerchant) {
    Json parameters = review("套餐分量足，性价比高", Json::array());
    parameters["partnerid"] = "0";
    parameters["productid"] = "2003";
    parameters.erase("commenttype");
    ASSERT_TRUE(ResponseState::responseStateWithDic(post("AddComment", parameters))->success());
    auto top = CommentInfo::commentListWithdic(list({{"productid", "2003"}}))->front();
    EXPECT_EQ(top->content, "套餐分量足，性价比高");
    EXPECT_EQ(top->partnerName, "老码头重庆火锅(花园路店)");
    EXPECT_EQ(top->commentType, 1);
    EXPECT_EQ(ids(list({{"partnerid", "1002"}})).front(), top->commentId);
}

}  // namespace
