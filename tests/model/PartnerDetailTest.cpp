/*
 * Checks PartnerDetail::partnerDetailWithDic, which reads a merchant detail answer and derives
 * display texts from it. The answer includes a nested "partnerscore" object and "property",
 * "product" and "comment" lists. Products are sorted and split into a coupon list and a
 * group-purchase list, and comments are ordered newest first. The helpers pull product ids out of
 * the variant entries so a list can be compared as plain numbers.
 */
#include <gtest/gtest.h>

#include "model/GroupPurchaseInfo.h"
#include "model/PartnerDetail.h"
#include "model/SimpleCommentInfo.h"

using namespace quorvi;
using platform::Json;

namespace {

// std::get throws bad_variant_access if the entry holds another alternative, so this helper suits
// only lists expected to hold GroupPurchaseInfo entries.
int productIdOf(const PartnerProduct& product) {
    return std::get<std::shared_ptr<GroupPurchaseInfo>>(product)->productId;
}

// An absent list gives an empty vector, which then fails any comparison with a non-empty
// expectation.
std::vector<int> productIds(const std::optional<std::vector<PartnerProduct>>& products) {
    std::vector<int> ids;
    if (products) {
        for (const auto& product : *products) ids.push_back(productIdOf(product));
    }
    return ids;
}

}  // namespace

TEST(PartnerDetailTest, ReadsTheDetailAnswer) {
    // Several fields are derived. "category" "1" gives the number 1 and also the text
    // categoryName, and "subcategory" 140 gives the text "140". Fractional scores and "avgprice"
    // "57.9" are cut toward zero, so −1.5 gives −1. "partnerlevel" "0" reads as not an alliance.
    const auto detail = PartnerDetail::partnerDetailWithDic(Json::parse(R"({"result":1,
        "partnerid":"88","partnername":"丙店","iconurl":"http://i/c.png","address":"花园路","phone":"110",
        "couponid":5,"coupontitle":"八折","grouppurchaseid":"6","grouppurchasetitle":"双人餐",
        "category":"1","others":"营业时间 9:00-21:00","description":"老字号","longitude":"113.1","latitude":34.2,
        "subcategory":140,"districtcode":"01","bizzonecode":"z1","chainstorecount":3,"partnershow":"http://w/88",
        "partnerlevel":"0","groupid":"12",
        "partnerscore":{"avgprice":"57.9","commentnum":20,"downloadnum":4,"goodcommentnum":12,
                        "goodcommentrate":60,"likednum":7,"likenum":99,"score1":4.8,"score2":"3.5","score3":-1.5,
                        "score4":5},
        "property":[{"property":"无线上网"},{"property":"无线上网"},{"property":"停车难"},{"name":"可以刷卡"},"免费停车"]})"));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->partnerId, "88");
    EXPECT_EQ(detail->partnerName, "丙店");
    EXPECT_EQ(detail->phoneNumber, "110");
    EXPECT_EQ(detail->couponId, 5);
    EXPECT_EQ(detail->couponTitle, "八折");
    EXPECT_EQ(detail->groupPurchaseId, 6);
    EXPECT_EQ(detail->groupPurchaseTitle, "双人餐");
    EXPECT_EQ(detail->category, 1);
    EXPECT_EQ(detail->categoryName, "1");
    EXPECT_EQ(detail->subCategoryName, "140");
    EXPECT_DOUBLE_EQ(detail->longitude, 113.1);
    EXPECT_DOUBLE_EQ(detail->latitude, 34.2);
    EXPECT_EQ(detail->chainstoreCount, 3);
    EXPECT_EQ(detail->groupId, 12);
    EXPECT_EQ(detail->partnershow, "http://w/88");
    EXPECT_FALSE(detail->isAlliance);
    EXPECT_EQ(detail->averagePrice, 57) << "whole yuan";
    EXPECT_EQ(detail->score1, 4);
    EXPECT_EQ(detail->score2, 3);
    EXPECT_EQ(detail->score3, -1);
    EXPECT_EQ(detail->score4, 5);
    EXPECT_EQ(detail->commentNumber, 20);
    EXPECT_EQ(detail->likeNumber, 7) << "the detail reads \"likednum\"";
    EXPECT_EQ(detail->downloadNumber, 4);
    EXPECT_EQ(detail->goodCommentRate, 60);
    // praiserate is built from "goodcommentnum" 12 with a percent sign added, not from
    // "goodcommentrate" 60.
    EXPECT_EQ(detail->praiserate, "12%");
    EXPECT_EQ(detail->partnerDescription, "老字号");
    EXPECT_EQ(detail->otherStr, "营业时间 9:00-21:00");
    // others joins the fixed prefix "商户介绍：", the description "老字号", the separator "； " and then
    // the "others" text.
    EXPECT_EQ(detail->others, "商户介绍：老字号； 营业时间 9:00-21:00");
    // Two wifi entries still give 1, "停车难" leaves parking 0, and neither the entry under "name"
    // nor the bare string sets credit card or parking.
    EXPECT_EQ(detail->wifi, 1);
    EXPECT_EQ(detail->parking, 0);
    EXPECT_EQ(detail->creditcard, 0);
    // With no "comment" key, the comment list exists but is empty, and no single comment is set.
    ASSERT_TRUE(detail->commentArray);
    EXPECT_TRUE(detail->commentArray->empty());
    EXPECT_EQ(detail->commentinfo, nullptr);
}

TEST(PartnerDetailTest, DerivedTextsWithoutTheirKeys) {
    struct Case {
        const char* answer;
        const char* praiserate;
        const char* others;
    };
    // A missing description becomes "无". praiserate is "--" when "goodcommentnum" is absent or 0,
    // while the text "7" still gives "7%". A "partnerscore" that is not an object is ignored.
    const Case cases[] = {
        {R"({"others":"停车场"})", "--", "商户介绍：无； 停车场"},
        {R"({"description":"简介"})", "--", "商户介绍：简介； "},
        {R"({"partnerscore":{"goodcommentnum":0}})", "--", "商户介绍：无； "},
        {R"({"partnerscore":{"goodcommentnum":"7"}})", "7%", "商户介绍：无； "},
        {R"({"partnerscore":"12"})", "--", "商户介绍：无； "},
    };
    for (const Case& c : cases) {
        const auto detail = PartnerDetail::partnerDetailWithDic(Json::parse(c.answer));
        EXPECT_EQ(detail->praiserate, c.praiserate) << c.answer;
        EXPECT_EQ(detail->others, c.others) << c.answer;
    }
    // Null input still yields a detail, with all three lists present and empty.
    const auto fresh = PartnerDetail::partnerDetailWithDic(Json());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->praiserate, "--");
    ASSERT_TRUE(fresh->commentArray && fresh->couponArray && fresh->groupPurchaseArray);
    EXPECT_TRUE(fresh->commentArray->empty() && fresh->couponArray->empty() &&
                fresh->groupPurchaseArray->empty());
}

TEST(PartnerDetailTest, ProductsSortedByTypeThenSplit) {
    // Type-1 products go to couponArray, and types 2 and 4 go to groupPurchaseArray with type 4
    // first. Within a type the sent order is kept (2 before 22). Type 3, the entry without a type
    // and the string land in neither list; the texts "4" and "2" count as numbers.
    const auto detail = PartnerDetail::partnerDetailWithDic(Json::parse(R"({"product":[
        {"productid":1,"producttype":1},{"productid":2,"producttype":2},{"productid":4,"producttype":"4"},
        {"productid":3,"producttype":3},"junk",{"productid":22,"producttype":"2"},{"productid":9},
        {"productid":11,"producttype":1}]})"));
    EXPECT_EQ(productIds(detail->couponArray), (std::vector<int>{1, 11}));
    EXPECT_EQ(productIds(detail->groupPurchaseArray), (std::vector<int>{4, 2, 22}));
}

TEST(PartnerDetailTest, CommentsNewestFirst) {
    // Comments sort by "addtime" in descending order down to the second, so d at 10:00:01 comes
    // before a at 10:00:00. A comment without a time goes last, and the string is skipped.
    const auto detail = PartnerDetail::partnerDetailWithDic(Json::parse(R"({"comment":[
        {"customerid":"1","nickname":"a","content":"早","addtime":"2014-03-02 10:00:00","photoid":"p1",
         "commentphotolist":[{"photourl":"http://p/1.jpg","photoid":"1"}]},
        {"nickname":"b","addtime":"2014-11-20 08:00:00"},
        "skipped",
        {"nickname":"c"},
        {"nickname":"d","addtime":"2014-03-02 10:00:01"}]})"));
    ASSERT_TRUE(detail->commentArray);
    std::vector<std::string> names;
    for (const auto& comment : *detail->commentArray) names.push_back(comment->nickName.value_or(""));
    EXPECT_EQ(names, (std::vector<std::string>{"b", "d", "a", "c"}));
    const SimpleCommentInfo& a = *(*detail->commentArray)[2];
    EXPECT_EQ(a.customerId, 1);
    EXPECT_EQ(a.content, "早");
    // photoUrl takes the "photoid" value, while the raw "commentphotolist" array is kept as
    // photos.
    EXPECT_EQ(a.photoUrl, "p1");
    EXPECT_EQ(a.photos, Json::parse(R"([{"photourl":"http://p/1.jpg","photoid":"1"}])"));
}
